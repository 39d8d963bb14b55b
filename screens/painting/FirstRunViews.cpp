/*
 * Builds two screens in code, the interest choice and the privacy consent, and wires their buttons
 * to the panel components. Both builders create the root, add the panel component, fill in its
 * references and hand the tree back inactive, so the caller has to activate it. The helpers at the
 * top make localized labels, buttons and the choice tiles, and each tile adds itself to the
 * panel's ListGuideItem. Button listeners hold a Ref to their component and test it at the tap, so
 * a destroyed target is skipped.
 */
#include "screens/painting/FirstRunViews.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/FontManager.h"
#include "framework/Localization.h"
#include "framework/VT2dWave.h"

using engine::GameObject;
using engine::RectOf;

namespace {

const engine::Color kBrand{38 / 255.0f, 70 / 255.0f, 140 / 255.0f, 1};
const engine::Color kPaper{0.95f, 0.94f, 0.91f, 1};
const engine::Color kInk{0.2f, 0.2f, 0.25f, 1};
const engine::Color kGrey{0.55f, 0.55f, 0.58f, 1};

using engine::PlaceAt;

engine::Text* Term(GameObject* parent, const std::string& term, int size, engine::Color color,
                   engine::Vector2 box, engine::Vector2 at) {
    GameObject* o = engine::CreateUIObject("Text", parent);
    PlaceAt(o, {0.5f, 0.5f}, box, at);
    // The label starts empty; its text comes from the language term attached on the next line.
    engine::Text* text = engine::AddLabel(o, "", size, color);
    AddTermText(o)->SetTerm(term);
    return text;
}

GameObject* Button(GameObject* parent, const std::string& name, const std::string& term,
                   engine::Vector2 size, engine::Vector2 at, engine::Color color,
                   std::function<void()> onClick) {
    GameObject* b = engine::CreateUIObject(name, parent);
    PlaceAt(b, {0.5f, 0.5f}, size, at);
    b->AddComponent<engine::Image>()->SetColor(color);
    // The listener is moved into the button, so onClick is spent after this line.
    b->AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
    Term(b, term, 48, engine::Color::white(), size, {});
    return b;
}

// A plain brand-coloured sprite: the wave shows its texture under its top edge.
engine::SpritePtr BrandSprite() {
    // Built on the first call and then shared by all the tiles, so the texture exists once however
    // many tiles there are.
    static engine::SpritePtr sprite = [] {
        auto texture = engine::Texture2D::Create(4, 4, engine::TextureFormat::RGBA32, "GuideWave");
        // The pixel count has to match the texture: 4 * 4 = 16.
        texture->SetPixels(std::vector<engine::Color>(16, kBrand));
        texture->Apply();
        return engine::Sprite::Create("GuideWave", texture, {0, 0, 4, 4}, {2, 2});
    }();
    return sprite;
}

// A chosen tile fills with the brand colour from the bottom under a moving wave (its label
// turns white over it); an unchosen one drains again. Empty until the first tap.
VT2dWave* TileWave(GameObject* tile) {
    GameObject* o = engine::CreateStretchedUIObject("Wave", tile);
    auto* image = o->AddComponent<engine::Image>();
    image->raycastTarget = false;
    auto* wave = o->AddComponent<VT2dWave>();
    wave->SrcSprite = BrandSprite();
    wave->TagetImage = image;
    // The wave must not start by itself, because a tile begins unchosen and therefore drained.
    wave->AutoPlay = false;
    wave->InitHeight = 0;
    wave->IntervalWidthCount = 30;
    wave->A = wave->DA = 14;
    wave->W = wave->DW = 0.025f;
    wave->Speed = 240;
    wave->SpeedUpY = wave->SpeedDownY = 900;
    return wave;
}

GameObject* Tile(GameObject* parent, const GuideItemData& data, GuidePanel* panel) {
    // The object is named after its category, which keeps tiles apart in the hierarchy.
    GameObject* o = engine::CreateUIObject(GraphCategoryName(data.Category), parent);
    // Sized now, before the grid's first layout: the wave takes its columns from it.
    RectOf(o)->SetSizeDelta({panel->GuideItemWidth, panel->GuideItemHeight});
    o->AddComponent<engine::Image>()->SetColor(engine::Color::white());
    auto* item = o->AddComponent<GuideItem>();
    // Created before the picture, label and mark, which makes it the earliest child: the later
    // ones are drawn over the wave as it rises.
    item->Wave = TileWave(o);
    GameObject* cover = engine::CreateUIObject("GuideImage", o);
    // Anchored to the middle of the tile's top edge and pushed down by 20; the label below does
    // the same from the bottom edge with 10.
    PlaceAt(cover, {0.5f, 1}, {260, 260}, {0, -20});
    auto* image = cover->AddComponent<engine::Image>();
    image->SetColor(engine::Color::white());
    // The picture box is square, so a cover of another shape is fitted into it without being
    // stretched.
    image->SetPreserveAspect(true);
    image->raycastTarget = false;
    item->GuideImage = image;
    GameObject* label = engine::CreateUIObject("TextCategory", o);
    PlaceAt(label, {0.5f, 0}, {280, 80}, {0, 10});
    item->TextCategory = engine::AddLabel(label, "", 40, kInk);
    GameObject* mark = engine::CreateUIObject("ChooseImage", o);
    PlaceAt(mark, {1, 1}, {64, 64}, {-10, -10});
    auto* markImage = mark->AddComponent<engine::Image>();
    markImage->SetColor(kBrand);
    markImage->raycastTarget = false;
    engine::AddLabel(engine::CreateStretchedUIObject("Mark", mark), "\u2713", 44,
                     engine::Color::white());
    // The tick, with its badge, stays hidden until the tile is chosen.
    mark->SetActive(false);
    item->ChooseImage = markImage;
    auto* button = o->AddComponent<engine::Button>();
    item->Btn = button;
    engine::Ref<GuideItem> ref(item);
    button->onClick.AddListener([ref] {
        if (ref) ref->OnClickGuideChoose();
    });
    // The component is stored with the data it stands for, in the order of GuideTiles, so the
    // list's order and the grid's order agree.
    panel->ListGuideItem.emplace_back(item, data);
    return o;
}

}  // namespace

