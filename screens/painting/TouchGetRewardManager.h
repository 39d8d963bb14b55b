#pragma once
// Touch rewards during painting: after a random number of fills, an eligible reward entry is
// picked by weight.
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

class TouchGetRewardManager : public engine::Behaviour {
  public:
    // The live manager, or none.
    static inline engine::Ref<TouchGetRewardManager> ShareInstance;
    // The reward entries, by id and weight, until the economy table provides them.
    struct Entry {
        std::string ID;
        int Weight = 1;
        double ShowTime = -1;
    };
    static inline std::function<bool()> IsCompleteGameGuide;
    static inline std::function<int()> GraphClickCount;

    int MinGoal = 8, MaxGoal = 15, GoalStep = 2;
    std::vector<Entry> ListReward;
    int StepCount = 0;
    int Remaining = 0;
    std::mt19937 Random{std::random_device{}()};

    void Awake() override { ShareInstance = this; }
    void OnDestroy() override {
        if (ShareInstance == this) ShareInstance.Reset();
    }

    void GeneralNextGoal(bool rest);
    void RecordTouch() { --Remaining; }
    // The reward due now, or none.
    Entry* IsGetReward();
    void RecordReward(Entry& data);
};
