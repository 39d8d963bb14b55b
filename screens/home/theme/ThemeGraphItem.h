#pragma once
// A picture cell of the theme page: thumbnail, new, ad and lock badges and progress. A playable
// picture opens its card (and the page goes); a locked one offers its theme for sale.
#include <string>

#include "data/ThemeData.h"
#include "framework/Notification.h"
#include "screens/home/GraphCell.h"

class ThemeGraphItem : public GraphCell<CWScrollItem<ThemeGraph>> {
  public:
    engine::Ref<engine::GameObject> GraphMask;  // the picture's frame, shown once laid out
    std::string HSVMaterial = "HSVMaterial";    // for pictures from the server
    CGraphDataPtr cGraphData;
    bool flag_UnLock = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void InitData(ThemeGraph data) override;
    void Hide(bool flag_Deactive) override;
    void Show() override;
    void Reflash() override;
    void ShowData() override;
    void OnClick() override;
    // The lock badge for the picture's cost and its theme's state.
    void UpdateLock();
    void GetSpriteToShow(const engine::SpritePtr& sprite, const std::string& GraphID);
    void EventWithReflash(const Torvesk::Notification&) { Reflash(); }

    CGraphDataPtr Entry() const override { return Data.GraphData; }
    double PollInterval() const override { return 0; }

  private:
    bool unlockListening_ = false;
};
