#pragma once
// Badge dots on buttons: each dot stands for one or more kinds of news and shows while any of
// them is on. The registry keeps the last state of every kind for the process, so a dot made
// later starts right.
#include <vector>

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

enum class ERedTips { None = 0, Achievement = 1, MonthComplete = 2, ThemeNew = 3 };

struct RedDotRecord {
    ERedTips redTips = ERedTips::None;
    bool flag = false;
};

class RedDotTips : public engine::Behaviour {
  public:
    static constexpr float kBobHeight = 10;
    static constexpr float kBobSeconds = 0.3f;

    std::vector<ERedTips> ListTips;

    bool IsContainRedTips(ERedTips eRedTips) const;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::TweenPtr bob_;
};

class RedDotTipsManager {
  public:
    static inline std::vector<engine::Ref<RedDotTips>> ListRedDotTips;
    static inline std::vector<RedDotRecord> ListRecord;

    // Makes the data layer's badge reports reach the dots.
    static void Install();
    static void AddRedDotTips(RedDotTips* redDotTips);
    // A dot that goes leaves the registry.
    static void RemoveRedDotTips(RedDotTips* redDotTips);
    static bool ShowRedDot(const RedDotTips& redDotTips);
    static void ReflashRedDot(ERedTips target, bool flag);
    // Tests: an empty registry.
    static void Reset();
};
