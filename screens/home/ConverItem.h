#pragma once
// A picture cell of the home screen's lists. Entries are passed by picture id until the
// catalogue record exists.
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"

class ConverItem : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> GraphImage;
    engine::Ref<engine::GameObject> Wait;  // loading indicator
    engine::Ref<engine::GameObject> LoadingImage;
    engine::Ref<engine::GameObject> Shadow;
    engine::Ref<engine::GameObject> rectTransform;  // the cell itself, after the first InitItem

    std::string GraphID;
    engine::Vector2 RawSize;
    engine::Color FrameColor = engine::Color::white();
    int MonthDay = -1;  // a daily-picture cell shows its day
    bool IsMonthDaily = false;
    bool ShowPremium = true, ShowAds = true, ShowNew = true;
    engine::SpritePtr Shown;

    void InitItem(const std::string& data) { InitItem(data, RawSize); }
    void InitItem(const std::string& data, engine::Vector2 rawSize);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    void HideShadow() {
        if (auto* s = Shadow.Get()) s->SetActive(false);
    }
    void SetImageFrameColor(engine::Color c) { FrameColor = c; }
    void SetMonthDaily(int index);
    // A cell waiting for this picture shows the sprite.
    void GetSpriteToShow(engine::SpritePtr sprite, const std::string& graphId);

  private:
    void SetShown(bool on);
};
