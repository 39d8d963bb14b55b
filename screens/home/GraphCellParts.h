/*
 * Builds the child objects of a picture cell and stores them in the cell's fields, so the cell
 * component must exist before the call. The layered flag picks between two layouts: fixed boxes
 * that can be drawn apart from the cell, or parts stretched over it. Badges that depend on the
 * picture's state are left for the cell to switch, and two of them start hidden.
 */
#pragma once
// The parts of a picture cell's template (picture, spinner, progress bar and badges), shared by
// the cells of the home grids and of the theme page.
#include <type_traits>

#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "screens/home/HomeLook.h"
#include "screens/home/MainGraphItem.h"

// The parts every picture cell carries; the grid cell's picture, shadow and spinner are laid out
// like the cell (top-left anchor, centred pivot), since the grid draws them in its own layers.
template <class Cell>
void BuildCellParts(Cell* cell, engine::GameObject* o, bool layered,
                    engine::Vector2 cellSize = {300, 300}) {
    using engine::GameObject;
    using namespace home_look;
    // A layered part cannot rely on stretching to its parent, so it gets a fixed size and a centre
    // measured from the top-left corner. For a 300 by 300 cell that centre is (150, -150).
    // Otherwise zero offsets on full anchors make the part follow the cell's size.
    auto layeredLike = [&](GameObject* part) {
        auto* rt = engine::RectOf(part);
        if (layered) {
            rt->SetAnchors({0, 1}, {0, 1});
            rt->SetPivot({0.5f, 0.5f});
            rt->SetSizeDelta(cellSize);
            rt->SetAnchoredPosition({cellSize.x / 2, -cellSize.y / 2});
        } else {
            rt->SetAnchors({0, 0}, {1, 1});
            rt->SetOffsetMin({0, 0});
            rt->SetOffsetMax({0, 0});
        }
    };
    GameObject* image = engine::CreateUIObject("GraphImage", o);
    layeredLike(image);
    image->AddComponent<engine::Image>()->SetColor(engine::Color::white());
    // The holder and the thumbnail both ignore taps, which leaves them to the cell's root object,
    // where the button sits.
    image->GetComponent<engine::Image>()->raycastTarget = false;
    // The thumbnail may be larger than the cell: artwork with a shorter side of 1024 gives a 600
    // square in a 300 cell. The mask cuts off what lies outside the holder.
    image->AddComponent<engine::RectMask2D>();
    GameObject* thumb = engine::CreateUIObject("GraphImage512", image);
    Place(thumb, {0.5f, 0.5f}, cellSize);
    auto* raw = thumb->AddComponent<engine::RawImage>();
    raw->raycastTarget = false;
    cell->GraphImage = image;
    cell->GraphImage512 = raw;

    GameObject* wait = SpinnerObject(o, 90);
    cell->Wait = wait;
    // The image is fetched while it is still the spinner's first child; after the move below it
    // could no longer be found there.
    GameObject* spinnerImage = wait->Child(0);
    if (layered) {
        // Once moved, the image no longer follows the spinner object's active state. That is why
        // Play and Stop in GraphCellHooks take it as a second argument and switch it too.
        spinnerImage->SetParent(o);
        auto* rt = engine::RectOf(spinnerImage);
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetSizeDelta({90, 90});
    }
    cell->LoadingImage = spinnerImage;

    // The progress bar along the cell's bottom edge, its label above it.
    GameObject* progress = engine::CreateUIObject("ProgressRoot", o);
    auto* prt = engine::RectOf(progress);
    prt->SetAnchors({0, 0}, {1, 0});
    prt->SetPivot({0.5f, 0});
    prt->SetSizeDelta({0, 56});
    GameObject* track =
        Box("Track", progress, {0.5f, 0}, {0, 10}, {0, 8}, {0.85f, 0.85f, 0.87f, 1});
    auto* trt = engine::RectOf(track);
    // The anchors leave 6% free at either side, so in a 300 wide cell the track is 264 wide. With
    // split anchors the width in SetSizeDelta is an addition to that span, hence 0.
    trt->SetAnchors({0.06f, 0}, {0.94f, 0});
    trt->SetSizeDelta({0, 10});
    GameObject* fill = Box("ProgressBar", track, {0, 0}, {0, 0}, {}, kBrand);
    auto* frt = engine::RectOf(fill);
    frt->SetAnchors({0, 0}, {1, 1});
    frt->SetOffsetMin({0, 0});
    frt->SetOffsetMax({0, 0});
    auto* bar = fill->GetComponent<engine::Image>();
    // The bar covers the whole track, and progress is shown by its fill amount, not by resizing
    // it.
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    cell->ProgressBar = bar;
    GameObject* label = engine::CreateUIObject("TextProgress", progress);
    Place(label, {1, 0}, {120, 40}, {-14, 20});
    cell->TextProgress = engine::AddLabel(label, "", 30, kInk);
    cell->ProgressRoot = progress;

    GameObject* badge = Box("NewImage", o, {0, 1}, {96, 44}, {10, -10}, kBadgeRed);
    cell->NewImage = badge->GetComponent<engine::Image>();
    TermLabel(badge, "New", 28, engine::Color::white(), "NewText");
    // NewText stays empty in the other cell types, so shared code must test it before use.
    if constexpr (std::is_same_v<Cell, MainGraphItem>) cell->NewText = badge->Child(0);
    GameObject* ads = Box("ADsImage", o, {1, 0}, {76, 44}, {-10, 62}, kGold);
    TermLabel(ads, "badge_ad", 26, engine::Color::white());
    cell->ADsImage = ads->GetComponent<engine::Image>();
    // The day badge takes the same corner and offset as the New badge, so the two overlap if a
    // cell shows both. It starts hidden.
    GameObject* month = Box("MonthRoot", o, {0, 1}, {64, 64}, {10, -10}, kBrand);
    cell->TextDaily = engine::AddLabel(engine::CreateStretchedUIObject("TextDaily", month), "", 34,
                                       engine::Color::white());
    month->SetActive(false);
    GameObject* complete = Box("Complete", o, {1, 1}, {64, 64}, {-10, -10}, kGreen);
    engine::AddLabel(engine::CreateStretchedUIObject("Mark", complete), "\u2713", 44,
                     engine::Color::white());
    complete->SetActive(false);
    cell->Complete = complete;
}
