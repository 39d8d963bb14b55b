#pragma once
// Touch rewards while painting: after a random number of regions filled by taps a reward is
// due; which one is walked over the reward table (time limits, the ladder's state, a
// first-time entry) and then drawn by weight.
#include <functional>
#include <vector>

#include "engine/core/Engine.h"

enum class ENUM_TouchRewardType { None = 0, CommonReward = 1, AdsReward = 2 };

struct TouchRewardData {
    ENUM_TouchRewardType touchRewardType = ENUM_TouchRewardType::None;
    int TimeInterval = 0;  // seconds before the entry is offered again; 0: no limit
    int Weight = 0;
    bool FirstMustShow = false;
    int WeightSum = 0;       // written by the draw
    int RecordShowTime = 0;  // app-clock seconds of the last showing; in memory only
};

class TouchGetRewardManager : public engine::Behaviour {
  public:
    static inline engine::Ref<TouchGetRewardManager> ShareInstance;
    static inline std::function<bool()> IsCompleteGameGuide;
    static inline std::function<int()> GraphClickCount;
    // What the token ladder would give now; 0 (or unset) when it has nothing to give.
    static inline std::function<int()> HasRewardToGet;

    int Reward_MinBlock = 50;
    int Reward_MaxBlock = 150;
    int AddBlock = 20;
    int _AddIndex = 0;
    int _Reward_Block = 0;
    std::vector<TouchRewardData> ListData;

    void Awake() override { ShareInstance = this; }
    void Start() override {
        CheckTable();
        GeneralNextGoal(true);
    }
    void OnDestroy() override {
        if (ShareInstance == this) ShareInstance.Reset();
    }

    void GeneralNextGoal(bool rest);
    void RecordTouch() { --_Reward_Block; }
    // The reward due now, or none.
    TouchRewardData* IsGetReward();
    void RecordReward(TouchRewardData& data);
    // Logs and drops entries the draw cannot use (a negative weight, no kind).
    void CheckTable();
};
