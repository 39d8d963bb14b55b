#include "screens/painting/PaintingHud.h"

#include <algorithm>

#include "data/AutoSaveManager.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "painting/CWSVGManager.h"
#include "painting/ColorRules.h"
#include "painting/SVGColorGroup.h"
#include "painting/ScorllZoom.h"
#include "screens/painting/ColorButton.h"
#include "screens/painting/UBtnScroll.h"

namespace {

const engine::Color kBar{0.15f, 0.27f, 0.55f, 1};
const engine::Color kPaper{0.97f, 0.97f, 0.95f, 1};
const engine::Color kPaletteBack{1, 1, 1, 1};

// Black numbers on light colours, white on dark ones.
engine::Color InkFor(engine::Color c) {
    float luma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return luma > 0.55f ? engine::Color{0.1f, 0.1f, 0.1f, 1} : engine::Color::white();
}

}  // namespace

PaintingHud* PaintingHud::Build(engine::GameObject* panel, Calderwyn::CWSVGManager* manager,
                                UBtnScroll* bar) {
    auto* hud = panel->AddComponent<PaintingHud>();
    hud->Manager = manager;
    engine::Ref<Calderwyn::CWSVGManager> managerRef(manager);
    ColorButton::ChooseColor = [managerRef](SVGColorGroup* group, bool first, bool force) {
        if (managerRef) managerRef->ChooseColor(group, first, force);
    };
    hud->Bar = bar;
    if (!panel->GetComponent<engine::Image>())
        panel->AddComponent<engine::Image>()->SetColor(kPaper);

    // The picture's area between the bars holds the canvas zoom view (or, without one, the
    // controller's object); the view fits the picture and turns taps into fills.
    auto* area = engine::RectOf(engine::CreateUIObject("PaintArea", panel));
    area->SetAnchors({0, 0}, {1, 1});
    area->SetOffsetMin({0, hud->PaletteHeight});
    area->SetOffsetMax({0, -hud->TopBarHeight});
    area->gameObject()->SetSiblingIndex(0);
    engine::GameObject* picture =
        manager->ScorllZoom ? manager->ScorllZoom->gameObject() : manager->gameObject();
    picture->SetParent(area->gameObject());
    auto* pictureRt = engine::RectOf(picture);
    pictureRt->SetAnchors({0, 0}, {1, 1});
    pictureRt->SetOffsetMin({0, 0});
    pictureRt->SetOffsetMax({0, 0});
    hud->PaintArea = area->gameObject();

    auto* top = engine::RectOf(engine::CreateUIObject("TopBar", panel));
    top->SetAnchors({0, 1}, {1, 1});
    top->SetPivot({0.5f, 1});
    top->SetSizeDelta({0, hud->TopBarHeight});
    top->SetAnchoredPosition({0, 0});
    top->gameObject()->AddComponent<engine::Image>()->SetColor(kBar);
    auto* back = engine::RectOf(engine::CreateUIObject("Back", top->gameObject()));
    back->SetAnchors({0, 0}, {0, 1});
    back->SetPivot({0, 0.5f});
    back->SetSizeDelta({240, -40});
    back->SetAnchoredPosition({20, 0});
    back->gameObject()->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0.18f});
    engine::Ref<PaintingHud> ref(hud);
    back->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->OnClickBack();
    });
    engine::AddLabel(engine::CreateStretchedUIObject("Label", back->gameObject()), "< Back", 52,
                     engine::Color::white());
    auto* progress = engine::RectOf(engine::CreateUIObject("Progress", top->gameObject()));
    progress->SetAnchors({1, 0}, {1, 1});
    progress->SetPivot({1, 0.5f});
    progress->SetSizeDelta({260, 0});
    progress->SetAnchoredPosition({-20, 0});
    hud->Progress = engine::AddLabel(progress->gameObject(), "0%", 60, engine::Color::white());

    auto* palette = engine::RectOf(engine::CreateUIObject("Palette", panel));
    palette->SetAnchors({0, 0}, {1, 0});
    palette->SetPivot({0.5f, 0});
    palette->SetSizeDelta({0, hud->PaletteHeight});
    palette->SetAnchoredPosition({0, 0});
    palette->gameObject()->AddComponent<engine::Image>()->SetColor(kPaletteBack);
    palette->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = palette->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    scroll->scrollSensitivity = 60;
    auto* row = engine::RectOf(engine::CreateUIObject("Row", palette->gameObject()));
    row->SetAnchors({0, 0}, {0, 1});
    row->SetPivot({0, 0.5f});
    row->SetSizeDelta({0, 0});
    scroll->content = row;
    hud->PaletteRow = row->gameObject();
    return hud;
}