// The order here is the order of the tiles on screen. Eight entries in the three columns of the
// grid make rows of 3, 3 and 2. The list is a function-local static, so the returned reference
// stays valid for callers.
const std::vector<GuideItemData>& GuideTiles() {
    static const std::vector<GuideItemData> tiles = {
        {GraphCategory::animals, "guide_animals"},
        {GraphCategory::birds, "guide_birds"},
        {GraphCategory::butterfiles, "guide_butterfiles"},
        {GraphCategory::marine, "guide_marine"},
        {GraphCategory::landscapes, "guide_landscapes"},
        {GraphCategory::flowers, "guide_flowers"},
        {GraphCategory::colorful, "guide_colorful"},
        {GraphCategory::food, "guide_food"}};
    return tiles;
}

// Stacks three bands: a top frame 240 high, a scroll area of 1460 hung right below it, and a
// bottom bar of 220 fixed to the lower edge. Together they are 1920, so on a parent of that height
// they meet exactly; on a shorter one the scroll area reaches under the bottom bar. A change to
// one height needs the others checked.
GuidePanel* BuildGuidePanel(GameObject* parent) {
    GameObject* o = engine::CreateStretchedUIObject("GuidePanel", parent);
    o->AddComponent<engine::Image>()->SetColor(kPaper);
    auto* panel = o->AddComponent<GuidePanel>();
    GameObject* top = engine::CreateUIObject("TopFrame", o);
    auto* trt = RectOf(top);
    trt->SetAnchors({0, 1}, {1, 1});
    trt->SetPivot({0.5f, 1});
    trt->SetSizeDelta({0, 240});
    Term(top, "guide_title", 60, kInk, {1000, 100}, {0, 30});
    Term(top, "guide_subtitle", 40, kGrey, {1000, 80}, {0, -60});
    panel->TopFrame = trt;

    GameObject* bottom = engine::CreateUIObject("Bottom", o);
    auto* brt = RectOf(bottom);
    brt->SetAnchors({0, 0}, {1, 0});
    brt->SetPivot({0.5f, 0});
    brt->SetSizeDelta({0, 220});
    engine::Ref<GuidePanel> ref(panel);
    panel->BtnContinue =
        Button(bottom, "BtnContinue", "btn_continue", {600, 130}, {}, kBrand, [ref] {
            if (ref) ref->OnClickContinue();
        });
    panel->Bottom = brt;

    GameObject* scroll = engine::CreateUIObject("Scroll", o);
    auto* srt = RectOf(scroll);
    srt->SetAnchors({0, 1}, {1, 1});
    srt->SetPivot({0.5f, 1});
    srt->SetSizeDelta({0, 1460});
    // Equals the top frame's height, so the scroll area begins where the frame ends.
    srt->SetAnchoredPosition({0, -240});
    // Fully transparent: it gives the scroll area a surface of its own for drags that start
    // between the tiles.
    scroll->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    scroll->AddComponent<engine::RectMask2D>();
    GameObject* content = engine::CreateUIObject("ScrollContext", scroll);
    auto* crt = RectOf(content);
    crt->SetAnchors({0, 1}, {1, 1});
    crt->SetPivot({0.5f, 1});
    // A fixed height, 240 more than the scroll area shows, and not derived from the tile count.
    // Further rows in GuideTiles would need it checked.
    crt->SetSizeDelta({0, 1700});
    auto* grid = content->AddComponent<engine::GridLayoutGroup>();
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->SetConstraintCount(3);
    // The same two panel fields size the tile in Tile, so the wave's columns fit the cell the grid
    // gives it.
    grid->cellSize = {panel->GuideItemWidth, panel->GuideItemHeight};
    grid->spacing = {36, 36};
    grid->SetPadding({54, 54, 20, 20});
    auto* sr = scroll->AddComponent<engine::ScrollRect>();
    sr->horizontal = false;
    sr->content = crt;
    panel->Scroll = srt;
    panel->ScrollContext = crt;
    for (const GuideItemData& data : GuideTiles()) Tile(content, data, panel);
    // Hidden last, once all references are filled in.
    o->SetActive(false);
    return panel;
}

