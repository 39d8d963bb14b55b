/*
 * Builds in code the object trees of the theme page and of its grid's picture cell, and registers
 * both builders under their template names. BuildPanel adds the page component first and passes it
 * to the helpers, which store each part they create in the page's references. Siblings are created
 * back to front: the growing frame, the grid, the floating row, then the title bar. The title bar
 * has to exist before the marker of its lower edge, which is parented to it. The page leaves here
 * with UIRoot and the input mask inactive.
 */
#include "screens/home/theme/OneThemePanelTemplate.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Templates.h"
#include "framework/Localization.h"
#include "screens/home/GraphCellParts.h"
#include "screens/home/HomeLook.h"
#include "screens/home/theme/OneThemePanel.h"
#include "screens/home/theme/ThemeGraphItem.h"

using engine::GameObject;
using engine::RectOf;
using namespace home_look;

namespace OneThemePanelTemplate {
namespace {

// Two cells and the nominal gap of 40 take 1000 of the grid's 1080 width.
constexpr engine::Vector2 kCell{480, 480};
constexpr float kTopHeight = 150;
// Shared by the floating row, its waiting point, the marker in the grid and the sticking point, so
// the row fits each place without resizing.
constexpr float kRowHeight = 50;
// Height of the cover on the card and also the title's offset, so the title starts where the cover
// ends. In the 480 high frame the title then covers 350 to 450 and leaves 30 below it.
constexpr float kCardMask = 350;

// A white icon drawn from a shape test over a square of `side` pixels (y up), its edge
// softened over a pixel.
engine::SpritePtr IconSprite(const std::string& name, int side,
                             const std::function<float(float x, float y)>& distanceOutside) {
    auto texture = engine::Texture2D::Create(side, side, engine::TextureFormat::RGBA32, name);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // The shape is sampled at the pixel's centre, hence the half.
            const float d = distanceOutside(x + 0.5f, y + 0.5f);
            // The distance is negative inside the shape. At -0.5 or less the pixel is opaque, on
            // the edge it is half covered, and from 0.5 outwards it is clear.
            const float a = std::clamp(0.5f - d, 0.0f, 1.0f);
            texture->SetPixel(x, y, {1, 1, 1, a});
        }
    texture->Apply();
    const float f = static_cast<float>(side);
    return engine::Sprite::Create(name, texture, {0, 0, f, f}, {f / 2, f / 2});
}

// Projects the point onto the line through a and b, then clamps to the segment, so beyond an end
// the distance is to that end. For a segment from (0,0) to (10,0) and the point (13,4), t is 1.3,
// clamped to 1, and the result is hypot(3,4) = 5. The ends must differ, or the division is by
// zero.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    const float t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// The back button's arrow.
engine::SpritePtr Chevron() {
    // Two strokes meet at (20,32), so the arrow points left. Taking 5 off the distance to the
    // nearer one makes them 10 pixels thick with round ends.
    return IconSprite("theme_back", 64, [](float x, float y) {
        return std::min(SegmentDistance(x, y, 42, 10, 20, 32),
                        SegmentDistance(x, y, 20, 32, 42, 54)) -
               5;
    });
}

// A padlock: its body and, above it, the shackle's arch.
engine::SpritePtr Padlock() {
    return IconSprite("theme_lock", 64, [](float x, float y) {
        // A box centred on (32,20), 40 wide and 30 high: x from 12 to 52, y from 5 to 35. The
        // larger of the two overshoots is negative only when both are.
        const float body = std::max(std::abs(x - 32) - 20, std::abs(y - 20) - 15);
        // A ring of radius 13 around the middle of the body's top edge, 4 thick to either side, so
        // it fills radii 9 to 17 and peaks at y 52.
        const float ring = std::abs(std::hypot(x - 32, y - 35) - 13) - 4;
        // Below the body's top the ring is cut to the body, so its lower half adds nothing to the
        // outline.
        const float arch = y >= 35 ? ring : std::max(ring, body);
        return std::min(body, arch);
    });
}

// Across the top of the parent, `height` tall, hanging from its top edge.
engine::RectTransform* TopBand(GameObject* o, float height) {
    // Anchors stretched sideways with a zero width delta give the parent's full width. The pivot
    // on the top edge makes a later change of height grow the band downwards.
    auto* rt = RectOf(o);
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, height});
    rt->SetAnchoredPosition({0, 0});
    return rt;
}

