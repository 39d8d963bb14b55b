/*
 * Builds the two picture cells and registers them by path, so Register must run before a list asks
 * for either. Both builders go the same way: root object, tap image, cell component, shared parts,
 * then a button that forwards to the cell's OnClick. The grid cell adds a shadow and a recommend
 * mark and takes the layered layout.
 */
#include "screens/home/GraphCellTemplates.h"

#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Templates.h"
#include "screens/home/ConverItem.h"
#include "screens/home/GraphCellParts.h"
#include "screens/home/HomeLook.h"
#include "screens/home/MainGraphItem.h"

using engine::GameObject;
using namespace home_look;

namespace {

constexpr engine::Vector2 kCellSize{300, 300};

GameObject* BuildMainGraphItem(GameObject* parent) {
    GameObject* o = engine::CreateUIObject("MainGraphItem", parent);
    engine::RectOf(o)->SetSizeDelta(kCellSize);
    auto* hit = o->AddComponent<engine::Image>();
    // Fully transparent, yet needed: the picture parts ignore taps, so this image gives the button
    // its area.
    hit->SetColor({1, 1, 1, 0});
    auto* cell = o->AddComponent<MainGraphItem>();
    // The shadow: drawn below every picture, a little lower than its cell.
    GameObject* shadow = engine::CreateUIObject("ShadowRoot", o);
    GameObject* shadowImage =
        Box("Shadow", shadow, {0.5f, 0.5f}, {0, 0}, {4, -6}, {0, 0, 0, 0.12f});
    auto* srt = engine::RectOf(shadowImage);
    srt->SetAnchors({0, 0}, {1, 1});
    // Equal offsets at both corners move the shadow without resizing it: it stays 300 by 300,
    // shifted 4 right and 6 down.
    srt->SetOffsetMin({4, -6});
    srt->SetOffsetMax({4, -6});
    auto* shadowRt = engine::RectOf(shadow);
    shadowRt->SetAnchors({0, 1}, {0, 1});
    shadowRt->SetPivot({0.5f, 0.5f});
    shadowRt->SetSizeDelta(kCellSize);
    cell->ShadowRoot = shadow;
    BuildCellParts(cell, o, true);
    GameObject* recommend = Box("Image_Recommend", o, {1, 1}, {44, 44}, {-14, -14}, kGold);
    recommend->SetActive(true);
    cell->Image_Recommend = recommend->GetComponent<engine::Image>();
    // The object stays active while its image is disabled, so the mark is shown by enabling the
    // image, not by activating the object.
    cell->Image_Recommend->SetEnabled(false);
    // The listener tests a Ref, so a click after the cell is gone does nothing.
    engine::Ref<MainGraphItem> ref(cell);
    o->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->OnClick();
    });
    return o;
}

GameObject* BuildConverItem(GameObject* parent) {
    GameObject* o = engine::CreateUIObject("GraphItem", parent);
    engine::RectOf(o)->SetSizeDelta(kCellSize);
    // This white frame is also the button's tap area, so this cell needs no transparent image.
    auto* frame = o->AddComponent<engine::Image>();
    frame->SetColor(engine::Color::white());
    auto* cell = o->AddComponent<ConverItem>();
    cell->ImageFrame = frame;
    BuildCellParts(cell, o, false);
    engine::Ref<ConverItem> ref(cell);
    o->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->OnClick();
    });
    return o;
}

}  // namespace

namespace GraphCellTemplates {

void Register() {
    auto& templates = engine::Templates::Get();
    templates.Register(kMainGraphItem, BuildMainGraphItem);
    templates.Register(kConverItem, BuildConverItem);
}

}  // namespace GraphCellTemplates
