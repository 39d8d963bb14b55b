#pragma once
// One category dot of the page view's strip: its category's name, lit while its page shows;
// a tap turns the pager there.
#include "data/GraphCategory.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "framework/Notification.h"

class UGraphCategoryPageView;

class DotItem : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> Bg;
    engine::Ref<engine::Text> Text;
    engine::Ref<Localize> localize;
    engine::Color SelectBgColor{38 / 255.0f, 70 / 255.0f, 140 / 255.0f, 1};
    engine::Color UnSelectBgColor{1, 1, 1, 1};
    engine::Color SelectTextColor{1, 1, 1, 1};
    engine::Color UnSelectTextColor{0.2f, 0.2f, 0.25f, 1};
    GraphCategory category = GraphCategory::None;
    engine::Ref<UGraphCategoryPageView> manager;
    int index_ = 0;

    void Start() override;
    void OnDestroy() override;
    void InitDot(GraphCategory category, int index, UGraphCategoryPageView* manager, bool select);
    void Select(bool f);
    void OnClick();
    void doEventReflashDot(const Torvesk::Notification& notification);

  private:
    bool listening_ = false;
};
