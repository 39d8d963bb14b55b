/*
 * Builds a scrolling grid of picture cells in code and keeps it in step with the catalogue. Awake
 * creates the object tree and stores its scroll view and grid in Scroll and Grid. Enabling runs
 * Reflash, which adds a cell for each entry that has none and rewrites the progress texts, while
 * Update fits the cells to the view's width. Each button remembers its cell's index in Cells, so
 * cells may be appended but not removed or reordered. A tap goes through OnClickCell to the static
 * OpenGraph hook.
 */
#include "screens/home/HomeGraphGrid.h"

#include <cmath>

#include <fmt/format.h>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace {

const engine::Color kBackground{0.95f, 0.94f, 0.91f, 1};
const engine::Color kBar{0.15f, 0.27f, 0.55f, 1};
const engine::Color kCell{1, 1, 1, 1};
const engine::Color kInk{0.2f, 0.2f, 0.25f, 1};

}  // namespace

void HomeGraphGrid::Awake() {
    Build();
}

void HomeGraphGrid::Build() {
    engine::GameObject* root = gameObject();
    if (!root->GetComponent<engine::Image>())
        root->AddComponent<engine::Image>()->SetColor(kBackground);

    auto* bar = engine::RectOf(engine::CreateUIObject("TopBar", root));
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({0, TopBarHeight});
    bar->SetAnchoredPosition({0, 0});
    bar->gameObject()->AddComponent<engine::Image>()->SetColor(kBar);
    engine::AddLabel(engine::CreateStretchedUIObject("Title", bar->gameObject()), "Tessera", 72,
                     engine::Color::white());

    auto* view = engine::RectOf(engine::CreateUIObject("Scroll", root));
    view->SetAnchors({0, 0}, {1, 1});
    view->SetOffsetMin({0, 0});
    // The anchors span the whole root, so the negative top offset is what keeps the view below the
    // bar: 160 units at the default height.
    view->SetOffsetMax({0, -TopBarHeight});
    // The view catches drags between cells too.
    view->gameObject()->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    view->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    scroll->scrollSensitivity = 60;

    // Stretched to the view's width and hung from its top edge with the pivot there too, so a
    // growing height extends downwards and the first row stays in place.
    auto* content = engine::RectOf(engine::CreateUIObject("Content", view->gameObject()));
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* grid = content->gameObject()->AddComponent<engine::GridLayoutGroup>();
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->SetConstraintCount(Columns);
    grid->spacing = {Spacing, Spacing};
    const int pad = static_cast<int>(Spacing);
    grid->SetPadding({pad, pad, pad, pad});
    // Width comes from the anchors; only the height follows the grid's preferred size, and that
    // height is the range the scroll view can move over.
    content->gameObject()->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->content = content;
    Scroll = scroll;
    Grid = grid;
}

void HomeGraphGrid::FitCells() {
    auto* grid = Grid.Get();
    auto* scroll = Scroll.Get();
    if (!grid || !scroll) return;
    float width = engine::RectOf(scroll)->rect().width;
    // The width can still be zero before layout has run. Changes under half a unit are ignored so
    // that the grid is not laid out again each frame; the initial -1 lets the first positive width
    // through.
    if (width <= 0 || std::fabs(width - fittedWidth_) < 0.5f) return;
    fittedWidth_ = width;
    // Columns + 1 gaps: those between the columns plus the padding at both sides. A width of 1080
    // with 3 columns and spacing 24 gives (1080 - 96) / 3 = 328, so cells of 328 by 384.
    float side = (width - Spacing * (Columns + 1)) / Columns;
    if (side < 10) side = 10;
    // The extra 56 is the strip for the progress label and must match the 56 used in AddCell for
    // the picture's bottom offset and the label's height.
    grid->cellSize = {side, side + 56};
    grid->SetDirty();
}

void HomeGraphGrid::OnEnable() {
    Reflash();
}

void HomeGraphGrid::Update() {
    FitCells();
}

