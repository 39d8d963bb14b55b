#include "screens/painting/PaintingPrefab.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"
#include "painting/CWSVGManager.h"
#include "screens/painting/GamePanel.h"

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
    engine::Ref<GamePanel> ref(panel);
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
