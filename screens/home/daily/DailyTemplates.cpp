/*
 * Builds the daily tab's object trees in code and wires their components together. BuildDailyTab
 * makes the scrolling month list, the frame for a pinned header and the top bar; the list refers
 * to its month items by template name, and BuildOneMonthItem assembles each from a header, a today
 * card and a picture grid. Objects whose scroll components need their fields set first are built
 * inactive and activated at the end. The remaining functions are shared placement and styling
 * steps.
 */
#include "screens/home/daily/DailyTemplates.h"

#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Templates.h"
#include "framework/FontManager.h"
#include "framework/Localization.h"
#include "screens/home/GraphCellTemplates.h"
#include "screens/home/HomeLook.h"
#include "screens/home/daily/UAMontyDailyScroll.h"

using engine::GameObject;
using engine::RectOf;
using namespace home_look;

namespace DailyTemplates {
namespace {

// Creates an empty label; its text is left for the owning component to fill.
engine::Text* Label(GameObject* parent, const std::string& name, engine::Vector2 anchor,
                    engine::Vector2 size, engine::Vector2 at, int font, engine::Color color,
                    engine::TextAnchor align) {
    GameObject* o = engine::CreateUIObject(name, parent);
    Place(o, anchor, size, at);
    engine::Text* text = engine::AddLabel(o, "", font, color);
    text->SetAlignment(align);
    return text;
}

// The object must already have an Image, as those made by Box do here: it is what receives the
// tap, so raycastTarget is switched on before the button is added.
template <class F>
void OnClick(GameObject* o, F f) {
    o->GetComponent<engine::Image>()->raycastTarget = true;
    o->AddComponent<engine::Button>()->onClick.AddListener(std::move(f));
}

// A gift box: the box, its ribbon and, opened, its lid lifted.
GameObject* GiftIcon(const std::string& name, GameObject* parent, bool opened) {
    // The root is fully transparent and serves as the tap area behind the drawn pieces. Opening
    // the gift raises the lid from 64 to 78 and shifts it 10 to the left.
    GameObject* o = Box(name, parent, {1, 0.5f}, {96, 96}, {-40, 0}, {1, 1, 1, 0});
    Box("Box", o, {0.5f, 0}, {72, 56}, {0, 8}, opened ? kGreen : kGold);
    Box("Ribbon", o, {0.5f, 0}, {14, 56}, {0, 8}, kBadgeRed);
    Box("Lid", o, {0.5f, 0}, {84, 18}, {opened ? -10.f : 0.f, opened ? 78.f : 64.f},
        opened ? kGreen : kGold);
    return o;
}

GameObject* BuildOneMonthItem(GameObject* parent) {
    GameObject* o = engine::CreateUIObject("OneMonthItem", parent);
    RectOf(o)->SetSizeDelta({1080, 1000});
    auto* item = o->AddComponent<OneMonthItem>();
    GameObject* anchors = engine::CreateUIObject("TopAnchors", o);
    TopLeft(anchors, {0, 0});
    // A zero-sized marker at the item's top left corner.
    item->TopAnchors = RectOf(anchors);
    // The grid has no scroll view: its content is set before it wakes.
    GameObject* gridObject = engine::CreateUIObject("Scroll", o);
    gridObject->SetActive(false);
    auto* grt = RectOf(gridObject);
    // Stretched over the whole item with no margins, so the grid follows when the item's height
    // changes.
    grt->SetAnchors({0, 0}, {1, 1});
    grt->SetOffsetMin({0, 0});
    grt->SetOffsetMax({0, 0});
    GameObject* gridContent = engine::CreateUIObject("Content", gridObject);
    TopLeft(gridContent, {1080, 0});
    auto* grid = gridObject->AddComponent<OneMonthScroll>();
    grid->SetContent(RectOf(gridContent));
    SetPictureGrid(grid);
    // Active only now that the content and cell sizes are set, so the grid finds them when it
    // wakes.
    gridObject->SetActive(true);
    item->Scroll = grid;
    item->ScriptToday = BuildMonthToday(o, 1080);
    // The header is kHeadHeight tall and sits at the top, so the card starts 20 below it.
    RectOf(item->ScriptToday.Get())->SetAnchoredPosition({0, -(kHeadHeight + 20)});
    item->ScriptHead = BuildMonthHead(o, 1080);
    return o;
}

}  // namespace

UMonthHead* BuildMonthHead(GameObject* parent, float width) {
    GameObject* o = engine::CreateUIObject("MonthHead", parent);
    TopLeft(o, {width, kHeadHeight});
    auto* bg = o->AddComponent<engine::Image>();
    bg->SetColor(kPaper);
    bg->raycastTarget = true;  // a pinned header catches taps meant for the cells below
    auto* head = o->AddComponent<UMonthHead>();
    head->TextMonth = Label(o, "TextMonth", {0, 0.5f}, {200, 90}, {40, 10}, 64, kInk,
                            engine::TextAnchor::MiddleLeft);
    AddTermText(head->TextMonth->gameObject());
    // Month names differ in length between languages; overflow lets a long one run past its 200
    // box instead of wrapping.
    head->TextMonth->SetHorizontalOverflow(engine::Text::HorizontalWrap::Overflow);
    head->TextYear = Label(o, "TextYear", {0, 0.5f}, {160, 90}, {200, 6}, 44, kGrey,
                           engine::TextAnchor::MiddleLeft);
    head->TextYear->SetHorizontalOverflow(engine::Text::HorizontalWrap::Overflow);
    // The calendar button: a small sheet with a header strip and day dots.
    GameObject* calendar = Box("BtnCalendar", o, {0, 0.5f}, {76, 70}, {340, 8}, kBrand);
    RectOf(calendar)->SetPivot({0, 0.5f});
    Box("Strip", calendar, {0.5f, 1}, {76, 16}, {}, kBadgeRed);
    // Six dots in two rows of three: i % 3 gives x 12, 32 or 52, and i / 3 gives y 10 or 30. Dot 4
    // lands at 32, 30.
    for (int i = 0; i < 6; ++i)
        Box("Day", calendar, {0, 0}, {14, 12},
            {12.f + 20.f * static_cast<float>(i % 3), 10.f + 20.f * static_cast<float>(i / 3)},
            engine::Color::white());
    head->rectBtnCalendar = RectOf(calendar);
    // The button callbacks hold this Ref rather than the raw pointer, so a tap does nothing once
    // the header is gone.
    engine::Ref<UMonthHead> ref(head);
    OnClick(calendar, [ref] {
        if (ref) ref->OnClickCalendar();
    });
    head->TextComplte = Label(o, "TextComplte", {1, 0.5f}, {200, 60}, {-170, 24}, 40, kInk,
                              engine::TextAnchor::MiddleRight);
    GameObject* track =
        Box("BarBg", o, {1, 0.5f}, {220, 18}, {-160, -28}, {0.85f, 0.85f, 0.85f, 1});
    GameObject* fill = engine::CreateStretchedUIObject("Bar", track);
    auto* bar = fill->AddComponent<engine::Image>();
    bar->SetColor(kGreen);
    // The bar keeps its full width and shows progress through its fill amount, which only has an
    // effect with the Filled type. It starts at 0 until a month is set.
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar->SetFillAmount(0);
    bar->raycastTarget = false;
    head->Bar = bar;
    GameObject* gift = GiftIcon("btnGift", o, false);
    OnClick(gift, [ref] {
        if (ref) ref->OnClickMonthReward();
    });
    // A child of the closed gift, so the dot also disappears whenever that gift is hidden.
    GameObject* dot = Box("Tips", gift, {1, 1}, {30, 30}, {}, kBadgeRed);
    head->btnGift = gift;
    head->Tips = dot;
    GameObject* opened = GiftIcon("btnOpenGift", o, true);
    head->btnOpenGift = opened;
    // Both gifts and the dot start hidden, so a month without a reward shows none of them.
    gift->SetActive(false);
    opened->SetActive(false);
    dot->SetActive(false);
    return head;
}

UMonthToday* BuildMonthToday(GameObject* parent, float width) {
    GameObject* o = engine::CreateUIObject("MonthToday", parent);
    TopLeft(o, {width, kTodayHeight});
    auto* today = o->AddComponent<UMonthToday>();
    GameObject* cell = engine::Templates::Get().Instantiate(GraphCellTemplates::kConverItem, o);
    // If the picture template yields no object, Item stays unset and the card still gets its
    // labels; users of Item must allow for that.
    if (cell) {
        Place(cell, {0.5f, 1}, {640, 640}, {0, -100});
        today->Item = cell->GetComponent<ConverItem>();
    }
    today->TextDaily = Label(o, "TextDaily", {0, 1}, {200, 100}, {60, -40}, 84, kBrand,
                             engine::TextAnchor::MiddleLeft);
    engine::Text* month = Label(o, "TextMonth", {0, 1}, {600, 100}, {200, -40}, 52, kInk,
                                engine::TextAnchor::MiddleLeft);
    today->TextMonth = month;
    // The localizer is kept so that the month's term can be set later; the label itself starts
    // empty.
    today->Month_Localize = AddTermText(month->gameObject());
    return today;
}

// Anchors and pivot are all at the top left, so `at` is the offset of that corner from the
// parent's, with negative y going down, and `size` is the exact size whatever the parent's.
engine::RectTransform* TopLeft(GameObject* o, engine::Vector2 size, engine::Vector2 at) {
    auto* rt = RectOf(o);
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

engine::ScrollRect* VerticalScroll(GameObject* o) {
    GameObject* view = engine::CreateStretchedUIObject("Viewport", o);
    // The image is invisible, but gives the viewport a graphic that can receive drags between the
    // cells.
    view->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    view->AddComponent<engine::RectMask2D>();
    GameObject* content = engine::CreateUIObject("Content", view);
    // The height starts at 0 because the content is empty; it has to grow with the items before
    // there is anything to scroll.
    TopLeft(content, {1080, 0});
    auto* scroll = o->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    scroll->vertical = true;
    scroll->movementType = engine::ScrollRect::MovementType::Elastic;
    scroll->scrollSensitivity = 60;
    scroll->viewport = RectOf(view);
    scroll->content = RectOf(content);
    return scroll;
}

// Gives a grid its picture cells: three columns of square kCell cells, with the same values for
// phone and pad so that both layouts match.
void SetPictureGrid(MainGraphScroll* grid) {
    grid->ItemObject = GraphCellTemplates::kMainGraphItem;
    grid->ColCount = grid->ColPadCount = 3;
    grid->ItemWidth = grid->ItemPadWidth = kCell;
    grid->ItemHeight = grid->ItemPadHeight = kCell;
    grid->SpacingX = 24;
    grid->SpacingY = 30;
    grid->AutoSpaceX = true;
}

void Register() {
    engine::Templates::Get().Register(kOneMonthItem, BuildOneMonthItem);
}

GameObject* BuildDailyTab(GameObject* home, UAMontyDailyScroll** listOut) {
    // The list creates its items by this name, so the template must exist before the list wakes.
    // The check keeps a second build from registering it again.
    if (!engine::Templates::Get().IsRegistered(kOneMonthItem)) Register();
    GameObject* root = engine::CreateStretchedUIObject("DailyRoot", home);
    root->AddComponent<engine::Image>()->SetColor(kPaper);

    GameObject* listObject = engine::CreateStretchedUIObject("MonthDailyScroll", root);
    // Kept inactive until its fields are filled in near the end, so nothing on it wakes half set
    // up.
    listObject->SetActive(false);
    engine::ScrollRect* scroll = VerticalScroll(listObject);

    // The frame under the top bar that holds the pinned header; it clips the header that the
    // next month pushes away.
    GameObject* frame = engine::CreateUIObject("TopHeadFrameRoot", listObject);
    TopLeft(frame, {1080, kHeadHeight});
    // Replaces TopLeft's fixed width: with the anchors stretched across, a width delta of 0 means
    // exactly the parent's width.
    RectOf(frame)->SetAnchors({0, 1}, {1, 1});
    RectOf(frame)->SetSizeDelta({0, kHeadHeight});
    frame->AddComponent<engine::RectMask2D>();
    GameObject* holder = engine::CreateUIObject("TopHeadContext", frame);
    TopLeft(holder, {1080, kHeadHeight});
    // Marks the pinned header's lower edge, kHeadHeight below the list's top.
    GameObject* marker = engine::CreateUIObject("TopHeadDownAnchors", listObject);
    TopLeft(marker, {1080, 0}, {0, -kHeadHeight});
    frame->SetActive(false);

    // Starts with no height and has its pivot at the top, so any height set later extends it
    // downwards from the screen's edge.
    GameObject* bg = Box("TopFrameBg", root, {0.5f, 1}, {1080, 0}, {}, kBrand);
    RectOf(bg)->SetPivot({0.5f, 1});
    GameObject* top = Box("TopFrame", root, {0.5f, 1}, {1080, kTopBarHeight}, {}, kBrand);
    RectOf(top)->SetPivot({0.5f, 1});
    top->GetComponent<engine::Image>()->raycastTarget = true;
    TermLabel(top, "tab_daily", 56, engine::Color::white(), "Title");

    auto* list = listObject->AddComponent<UAMontyDailyScroll>();
    list->scrollRect = scroll;
    // The list and its scroll view must share one content object, since the list places items in
    // it and the scroll view moves it.
    list->content = scroll->content;
    list->ItemObject = kOneMonthItem;
    list->ColCount = list->ColPadCount = 1;
    list->ItemWidth = list->ItemPadWidth = 1080;
    list->ItemHeight = list->ItemPadHeight = 1000;
    list->SpacingY = 0;
    list->HeadHeight = kHeadHeight;
    list->TopFrame = RectOf(top);
    list->TopFrameBg = RectOf(bg);
    list->TopHeadFrameRoot = RectOf(frame);
    list->TopHeadContext = RectOf(holder);
    list->TopHeadDownAnchors = RectOf(marker);
    listObject->SetActive(true);
    // Callers that don't need the list may pass null.
    if (listOut) *listOut = list;
    root->SetActive(false);  // shown by its tab
    return root;
}

}  // namespace DailyTemplates
