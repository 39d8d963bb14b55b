#pragma once
// The achievements page ("Prefabs/UI/Panel/AchievementPanel"), over the my-works collection:
// every achievement with its level, progress and claim button, claimable first, finished last.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "framework/Notification.h"
#include "screens/account/UAchievementItem.h"
#include "screens/account/UAchievementScroll.h"

class UAchievementPanel : public engine::Behaviour {
  public:
    static constexpr float kTopFrameHeight = 220;

    engine::Ref<engine::RectTransform> TopFrame, TopAnimation, List;
    engine::Ref<UAchievementScroll> Scroll;
    engine::Ref<engine::Image> Bg;
    engine::Ref<engine::GameObject> BtnBack;
    engine::Ref<engine::Text> Text_Sum;
    engine::Ref<Localize> Sum_Localize;

    static engine::GameObject* Build(engine::GameObject* parent);
    // The row template of the list.
    static void RegisterItemTemplate();
    // Sorts the configured list in place: claimable, in progress by value, finished; stable.
    static void SortList(std::vector<AchievementConfigureDataPtr>& list);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Reflash();
    void doEventReflash(const Torvesk::Notification&) { Reflash(); }
    void OnClickClosed();
    float TopFrameHeight() const;

  private:
    void SetUp();
    bool setUp_ = false;
    bool closing_ = false;
};