// Catches taps and drags without being drawn.
engine::Image* HitArea(GameObject* o) {
    auto* hit = o->AddComponent<engine::Image>();
    hit->SetColor({1, 1, 1, 0});
    hit->SetRendererAlpha(0);
    return hit;
}

// The listener holds a Ref and looks it up at each tap, so a tap that comes once the component is
// gone does nothing.
template <class T>
void OnTap(GameObject* o, engine::Ref<T> ref, void (T::*fn)()) {
    o->AddComponent<engine::Button>()->onClick.AddListener([ref, fn] {
        if (auto* t = ref.Get()) (t->*fn)();
    });
}

GameObject* BuildItem(GameObject* parent) {
    GameObject* o = engine::CreateUIObject("ThemeGraphItem", parent);
    RectOf(o)->SetSizeDelta(kCell);
    HitArea(o);
    auto* cell = o->AddComponent<ThemeGraphItem>();
    // The picture's frame: a shadow along its lower edge, shown once the picture is laid out.
    GameObject* frame = engine::CreateUIObject("GraphMask", o);
    // Anchored to the cell's lower edge by its own top, the strip hangs 8 units into the gap
    // between rows rather than over the picture.
    auto* frt = RectOf(frame);
    frt->SetAnchors({0, 0}, {1, 0});
    frt->SetPivot({0.5f, 1});
    frt->SetSizeDelta({0, 8});
    auto* shadow = frame->AddComponent<engine::Image>();
    shadow->SetColor({0, 0, 0, 0.12f});
    shadow->raycastTarget = false;
    frame->SetActive(false);
    cell->GraphMask = frame;
    // This has to fill GraphImage, which the next step reads to hide the holder's own image.
    BuildCellParts(cell, o, true, kCell);
    // The thumbnail always covers its holder, which only clips it.
    if (auto* holder = cell->GraphImage->GetComponent<engine::Image>()) holder->SetRendererAlpha(0);
    // Created after the picture's parts, so the badge draws over them.
    GameObject* lock = Box("LockImage", o, {0.5f, 0.5f}, {120, 120}, {}, {0, 0, 0, 0.55f});
    GameObject* padlock = Box("Padlock", lock, {0.5f, 0.5f}, {72, 72}, {}, engine::Color::white());
    padlock->GetComponent<engine::Image>()->SetSprite(Padlock());
    cell->LockImage = lock->GetComponent<engine::Image>();
    OnTap(o, engine::Ref<ThemeGraphItem>(cell), &ThemeGraphItem::OnClick);
    return o;
}

// The title bar: the list's header that slides away, the theme's title, the cover copy and the
// back button.
GameObject* BuildTopFrame(GameObject* parent, OneThemePanel* page) {
    GameObject* top = engine::CreateUIObject("TopFrame", parent);
    TopBand(top, kTopHeight);
    top->AddComponent<engine::Image>()->SetColor(kBrand);
    // Trims what is larger than the bar or slides out of it. The cover copy below is 504 high in a
    // bar of 150, so 177 are cut off above and below.
    top->AddComponent<engine::RectMask2D>();
    page->TopFrame = RectOf(top);

    GameObject* copy = Box("TopImage", top, {0.5f, 0.5f}, {1080, 504}, {}, engine::Color::white());
    copy->SetActive(false);
    page->TopImage = copy->GetComponent<engine::Image>();

    // One parent for the heading, the labels and the switch, so the page can slide them all by
    // moving a single transform.
    GameObject* slide = engine::CreateStretchedUIObject("TopAnimation", top);
    page->TopAnimation = RectOf(slide);
    GameObject* heading = engine::CreateUIObject("Heading", slide);
    Place(heading, {0, 0}, {400, 90}, {40, 20});
    TermLabel(heading, "tab_themes", 48, engine::Color::white())
        ->SetAlignment(engine::TextAnchor::MiddleLeft);
    GameObject* lockLabel = engine::CreateUIObject("TextLock", slide);
    Place(lockLabel, {1, 0}, {200, 90}, {-330, 20});
    page->TextLock = TermLabel(lockLabel, "themepage_locked", 36, engine::Color::white());
    GameObject* openLabel = engine::CreateUIObject("TextUnLock", slide);
    Place(openLabel, {1, 0}, {200, 90}, {-30, 20});
    page->TextUnLock = TermLabel(openLabel, "themepage_open", 36, engine::Color::black());
    // The switch's copy only shows the list's state.
    GameObject* track = Box("SwitchButton", slide, {1, 0}, {120, 56}, {-225, 37}, kPaper);
    GameObject* knob = Box("Knob", track, {0.5f, 0.5f}, {48, 48}, {}, engine::Color::white());
    auto* sw = track->AddComponent<USwitchButton>();
    sw->ImageFrame = track->GetComponent<engine::Image>();
    sw->ImageButton = knob->GetComponent<engine::Image>();
    sw->OnFrameColor = kGreen;
    sw->OffFrameColor = kGrey;
    page->SwitchButton = sw;

    // A child of the bar itself and not of the sliding group, so it stays when the group moves.
    GameObject* titleText = engine::CreateUIObject("TextTheme", top);
    Place(titleText, {0.5f, 0}, {700, 90}, {0, 20});
    page->TextTheme = TermLabel(titleText, "", 48, engine::Color::white());

    // Starts at zero alpha and, further down, inactive; both must change before the arrow can be
    // seen.
    GameObject* back = Box("BtnBack", top, {0, 0}, {90, 90}, {20, 20}, {1, 1, 1, 0});
    auto* arrow = back->GetComponent<engine::Image>();
    arrow->SetSprite(Chevron());
    arrow->raycastTarget = true;
    page->BtnBack = back->GetComponent<engine::Image>();
    OnTap(back, engine::Ref<OneThemePanel>(page), &OneThemePanel::OnClickClosed);
    back->SetActive(false);
    return top;
}

