#pragma once
// The picture cell of the other home lists: the collection grid, the daily stories, the today
// card and the category strips. It shows the new and ad badges and the progress, never the
// complete mark, and checks for its thumbnail every frame.
#include "engine/render/Sprite.h"
#include "framework/Notification.h"
#include "screens/home/GraphCell.h"

class ConverItem : public GraphCell<engine::Behaviour> {
  public:
    engine::Ref<engine::GameObject> GraphMask;
    engine::Ref<engine::GameObject> Shadow;
    engine::Ref<engine::Image> ImageFrame;
    CGraphDataPtr cGraphData = std::make_shared<CGraphData>();

    ConverItem() { RawSpriteSize = {2048, 2048}; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void InitItem(const CGraphDataPtr& data);
    void InitItem(const CGraphDataPtr& data, engine::Vector2 RawSize);
    void SetMonthDaily(int index);
    void Hide() { SetShown(false); }
    void Show() { SetShown(true); }
    void HideShadow() {
        if (auto* s = Shadow.Get()) s->SetActive(false);
    }
    void SetImageFrameColor(engine::Color c) {
        if (auto* frame = ImageFrame.Get()) frame->SetColor(c);
    }
    void GetSpriteToShow(const engine::SpritePtr& sprite, const std::string& GraphID);
    void Reflash() override;
    void ShowData() override;
    void OnClick() override;
    void EventWithReflash(const Torvesk::Notification&) { Reflash(); }

    CGraphDataPtr Entry() const override {
        return cGraphData && !cGraphData->GraphID.empty() ? cGraphData : nullptr;
    }
    double PollInterval() const override { return 0; }

  private:
    void SetShown(bool on);
};
