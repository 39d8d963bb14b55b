#pragma once
// The UI root of the main scene: it holds the screens and parents of the main canvas, picks
// the first screen after start-up, opens pictures from the catalogue, and opens every dialog
// and page from its template under a fixed parent at a fixed sibling index. There is no panel
// stack: each panel is a fresh copy that closes and destroys itself.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/CGraphData.h"
#include "data/GraphData.h"
#include "engine/core/Engine.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CallBackFunction.h"
#include "painting/CWSVGManager.h"
#include "screens/account/UUpdatePanel.h"
#include "screens/home/GridView.h"
#include "screens/home/HomePanels.h"
#include "screens/home/shop/UShopPanel.h"
#include "screens/home/theme/OneThemePanel.h"
#include "screens/home/theme/ThemeBuyPanel.h"
#include "screens/painting/GraphPanel.h"
#include "screens/painting/GuidePanel.h"
#include "screens/painting/TipPanel.h"
#include "screens/painting/UImageClickTipsPanel.h"
#include "screens/painting/ULoadingGraph.h"
#include "screens/painting/UPrivacypanel.h"
#include "screens/widgets/ConfirmPanel.h"
#include "screens/widgets/UHUD.h"
#include "screens/widgets/UManyRewardsAnimation.h"
#include "services/CWAdsBase.h"
#include "shell/AsyncResourceManager.h"
#include "shell/LoadingAnimation.h"
#include "shell/LogoLoading.h"
#include "shell/ShowGraphRoute.h"

class UIManager : public engine::Behaviour {
  public:
    static inline engine::Ref<UIManager> ShareInstance;

    // What other layers answer; unset, each reads as "no".
    static inline std::function<bool()> IsAutoPlay;      // the catalogue auto-play runs
    static inline std::function<bool()> IsDailyShowing;  // the daily screen is up
    // Rewarded videos; unset: through the ads mediation when it exists.
    static inline std::function<void(IR_CALLBACK_RewardVideo, const std::string&,
                                     const std::string&)>
        RewardVideo;
    // The collection grid's exit and refresh, set with `CollectPanel`.
    static inline std::function<void()> CollectPanelComeOut, CollectPanelReflash;
    // Opens a web address in the desktop's browser; false when it could not.
    static inline std::function<bool(const std::string&)> OpenURL;

    // Screens present in the scene.
    engine::Ref<LogoLoading> uLogoLoading;
    engine::Ref<CoverPanel> uCoverPanel;
    engine::Ref<GuidePanel> UGuidePanel;
    engine::Ref<engine::GameObject> MaskInactive;  // the loading mask
    engine::Ref<engine::Image> MaskBackground;
    engine::Ref<LoadingAnimation> MaskSpinner;
    engine::Ref<engine::Text> MaskText, MaskTitle;
    engine::Ref<engine::GameObject> Mask;  // a full-screen image
    engine::Ref<UPrivacypanel> uPrivacypanel;
    engine::Ref<UUpdatePanel> UpdatePanel;
    engine::Ref<UManyRewardsAnimation> ManyRewardsAnimation;
    engine::Ref<engine::GameObject> AdsDiamondContinueRewardPanel;
    engine::Ref<UImageClickTipsPanel> ImageClickTipsPanel;
    engine::Ref<engine::GameObject> InputMaskPanel;
    engine::Ref<GridView> CollectPanel;  // the my-works collection of the home screen

    // Panels kept while their copy lives.
    engine::Ref<ConfirmPanel> UConfirmPanel;
    engine::Ref<TipPanel> UTipPanel;
    engine::Ref<OneThemePanel> UOneThemePanel;
    engine::Ref<ThemeBuyPanel> UThemeBuyPanel;
    engine::Ref<UShopPanel> ShopPanel_NewVersion;
    engine::Ref<ULoadingGraph> LoadingGraph;
    engine::Ref<GraphPanel> _UGraphPanel;
    engine::Ref<Calderwyn::CWSVGManager> _GameManager;
    engine::Ref<engine::GameObject> _calendarPanel;

    // Parents.
    engine::Ref<engine::GameObject> TopCanvas, Parent_ThemeBuyPanel, Parent_DailyGiftPanel,
        Parent_ShopPanel, Parent_AchievementPanel, Parent_LoadingGraphPanel, Parent_OneThemePanel,
        Parent_ConfirmPanel, Parent_TipsPanel, Parent_NoAdsPanel, Parent_UGraphPanelPanel,
        parentCalendarPanel;

    // Layout values read by other screens.
    engine::Ref<engine::GameObject> BottomFrame;
    float MoniLiuHai = 0;        // simulated top notch in canvas units; 0: the safe area's
    float SafeBottomHeight = 0;  // simulated bottom inset in screen pixels; 0: the safe area's

