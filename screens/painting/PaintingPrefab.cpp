#include "screens/painting/PaintingPrefab.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"
#include "framework/CWAdsScene.h"
#include "painting/CWSVGManager.h"
#include "painting/ScorllZoom.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/PaintingHud.h"
#include "screens/painting/PaintingWiring.h"
#include "screens/painting/ToolOverlays.h"
#include "screens/painting/UBtnScroll.h"
#include "services/CWAdsMediation.h"

namespace {

engine::GameObject* BuildGameManager(engine::GameObject* parent) {
    engine::GameObject* root = engine::CreateStretchedUIObject("GameManager", parent);
    auto* panel = engine::CreateStretchedUIObject("GamePanel", root)->AddComponent<GamePanel>();
    auto* manager = engine::CreateStretchedUIObject("CWSVGManager", panel->gameObject())
                        ->AddComponent<Calderwyn::CWSVGManager>();
    Calderwyn::ScorllZoom::Build(panel->gameObject(), *manager);
    InstallPaintingHooks();
    auto* bar = engine::CreateStretchedUIObject("UBtnScroll", panel->gameObject())
                    ->AddComponent<UBtnScroll>();
    PaintingHud* hud = PaintingHud::Build(panel->gameObject(), manager, bar);
    BuildToolOverlays(panel->gameObject(), manager, hud->PaletteHeight);
    engine::Ref<GamePanel> ref(panel);
    engine::Ref<UBtnScroll> barRef(bar);
    // The bar mirrors the controller's palette slots.
    Calderwyn::CWSVGManager::PaletteReset = [barRef] {
        if (barRef) barRef->ResetBtn();
    };
    Calderwyn::CWSVGManager::PaletteAdd = [barRef](int number, SVGColorGroup* group) {
        if (barRef) barRef->AddBtn(number, group);
    };
    Calderwyn::CWSVGManager::PaletteRemove = [barRef](SVGColorGroup* group) {
        if (barRef) barRef->RemoveBtn(group);
    };
    UBtnData::GroupComplete = [](const SVGColorGroup& g) {
        return !g.ListBlock.empty() && g.IsCompleteColorGroup();
    };
    Calderwyn::CWSVGManager::PanelInUICanvas = [ref] {
        if (ref) ref->PanelInUICanvas();
    };
    Calderwyn::CWSVGManager::GamePanelTouchColor = [ref] {
        if (ref) ref->TouchColor();
    };
    Calderwyn::CWSVGManager::ShowInterstitial = [] {
        CWAdsMediation* ads = CWAdsMediation::ShareInstance.Get();
        if (ads && ads->IsInterstitialReady())
            ads->ShowInterstitial(CWAdsScene::Interstitial_PlayGraph);
    };
    return root;
}

}  // namespace

void RegisterPaintingPrefab() {
    engine::Templates::Get().Register(kGameManagerPrefab, BuildGameManager);
}

void ClearPaintingPrefabHooks() {
    using Calderwyn::CWSVGManager;
    CWSVGManager::PaletteReset = nullptr;
    CWSVGManager::PaletteAdd = nullptr;
    CWSVGManager::PaletteRemove = nullptr;
    CWSVGManager::PanelInUICanvas = nullptr;
    CWSVGManager::GamePanelTouchColor = nullptr;
    CWSVGManager::ShowInterstitial = nullptr;
}
