#pragma once
// The reward fly-in: copies of the reward icons pop up, fly into their counters, the counters
// pulse, and the rewards are credited. The credit does not hang on the show: every entry
// handed over is credited once, at the landing time, or at once when the run is cut short
// (the panel goes, a new run starts, the game quits).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "screens/widgets/HolidayItems.h"
#include "screens/widgets/UHUD.h"

class UManyRewardsAnimation : public engine::Behaviour {
  public:
    static inline engine::Ref<UManyRewardsAnimation> ShareInstance;

    static constexpr float kFlightDelay = 0.25f;  // the flights start
    static constexpr float kLandAt = 1.9f;        // the icons reach their counters
    static constexpr float kCreditAt = 2.15f;     // the counters are at their pulse's peak
    static constexpr float kHideAt = 2.6f;        // the panel starts to go
    static constexpr float kSlideSeconds = 0.25f;

    engine::Ref<UHUD> HUD;  // the own bar, used when the caller names none
    int audio = 0;          // landings in the current run
    engine::Ref<UHUD> TargetHUD;

    void Awake() override;
    void OnDestroy() override;

    void ShowManyRewardsAnimation(const std::vector<UHolidayItems>& ListItems, UHUD* targetHUD);
    // The counter an entry flies to in the target bar, or none.
    engine::GameObject* FindHUDTarget(const HolidayItems& item) const;
    // Entries handed over and not credited yet.
    int OwedCount() const;

  private:
    struct Run {
        std::vector<HolidayItems> owed;
        bool credited = false;
    };
    using RunPtr = std::shared_ptr<Run>;

    static void Credit(const RunPtr& run);
    // A look-alike of the icon under the panel, where the icon is.
    engine::GameObject* CopyIcon(engine::GameObject* icon);
    void Fly(engine::GameObject* copy, engine::GameObject* landing, Enum_HolidayItemsType kind);
    void Land(engine::GameObject* landing);
    void Hide();

    RunPtr run_;
    engine::SequencePtr sequence_;
};