    // Handed to the painting screen and engine.
    engine::Ref<engine::GameObject> Mapping_UICanvas, Mapping_CapCanvas, Mapping_Mask,
        Mapping_CapCamera, Mapping_BucketCompleteParticle, Mapping_DropperPanelCompleteParticle,
        Mapping_DrawLineFingerAnimation;

    std::unique_ptr<AsyncResourceManager> asyncResourceManager;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The picture card and the painting engine, made from their templates on first use.
    GraphPanel* UGraphPanel();
    Calderwyn::CWSVGManager* GameManager();

    void ShowLoadingGraphPanel();
    void ShowConfirmPanel(ConfirmType confirm, CallBackFunction callBackFunction);
    void ShowTipPanel(TipType tip, const Hashtable& table);
    // The theme page, grown out of the tapped card.
    void ShowOneThemePanel(ThemeItem* theme, ThemeItemClickFrom themeItemClick);
    void ShowThemeBuy(const ThemeDataPtr& data);
    void ShowShopPanel() { ShowShopWithTag(kNoShopSection, 0); }
    void ShowShopWithTag(ShopTag tag, float t);
    void ShowNoAdsPanel();
    void CantGetNetWork();
    void ShowAchievementPanel();
    void ShowuRateUsPanel();
    void ShowSignInPanel();
    void ShowCalendarPanel();
    void ShowDailyGiftPanel();

    void ShowCoverPanel();
    void CloseCoverPanel();
    void ClosedOnThemePanel();
    void HideTipPanel();
    void HideLoadingGraphPanel();
    void HideUGraphPanel();
    void ShowUpdatePanel();
    void ShowPrivacypanel();
    bool IsNeedShowSignPanel() const;
    void ShowInputMask(bool flag);
    void CollectPanelReflashNow();
    void ShowCompleteAnimationGraph(const CGraphDataPtr& cGraphData,
                                    CallBackFunction callBackFunction);
    engine::Vector3 GetCompleteRootPos();
    void ShowManyRewardAnimation(const std::vector<UHolidayItems>& ListItems, UHUD* hud);
    void ShowMask(float t1, CallBackFunction callBackFunction1);
    void CloseMask(float t1, CallBackFunction callBackFunction);
    void ClosedAllDaily();
    void DebugSimulateNewDay();
    bool ShowATT() const { return false; }
    void CoverPanelMove(bool, float, int) {}
    // The legal pages are deployment settings of the config file.
    void GotoCopyRight() { OpenPage("CopyRightURL"); }
    void GotoPrivacyPolicy() { OpenPage("PrivacyPolicyURL"); }
    void GotoTermsOfUse() { OpenPage("TermsOfUseURL"); }

    float GetCanvasScale() const;
    float ScreenPiexlToCanvasPiexl(float ScreenPiexl) const;
    float SafeAreaTopHeight() const;
    float SafeAreaBottomHeight() const;

    // Opens a picture from a catalogue cell; the positions and sizes are the cell's picture,
    // its mask and its texture, handed on to the picture card.
    void ShowGraph(const CGraphDataPtr& cGraphData, engine::Vector2 RawPosition,
                   engine::Vector2 RawSize, engine::TexturePtr texture,
                   engine::Vector2 MaskRawSize);
    void PlayGraph2(const CGraphDataPtr& graphData, bool showWin);
    // The catalogue entry of a picture id (the catalogue, then the tutorial's pictures).
    static CGraphDataPtr FindEntry(const std::string& GraphID);

    // The first screen, chosen 2.0 s after the logo shows.
    void ChooseFirstScreen();

  private:
    engine::Routine Ie_ShowHomeWhenReady();
    void OpenLoadingCard(const CGraphDataPtr& entry, engine::Vector2 RawPosition,
                         engine::Vector2 RawSize, engine::TexturePtr texture,
                         engine::Vector2 MaskRawSize, bool withLoadingPanel);
    void PlayUnlockVideo(const CGraphDataPtr& entry, engine::Vector2 RawPosition,
                         engine::Vector2 RawSize, engine::TexturePtr texture,
                         engine::Vector2 MaskRawSize, bool withLoadingPanel);
    void InstallCardHooks();
    void HideAtStart();
    void OpenPage(const std::string& linkSetting) const;
    void InstallHooks();
    CallBackFunction CloseHome();
    void FadeMaskPart(engine::Graphic* g, float t1);
    int loadingGraphPending_ = 0;         // opening overlays still loading
    bool loadingGraphHideAsked_ = false;  // hidden before the pending one landed
};