void HomeGraphGrid::AddCell(const CGraphDataPtr& entry) {
    auto* content = Grid ? Grid->gameObject() : nullptr;
    if (!content) return;
    engine::GameObject* cell = engine::CreateUIObject(entry->GraphID, content);
    auto* frame = cell->AddComponent<engine::Image>();
    frame->SetColor(kCell);
    auto* button = cell->AddComponent<engine::Button>();
    // Taken before the push_back at the end of this method, so it is the position the new cell
    // will get.
    const size_t index = Cells.size();
    // The listener holds a Ref and tests it before the call, instead of relying on a captured raw
    // pointer.
    engine::Ref<HomeGraphGrid> self(this);
    button->onClick.AddListener([self, index] {
        if (self) self->OnClickCell(index);
    });

    auto* pictureRt = engine::RectOf(engine::CreateUIObject("Picture", cell));
    pictureRt->SetAnchors({0, 0}, {1, 1});
    pictureRt->SetOffsetMin({8, 56});
    pictureRt->SetOffsetMax({-8, -8});
    auto* picture = pictureRt->gameObject()->AddComponent<engine::Image>();
    // The picture lies over the button's frame; with raycasts off it leaves the taps to the
    // button.
    picture->raycastTarget = false;
    picture->SetPreserveAspect(true);
    if (auto sprite = PreviewSprite ? PreviewSprite(entry->GraphID) : nullptr)
        picture->SetSprite(sprite);
    else
        picture->SetColor({0.85f, 0.85f, 0.85f, 1});

    auto* label = engine::RectOf(engine::CreateUIObject("Progress", cell));
    label->SetAnchors({0, 0}, {1, 0});
    label->SetPivot({0.5f, 0});
    label->SetSizeDelta({0, 56});
    label->SetAnchoredPosition({0, 0});
    auto* text = engine::AddLabel(label->gameObject(), "", 34, kInk);

    Cells.push_back({entry, button, picture, text});
}

void HomeGraphGrid::Reflash() {
    if (DataManager::CData) {
        for (const auto& entry : DataManager::CData->ListAllData) {
            if (!entry) continue;
            bool shown = false;
            // Cells are matched by entry pointer, not by GraphID. As Cells grows inside the outer
            // loop, an entry listed twice still gets one cell.
            for (auto& c : Cells) shown = shown || c.entry == entry;
            if (!shown) AddCell(entry);
        }
        if (auto* grid = Grid.Get()) grid->SetDirty();
    }
    // Runs for old and new cells alike, and also when there is no catalogue, so progress made
    // since the last call shows up on enabling.
    for (auto& c : Cells) {
        if (auto* text = c.progress.Get())
            text->SetText(ProgressText(DataManager::LoadGraphData(c.entry->GraphID, false).get()));
    }
}

// The percentage is cut, not rounded: 0.427 gives "42%" and 0.999 gives "99%", so "100%" never
// appears in place of "Done". A started picture below one percent reads "0%"; a null record counts
// as "New".
std::string HomeGraphGrid::ProgressText(const GraphData* record) {
    if (!record || record->CompletePercent <= 0) return "New";
    if (record->CompletePercent >= 1) return "Done";
    return fmt::format("{}%", static_cast<int>(record->CompletePercent * 100));
}

void HomeGraphGrid::OnClickCell(size_t index) {
    if (index >= Cells.size()) return;
    Cell& c = Cells[index];
    auto* picture = c.picture.Get();
    if (!OpenGraph || !picture) {
        engine::Log::Warning("HomeGraphGrid: nothing opens pictures yet");
        return;
    }
    // The picture's own rectangle is handed over, not the cell's. Its size serves both as the
    // picture's size and as the mask's, and a picture without a sprite passes a null texture.
    auto* rt = engine::RectOf(picture);
    engine::Vector3 p = rt->position();
    engine::Vector2 size = rt->rect().size();
    auto sprite = picture->sprite();
    OpenGraph(c.entry, {p.x, p.y}, size, sprite ? sprite->texture() : nullptr, size);
}
