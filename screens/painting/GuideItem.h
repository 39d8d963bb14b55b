#pragma once
// One tile of the interest choice: a category's cover and name; a tap chooses or unchooses it,
// with a wave rising or falling over the cover.
#include <string>

#include "data/GraphCategory.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Notification.h"
#include "framework/VT2dWave.h"

struct GuideItemData {
    GraphCategory Category = GraphCategory::None;
    std::string GuideCoverID;
};

class GuideItem : public engine::Behaviour {
  public:
    GraphCategory graphCategory = GraphCategory::None;
    engine::Ref<engine::Image> ChooseImage;
    engine::Ref<engine::Text> TextCategory;
    engine::Color FadeoutColor{0.35f, 0.35f, 0.4f, 1};
    engine::Ref<engine::Button> Btn;
    engine::Ref<VT2dWave> Wave;
    engine::Ref<engine::Image> GrayImage, GuideImage;
    bool ShowAnimatedObject = false;
    engine::Ref<engine::GameObject> AnimatedObject;
    Torvesk::NotificationData table;
    bool flag_choose = false;

    void InitGuideTheme(const GuideItemData& guideItemData);
    void OnClickGuideChoose();
};
