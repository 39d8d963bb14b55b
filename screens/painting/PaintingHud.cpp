/*
 * Lays out a plain painting screen around an existing controller and keeps its progress text
 * current. Build needs a non-null controller, moves the canvas object into the space between the
 * bars, and stores references that the later calls test before use. Leaving through the back
 * button closes the play time, drops the selected colour groups, saves, and then hands over to
 * OnBack or hides the panel.
 */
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

}  // namespace

PaintingHud* PaintingHud::Build(engine::GameObject* panel, Calderwyn::CWSVGManager* manager) {
    auto* hud = panel->AddComponent<PaintingHud>();
    hud->Manager = manager;
    if (!panel->GetComponent<engine::Image>())
        panel->AddComponent<engine::Image>()->SetColor(kPaper);

    // The picture's area between the bars holds the canvas zoom view (or, without one, the
    // controller's object); the view fits the picture and turns taps into fills.
    auto* area = engine::RectOf(engine::CreateUIObject("PaintArea", panel));
    // With the default heights the area leaves 200 units free at the bottom and 160 at the top, so
    // on a panel 1920 high it is 1560 high.
    area->SetAnchors({0, 0}, {1, 1});
    area->SetOffsetMin({0, hud->PaletteHeight});
    area->SetOffsetMax({0, -hud->TopBarHeight});
    // As the first sibling the area is drawn behind the bars and whatever else the panel holds.
    area->gameObject()->SetSiblingIndex(0);
    engine::GameObject* picture =
        manager->ScorllZoom ? manager->ScorllZoom->gameObject() : manager->gameObject();
    picture->SetParent(area->gameObject());
    auto* pictureRt = engine::RectOf(picture);
    // The anchors and offsets are set after the reparenting, so nothing of the object's old
    // placement remains and it fills the area.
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
    // The height is relative to the stretched anchors: a bar of 160 less 40 gives a button 120
    // high.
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

    hud->Bar = UBtnScroll::Build(panel, hud->PaletteHeight);
    // Showing the screen makes the bar's pool; the panel was shown before the bar existed.
    if (panel->activeInHierarchy()) hud->Bar->Init(20);
    return hud;
}

void PaintingHud::OnClickBack() {
    if (Calderwyn::CWSVGManager* m = Manager.Get()) {
        // Only painting counts as play time: an opening still under way or a finished
        // picture has none to add.
        if (m->Flag_Playing) m->RecordBackTime();
        // Cleared after the time is recorded, because the flag decides whether there is time to
        // record; a second tap then adds none.
        m->Flag_Playing = false;
        for (Calderwyn::CWSVGIMAGE* image : m->ListSVG) image->SetCurrentGroup(nullptr);
    }
    // The save is requested before OnBack runs, since that callback may take the screen away.
    if (auto* saver = AutoSaveManager::Instance.Get()) saver->PerformSaveImmediate();
    if (OnBack)
        OnBack();
    else
        gameObject()->SetActive(false);
}

void PaintingHud::OnEnable() {
    // The first enabling can come while Build is still running and the bar is unset; Build then
    // makes the pool itself. Later showings come through here.
    if (UBtnScroll* bar = Bar.Get()) bar->Init(20);
}

void PaintingHud::LateUpdate() {
    // The text is read from the controller once a frame, after the ordinary updates, so no event
    // is needed when the progress changes.
    if (auto* manager = Manager.Get(); manager && Progress)
        Progress->SetText(manager->TextProgress.empty() ? "0%" : manager->TextProgress);
}
