#pragma once
// The cell of the category grids and the daily month lists: thumbnail, badges, progress bar
// and complete mark; a tap opens the picture or plays its unlock video.
#include "engine/ui/Button.h"
#include "framework/Notification.h"
#include "screens/home/GraphCell.h"

class MainGraphItem : public GraphCell<CWScrollItem<CGraphDataPtr>> {
  public:
    engine::Ref<engine::GameObject> ShadowRoot, LanguageRoot;
    engine::Ref<engine::Image> Image_Recommend;
    bool flag_Ads = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void InitData(CGraphDataPtr data) override;
    void Hide(bool flag_Deactive) override;
    void Show() override;
    void Reflash() override;
    void ShowData() override;
    void OnClick() override;
    void SetMonthDaily(int index);
    void GetSpriteToShow(const engine::SpritePtr& sprite, const std::string& GraphID);
    void EventWithReflash(const Torvesk::Notification&) { Reflash(); }

    CGraphDataPtr Entry() const override { return Data; }
    double PollInterval() const override { return 0.25; }
};
