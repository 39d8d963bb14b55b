#include "screens/painting/PaintingPrefab.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"
#include "painting/CWSVGManager.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/UBtnScroll.h"

namespace {

engine::GameObject* Stretched(const std::string& name, engine::GameObject* parent) {
    engine::GameObject* go = engine::CreateUIObject(name, parent);
    engine::RectTransform* rt = engine::RectOf(go);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    return go;
}

engine::GameObject* BuildGameManager(engine::GameObject* parent) {
    engine::GameObject* root = Stretched("GameManager", parent);
    auto* panel = Stretched("GamePanel", root)->AddComponent<GamePanel>();
    Stretched("CWSVGManager", panel->gameObject())->AddComponent<Calderwyn::CWSVGManager>();
    auto* bar = Stretched("UBtnScroll", panel->gameObject())->AddComponent<UBtnScroll>();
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
    return root;
}

}  // namespace

void RegisterPaintingPrefab() {
    engine::Templates::Get().Register(kGameManagerPrefab, BuildGameManager);
}
