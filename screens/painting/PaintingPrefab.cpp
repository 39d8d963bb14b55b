/*
 * Provides the painting scene object as a template: a panel with the controller, the HUD, the
 * guide, the reward pop-up and the offer timers, connected through hooks. RegisterPaintingPrefab
 * hands the builder to the engine's templates, and the tree comes into being when the template is
 * built. The controller's hooks are static, so a newly built copy takes them over from an earlier
 * one. The lambdas hold references that they test, and ClearPaintingPrefabHooks unsets the
 * controller's hooks when a scene goes on without the copy.
 */
#include "screens/painting/PaintingPrefab.h"

#include "data/DataManager.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"
#include "framework/CWAdsScene.h"
#include "painting/CWSVGManager.h"
#include "painting/ScorllZoom.h"
#include "screens/painting/AdsToolManager.h"
#include "screens/painting/CompleteFlyOut.h"
#include "screens/painting/GameGuide.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/GamePanelTemplate.h"
#include "screens/painting/PaintingWiring.h"
#include "screens/painting/RewardTipsTemplate.h"
#include "screens/painting/TokenRewardInGame.h"
#include "screens/painting/TokenRewardTemplate.h"
#include "screens/painting/ToolGuide.h"
#include "screens/painting/TouchGetRewardManager.h"
#include "screens/painting/UBtnScroll.h"
#include "services/CWAdsMediation.h"

namespace {

engine::GameObject* BuildGameManager(engine::GameObject* parent) {
    engine::GameObject* root = engine::CreateStretchedUIObject("GameManager", parent);
    auto* panel = engine::CreateStretchedUIObject("GamePanel", root)->AddComponent<GamePanel>();
    auto* manager = engine::CreateStretchedUIObject("CWSVGManager", panel->gameObject())
                        ->AddComponent<Calderwyn::CWSVGManager>();
    Calderwyn::ScorllZoom::Build(panel->gameObject(), *manager);
    // Installed before the HUD and the guide are built; these hooks look up their objects when
    // called, so the order does not matter to them.
    InstallPaintingHooks();
    BuildGamePanelHud(panel, manager);
    GameGuide::Build(panel->gameObject(), kHudPaletteHeight);
    BuildCompleteFlyOut(panel->gameObject(), *manager);
    // The offers' rhythm: the first comes after 45 s without a fill, later ones after 90 s.
    auto* offers = root->AddComponent<AdsToolManager>();
    offers->ListTouchInterval = {45, 90};
    offers->ApplyConfig();
    panel->ScriptRewardTips = BuildRewardTips(panel);
    // Touch rewards: mostly a few tokens; now and then the token ladder's video step, at most
    // every ten minutes.
    TokenRewardInGame* ladder = BuildTokenRewardPanel(panel->gameObject());
    // Reachable before its first showing: its Awake runs only then.
    TokenRewardInGame::ShareInstance = ladder;
    // The reward hook below is static and can outlive this tree, so it holds a tested reference
    // instead of the bare pointer.
    engine::Ref<TokenRewardInGame> ladderRef(ladder);
    // Until the guide is complete the answer is 0, so the ladder offers nothing to a player still
    // in the tutorial. The hook is set before the reward manager is added, and the pop-up also
    // uses it for the amount it shows.
    TouchGetRewardManager::HasRewardToGet = [ladderRef] {
        return ladderRef && DataManager::IsCompleteGameGuide() ? ladderRef->HasRewardToGet() : 0;
    };
    auto* rewards = root->AddComponent<TouchGetRewardManager>();
    rewards->ListData = {{ENUM_TouchRewardType::CommonReward, 0, 3},
                         {ENUM_TouchRewardType::AdsReward, 600, 1}};
    engine::Ref<GamePanel> ref(panel);
    // The bar is read from the panel once, so it must be set by now; a bar assigned to the panel
    // later would not reach the palette hooks.
    engine::Ref<UBtnScroll> barRef(panel->btnScroll);
    // The bar makes the controller's palette slots and shows them.
    Calderwyn::CWSVGManager::PaletteReset = [barRef] {
        if (barRef) barRef->ResetBtn();
    };
    // Without a bar the controller gets no slot back, so a caller has to allow for null.
    Calderwyn::CWSVGManager::PaletteAdd = [barRef](int number, SVGColorGroup* group) {
        return barRef ? barRef->AddBtn(number, group) : nullptr;
    };
    Calderwyn::CWSVGManager::PaletteFilled = [barRef] {
        if (!barRef) return;
        barRef->SetScrollToLeft();
        barRef->ReflashBtnPos();
    };
    Calderwyn::CWSVGManager::PaletteRemove = [barRef](SVGColorGroup* group) {
        if (barRef) barRef->RemoveBtn(group);
    };
    Calderwyn::CWSVGManager::ColorBlockHelper = [](int blocks) {
        if (ToolGuide* guide = ToolGuide::ShareInstance.Get()) guide->ColorBlockHelper(blocks);
    };
    Calderwyn::CWSVGManager::PanelInUICanvas = [ref] {
        if (ref) ref->PanelInUICanvas();
    };
    Calderwyn::CWSVGManager::GamePanelTouchColor = [ref] {
        if (ref) ref->TouchColor();
    };
    // An interstitial that is not ready is skipped, not queued, so painting goes on without
    // waiting for one.
    Calderwyn::CWSVGManager::ShowInterstitial = [] {
        CWAdsMediation* ads = CWAdsMediation::ShareInstance.Get();
        if (ads && ads->IsInterstitialReady())
            ads->ShowInterstitial(CWAdsScene::Interstitial_PlayGraph);
    };
    // The in-painting settings lie over the whole HUD.
    if (GamePanel::BuildSettingPanel)
        panel->SettingPanel = GamePanel::BuildSettingPanel(panel->gameObject());
    return root;
}

}  // namespace

void RegisterPaintingPrefab() {
    // Only the builder is stored here under the template's name; no object is created yet.
    engine::Templates::Get().Register(kGameManagerPrefab, BuildGameManager);
}

// This also unsets the three hooks that InstallPaintingHooks put on the controller:
// OnRegionFilled, ResetGuide and ShowNextGuide. Those in PaintingHooks are left in place. A hook
// newly added to the controller in this layer needs its line here as well.
void ClearPaintingPrefabHooks() {
    using Calderwyn::CWSVGManager;
    CWSVGManager::PaletteReset = nullptr;
    CWSVGManager::PaletteAdd = nullptr;
    CWSVGManager::PaletteFilled = nullptr;
    CWSVGManager::ColorBlockHelper = nullptr;
    CWSVGManager::PaletteRemove = nullptr;
    CWSVGManager::PanelInUICanvas = nullptr;
    CWSVGManager::GamePanelTouchColor = nullptr;
    CWSVGManager::ShowInterstitial = nullptr;
    CWSVGManager::OnRegionFilled = nullptr;
    CWSVGManager::ResetGuide = nullptr;
    CWSVGManager::ShowNextGuide = nullptr;
}