void PaintingHud::OnClickBack() {
    if (auto* saver = AutoSaveManager::Instance.Get()) saver->PerformSaveImmediate();
    if (OnBack)
        OnBack();
    else
        gameObject()->SetActive(false);
}

void PaintingHud::LateUpdate() {
    SyncPalette();
    ShowSelection();
    if (auto* manager = Manager.Get(); manager && Progress)
        Progress->SetText(manager->TextProgress.empty() ? "0%" : manager->TextProgress);
}

void PaintingHud::SyncPalette() {
    auto* bar = Bar.Get();
    auto* row = PaletteRow.Get();
    if (!bar || !row) return;
    bool same = Swatches.size() == bar->Slots.size();
    for (size_t i = 0; same && i < Swatches.size(); ++i)
        same = Swatches[i].group == bar->Slots[i]->Group &&
               Swatches[i].number == bar->Slots[i]->Number;
    if (same) return;
    for (auto& s : Swatches)
        if (auto* o = s.object.Get()) engine::Destroy(o);
    Swatches.clear();
    const float side = PaletteHeight - 60, gap = 24;
    engine::RectOf(row)->SetSizeDelta(
        {gap + static_cast<float>(bar->Slots.size()) * (side + gap), 0});
    for (size_t i = 0; i < bar->Slots.size(); ++i) {
        UBtnData* slot = bar->Slots[i];
        Swatch swatch{slot->Group, slot->Number, {}};
        if (slot->Group) {
            auto* rt =
                engine::RectOf(engine::CreateUIObject("Color" + std::to_string(slot->Number), row));
            rt->SetAnchors({0, 0.5f}, {0, 0.5f});
            rt->SetPivot({0, 0.5f});
            rt->SetSizeDelta({side, side});
            rt->SetAnchoredPosition({gap + static_cast<float>(i) * (side + gap), 0});
            engine::Color c = slot->Group->c;
            c.a = 1;
            rt->gameObject()->AddComponent<engine::Image>()->SetColor(c);
            // A palette tap goes through the colour button, which also tells the tutorial.
            auto* colorButton = rt->gameObject()->AddComponent<ColorButton>();
            colorButton->Group = slot->Group;
            engine::Ref<ColorButton> buttonRef(colorButton);
            rt->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([buttonRef] {
                if (buttonRef) buttonRef->OnClickColor();
            });
            engine::AddLabel(engine::CreateStretchedUIObject("Number", rt->gameObject()),
                             std::to_string(slot->Number), 56, InkFor(c));
            swatch.object = rt->gameObject();
        }
        Swatches.push_back(swatch);
    }
}

void PaintingHud::ShowSelection() {
    auto* manager = Manager.Get();
    if (!manager) return;
    SVGColorGroup* current = manager->GetCurrentSVGColorGroup();
    for (auto& s : Swatches) {
        auto* o = s.object.Get();
        if (!o) continue;
        // The controller's current group may be one layer's part of the palette's colour.
        bool selected = current && s.group &&
                        (s.group == current || Calderwyn::ColorEqual(s.group->c, current->c));
        float scale = selected ? 1.15f : 0.9f;
        engine::RectOf(o)->SetLocalScale({scale, scale, 1});
    }
}