// Dims the parent with a 60 % black backdrop and centres a card of 880 by 900 on it. Card offsets
// count from its centre, so its edges lie at 450 up and down: the refuse button at -380 with a
// height of 100 ends at -430, and the agree button above it ends at -310, which leaves 20 between
// the two.
UPrivacypanel* BuildPrivacyPanel(GameObject* parent) {
    GameObject* o = engine::CreateStretchedUIObject("Privacypanel", parent);
    auto* bg = o->AddComponent<engine::Image>();
    bg->SetColor({0, 0, 0, 0.6f});
    GameObject* card = engine::CreateUIObject("Card", o);
    PlaceAt(card, {0.5f, 0.5f}, {880, 900});
    card->AddComponent<engine::Image>()->SetColor(engine::Color::white());
    auto* panel = o->AddComponent<UPrivacypanel>();
    panel->BgImage = bg;
    // Read back after the colour was set above, so the panel remembers the designed backdrop.
    panel->BgColor = bg->color();
    engine::Ref<UPrivacypanel> ref(panel);
    Term(card, "privacy_title", 56, kInk, {800, 100}, {0, 340});
    Term(card, "privacy_text", 38, kInk, {780, 360}, {0, 100});
    GameObject* link = engine::CreateUIObject("Link", card);
    PlaceAt(link, {0.5f, 0.5f}, {700, 80}, {0, -120});
    engine::Text* linkText = engine::AddLabel(link, "", 38, kBrand);
    AddTermText(link)->SetTerm("set_privacy");
    // The link has no image behind it, so its text has to take the raycast for the button to be
    // tapped.
    linkText->raycastTarget = true;
    link->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->OnClickPrivacy();
    });
    Button(card, "BtnAgree", "privacy_agree", {600, 120}, {0, -250}, kBrand, [ref] {
        if (ref) ref->OnClickAgree();
    });
    Button(card, "BtnRefuse", "privacy_refuse", {600, 100}, {0, -380}, kGrey, [ref] {
        if (ref) ref->OnClickRefuse();
    });
    GameObject* close = engine::CreateUIObject("no", card);
    // Anchored to the card's top right corner, 10 inside both edges.
    PlaceAt(close, {1, 1}, {90, 90}, {-10, -10});
    close->AddComponent<engine::Image>()->SetColor(kGrey);
    engine::AddLabel(engine::CreateStretchedUIObject("X", close), "\u00d7", 56,
                     engine::Color::white());
    close->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->OnClickClosed();
    });
    o->SetActive(false);
    return panel;
}