// The growing frame: the page's own theme card, its cover over its title.
void BuildFrame(GameObject* root, OneThemePanel* page) {
    GameObject* frame =
        Box("RTThemeFrame", root, {0.5f, 0.5f}, {1000, 480}, {}, engine::Color::white());
    page->RTThemeFrame = RectOf(frame);
    // The mask, the title and the cover below are handed to this card too, so the page resizes the
    // same objects that the card uses to show its theme.
    auto* card = frame->AddComponent<ThemeItem>();
    page->ThemeScript = card;

    GameObject* mask = engine::CreateUIObject("RTGraphMask", frame);
    TopBand(mask, kCardMask);
    mask->AddComponent<engine::RectMask2D>();
    page->RTGraphMask = RectOf(mask);
    card->GraphMask = RectOf(mask);
    GameObject* cover = engine::CreateUIObject("ThemeImage", mask);
    auto* crt = RectOf(cover);
    // Stretched in width but fixed in height about the mask's middle: a taller mask alone does not
    // make the cover taller.
    crt->SetAnchors({0, 0.5f}, {1, 0.5f});
    crt->SetSizeDelta({0, kCardMask});
    auto* coverImage = cover->AddComponent<engine::Image>();
    coverImage->raycastTarget = false;
    card->ThemeImage = coverImage;

    GameObject* title = engine::CreateUIObject("RTTitleRoot", frame);
    TopBand(title, 100)->SetAnchoredPosition({0, -kCardMask});
    page->RTTitleRoot = RectOf(title);
    card->RtTitleRoot = RectOf(title);
    GameObject* inner = engine::CreateUIObject("RTTitleInnerFrame", title);
    Place(inner, {0.5f, 0.5f}, {1000, 100});
    page->RTTitleInnerFrame = RectOf(inner);
    card->TextTitle = TermLabel(inner, "", 44, kInk);

    // Where the floating row waits while the page animates: under the title.
    GameObject* wait = engine::CreateUIObject("UIFlowTopPoint", title);
    auto* wrt = RectOf(wait);
    wrt->SetAnchors({0, 0}, {1, 0});
    wrt->SetPivot({0.5f, 0.5f});
    wrt->SetSizeDelta({0, kRowHeight});
    // The pivot is at the centre, so going down by half the height, 25, puts the strip's top on
    // the title's lower edge.
    wrt->SetAnchoredPosition({0, -kRowHeight / 2});
    page->UIFlowTopPoint = wrt;
}

// The floating row: the buy button of a locked theme, right-aligned.
void BuildRow(GameObject* root, OneThemePanel* page) {
    GameObject* row = engine::CreateUIObject("FlowTopRoot", root);
    auto* rt = RectOf(row);
    // Full width of its parent; the height on the page is left to whoever moves the row.
    rt->SetAnchors({0, 0.5f}, {1, 0.5f});
    rt->SetSizeDelta({0, kRowHeight});
    page->FlowTopRoot = rt;
    GameObject* buy = Box("BtnBuy", row, {1, 0.5f}, {260, kRowHeight}, {-30, 0}, kGold);
    buy->GetComponent<engine::Image>()->raycastTarget = true;
    GameObject* label = engine::CreateUIObject("Label", buy);
    Place(label, {0, 0.5f}, {140, kRowHeight}, {10, 0});
    TermLabel(label, "btn_buy", 32, engine::Color::white());
    GameObject* price = engine::CreateUIObject("TextPrice", buy);
    Place(price, {1, 0.5f}, {110, kRowHeight}, {-10, 0});
    page->TextPrice = engine::AddLabel(price, "", 32, engine::Color::white());
    page->BtnBuy = buy;
    OnTap(buy, engine::Ref<OneThemePanel>(page), &OneThemePanel::OnClickBuyTheme);
}

