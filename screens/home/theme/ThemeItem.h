#pragma once
// A theme card: the cover, the localised title, the new-theme mark and the cost block (the
// token price of a locked theme, or completed/total pictures of an open one). The same card
// serves the theme list, the theme page's header, the top-banner carousel and the pop-up.
#include <string>
#include <vector>

#include "data/ThemeData.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CWScrollView.h"
#include "framework/Localization.h"
#include "framework/Notification.h"
#include "screens/home/HomePanels.h"

// One cost block of a card or of the buy pop-up, shown only for its price kind.
struct ThemeItemTypeObject {
    ThemeCostType CostType = ThemeCostType::None;
    engine::Ref<engine::GameObject> TargetObject;
    engine::Ref<engine::Text> TextContent;
};

// Switches on the blocks of `shown`, the others off; a Token block shows `tokenText`, a None
// block `countText`.
void ShowThemeCost(const std::vector<ThemeItemTypeObject>& blocks, ThemeCostType shown,
                   const std::string& tokenText, const std::string& countText);

class ThemeItem : public CWScrollItem<ThemeDataPtr> {
  public:
    engine::Ref<engine::GameObject> wait;  // the spinner
    engine::Ref<engine::GameObject> waitImage;
    engine::Ref<engine::Image> ThemeImage;
    engine::Ref<engine::GameObject> ThemeRoot;
    engine::Ref<engine::RectTransform> GraphMask;
    engine::Ref<engine::RectTransform> RtTitleRoot;
    engine::Ref<engine::Text> TextTitle;
    engine::Ref<Localize> Title_Localize;
    engine::Color BeforColor{0.8f, 0.8f, 0.82f, 1};
    engine::Ref<engine::GameObject> NewTips;
    std::vector<ThemeItemTypeObject> ListThemeTypeRoot;
    ThemeItemClickFrom EnumClickFrom = ThemeItemClickFrom::ThemePanel;
    std::string _id;
    engine::RoutineHandle Cor;
    // The content layer gave up on the cover: the card shows a placeholder.
    bool flag_CoverFailed = false;
    // The cover is sized to fill its mask with the picture's aspect (the list's cards); off,
    // it keeps the size its owner gives it (the theme page's own card).
    bool flag_FitCover = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void InitData(ThemeDataPtr data) override;
    void InitTheme();
    void InitTheme(const ThemeDataPtr& data);
    void InitThemeInBanner(const ThemeDataPtr& data);
    void OnClickTheme();
    void OnClickBuyTheme();
    ThemeDataPtr GetData() const { return Data; }
    bool WaitingForCover() const { return Cor.Valid() && !Cor.IsDone(); }

  private:
    void TitleTerm(const std::string& term);
    void FillCost(const ThemeData& data);
    void RequestCover(const ThemeData& data);
    void StopCover();
    void doEventRefill(const Torvesk::Notification&);
    bool listening_ = false;
};