void BuildGrid(GameObject* root, OneThemePanel* page) {
    GameObject* holder = engine::CreateStretchedUIObject("GraphRoot", root);
    GameObject* o = engine::CreateUIObject("GraphScroll", holder);
    auto* rt = RectOf(o);
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({1080, 1920});
    GameObject* view = engine::CreateStretchedUIObject("Viewport", o);
    // Gives the viewport a surface of its own, so a drag can also start in the gaps between cells.
    HitArea(view);
    view->AddComponent<engine::RectMask2D>();
    GameObject* content = engine::CreateUIObject("Content", view);
    auto* crt = RectOf(content);
    crt->SetAnchors({0, 1}, {0, 1});
    // The top left corner stays fixed, so the content extends downwards from zero height as the
    // grid sizes it.
    crt->SetPivot({0, 1});
    crt->SetSizeDelta({1080, 0});
    auto* scroll = o->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->vertical = true;
    scroll->movementType = engine::ScrollRect::MovementType::Elastic;
    scroll->scrollSensitivity = 60;
    scroll->viewport = RectOf(view);
    scroll->content = crt;
    auto* grid = o->AddComponent<ThemeGraphScroll>();
    grid->ItemObject = kItem;
    // The pad values repeat the phone ones here and below, so both layouts are the same.
    grid->ColCount = grid->ColPadCount = 2;
    grid->ItemWidth = grid->ItemPadWidth = kCell.x;
    grid->ItemHeight = grid->ItemPadHeight = kCell.y;
    grid->SpacingX = 40;
    grid->SpacingY = 40;
    grid->BottomPadding = 60;
    grid->AutoSpaceX = true;
    page->GraphScroll = grid;

    // Lives inside the content and so scrolls with it, unlike OutObservationPoint, which stays
    // fixed under the root.
    GameObject* marker = engine::CreateUIObject("ObservationPoint", content);
    auto* mrt = RectOf(marker);
    mrt->SetAnchors({0, 1}, {0, 1});
    mrt->SetSizeDelta({1080, kRowHeight});
    page->ObservationPoint = mrt;
}

GameObject* BuildPanel(GameObject* parent) {
    GameObject* o = engine::CreateStretchedUIObject("OneThemePanel", parent);
    // Added before any part exists because the helpers write into it; its references are unset
    // until they have run.
    auto* page = o->AddComponent<OneThemePanel>();
    GameObject* root = engine::CreateStretchedUIObject("UIRoot", o);
    page->UIRoot = root;
    BuildFrame(root, page);
    BuildGrid(root, page);
    BuildRow(root, page);
    // The fixed markers: where the row sticks and the title bar's lower edge.
    GameObject* out = engine::CreateUIObject("OutObservationPoint", root);
    Place(out, {0.5f, 1}, {1080, kRowHeight})->SetPivot({0.5f, 0.5f});
    page->OutObservationPoint = RectOf(out);
    BuildTopFrame(root, page);
    GameObject* bottom =
        engine::CreateUIObject("TopFrameBottomPosint", page->TopFrame->gameObject());
    Place(bottom, {0.5f, 0}, {10, 10})->SetPivot({0.5f, 0.5f});
    page->TopFrameBottomPosint = RectOf(bottom);
    // The row, once it sticks, draws over the title bar's edge.
    page->OutObservationPoint->gameObject()->SetAsLastSibling();
    // A later sibling of UIRoot, so while active it lies over the whole page and takes the input.
    GameObject* input = engine::CreateStretchedUIObject("InputMaskPanel", o);
    HitArea(input);
    input->SetActive(false);
    page->InputMaskPanel = input;
    // Hides the visuals only; the object with the page component stays active.
    root->SetActive(false);
    return o;
}

}  // namespace

// The two belong together: the page's grid asks for its cells by the name kItem.
void Register() {
    auto& templates = engine::Templates::Get();
    templates.Register(kPanel, BuildPanel);
    templates.Register(kItem, BuildItem);
}

}  // namespace OneThemePanelTemplate
