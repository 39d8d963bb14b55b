/*
 * Builds the object trees of the calendar panel and of the month page in code, and hands the
 * panel's tree and the year row to the template registry. A builder makes the objects, adds the
 * components and then fills the components' fields, so the screen classes find their parts through
 * those fields. The calendar nests three levels: the panel's list names the year row as its item,
 * and the year row holds the month cell's builder. Panel and page are kept inactive while they are
 * put together, because their components must not wake with empty fields. Button listeners hold a
 * ref and test it, so a tap that comes after the target is gone does nothing.
 */
#include "screens/home/calendar/CalendarTemplates.h"

#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Templates.h"
#include "framework/FontManager.h"
#include "framework/Localization.h"
#include "screens/home/HomeLook.h"
#include "screens/home/calendar/UCalendarDailyPanel.h"
#include "screens/home/calendar/UCalendarPanel.h"
#include "screens/home/daily/DailyHooks.h"
#include "screens/home/daily/DailyTemplates.h"

using DailyTemplates::TopLeft;
using engine::GameObject;
using engine::RectOf;
using namespace home_look;

namespace CalendarTemplates {
namespace {

// Bar height shared by both screens: their lists start below the safe area plus this bar.
constexpr float kBar = DailyTemplates::kTopBarHeight;
const engine::Color kClosedBg{0.86f, 0.86f, 0.88f, 1};
const engine::Color kDone{0.2f, 0.7f, 0.4f, 0.45f};

// Fills the parent except for the given margins. The top margin is negated because offsets grow
// upwards: top 64 and bottom 8 give a minimum offset of 8 and a maximum of -64.
void Stretch(GameObject* o, float top = 0, float bottom = 0) {
    auto* rt = RectOf(o);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({0, bottom});
    rt->SetOffsetMax({0, -top});
}

// An empty full-size child. It is added as the last child, so layers made later are drawn over
// earlier ones.
GameObject* Layer(const std::string& name, GameObject* parent) {
    GameObject* o = engine::CreateStretchedUIObject(name, parent);
    return o;
}

// A scroll view over `parent` below `top`.
engine::ScrollRect* Scroller(GameObject* o, float top) {
    Stretch(o, top);
    return DailyTemplates::VerticalScroll(o);
}

// The pivot is moved to the top edge so that a position of -s puts the bar's upper edge right
// under a safe area of height s. The bar takes taps itself, which keeps them from reaching the
// list under it.
GameObject* TopBar(GameObject* parent, const std::string& title) {
    GameObject* bar = Box("TopFrame", parent, {0.5f, 1}, {1080, kBar}, {}, kBrand);
    RectOf(bar)->SetPivot({0.5f, 1});
    bar->GetComponent<engine::Image>()->raycastTarget = true;
    TermLabel(bar, title, 56, engine::Color::white(), "Title");
    return bar;
}

// Returns the button without a listener; the caller adds one. With a centred pivot, a button 220
// wide placed 130 from the screen edge leaves 20 free beside it.
engine::Button* BarButton(GameObject* bar, const std::string& name, const std::string& term,
                          engine::Vector2 anchor, float x) {
    GameObject* o = Box(name, bar, anchor, {220, 100}, {x, 0}, {1, 1, 1, 0.15f});
    o->GetComponent<engine::Image>()->raycastTarget = true;
    TermLabel(o, term, 44, engine::Color::white());
    return o->AddComponent<engine::Button>();
}

// One number or weekday name. The text may overflow sideways, so a wide name in a narrow grid cell
// stays on one line, and it ignores taps so that they go to what lies under it.
GameObject* DayText(GameObject* parent, int size, engine::Color color) {
    GameObject* o = engine::CreateUIObject("Day", parent);
    engine::Text* t = engine::AddLabel(o, "", size, color);
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
    t->SetHorizontalOverflow(engine::Text::HorizontalWrap::Overflow);
    t->raycastTarget = false;
    return o;
}

// A plain coloured square used for checks and for today's ring. The 40 by 40 size is a
// placeholder: the code that places a mark sets its size from the cell or the font.
GameObject* Mark(GameObject* parent, engine::Color color) {
    GameObject* o = engine::CreateUIObject("Check", parent);
    RectOf(o)->SetSizeDelta({40, 40});
    auto* image = o->AddComponent<engine::Image>();
    image->SetColor(color);
    image->raycastTarget = false;
    return o;
}

// Child order matters here: the day area comes first, then the complete mask over it, then the
// button over both, then the badge dot. The cell's size of 330 is a starting value, and the cell
// reads its real size when it lays itself out.
GameObject* BuildMonthCell(GameObject* parent) {
    GameObject* o = engine::CreateUIObject("CalendarMonthItem", parent);
    RectOf(o)->SetSizeDelta({330, 330});
    auto* bg = o->AddComponent<engine::Image>();
    bg->SetColor(engine::Color::white());
    bg->raycastTarget = false;
    auto* cell = o->AddComponent<UCalendarMonthItem>();
    cell->bgImage = bg;
    // Colours by status: background first, then the text colour, which the cell also uses for its
    // day numbers.
    cell->monthItemStatusConfigures = {
        {MonthItemStatus::ObtainableButIncomplete, engine::Color::white(), kInk},
        {MonthItemStatus::Unobtainable, kClosedBg, kGrey}};
    // Name and progress sit in small holders pinned to the two upper corners. The texts are
    // stretched inside them, so moving a holder moves its text.
    GameObject* nameAt = engine::CreateUIObject("anchorsTextMonth", o);
    Place(nameAt, {0, 1}, {150, 56}, {88, -34});
    cell->anchorsTextMonth = RectOf(nameAt);
    GameObject* countAt = engine::CreateUIObject("anchorsTextProgress", o);
    Place(countAt, {1, 1}, {150, 56}, {-88, -34});
    cell->anchorsTextProgress = RectOf(countAt);
    GameObject* name = engine::CreateUIObject("textMonth", nameAt);
    Stretch(name);
    cell->textMonth = engine::AddLabel(name, "", 40, kInk);
    cell->textMonth->SetAlignment(engine::TextAnchor::MiddleLeft);
    AddTermText(name);
    GameObject* count = engine::CreateUIObject("textProgress", countAt);
    Stretch(count);
    cell->textProgress = engine::AddLabel(count, "", 32, kInk);
    cell->textProgress->SetAlignment(engine::TextAnchor::MiddleRight);

    GameObject* child = engine::CreateUIObject("childRoot", o);
    // Leaves 64 at the top for the two labels and 8 at the other sides. In a cell of 330 by 330
    // that gives the days 314 by 258.
    Stretch(child, 64, 8);
    RectOf(child)->SetOffsetMin({8, 8});
    RectOf(child)->SetOffsetMax({-8, -64});
    cell->childRoot = RectOf(child);
    // A point without size: the cell moves it to today's number once the grid has been laid out.
    GameObject* ringAt = engine::CreateUIObject("anchorsHighLightToday", o);
    RectOf(ringAt)->SetSizeDelta({0, 0});
    cell->anchorsHighLightToday = RectOf(ringAt);
    // The ring is a mark in the brand colour, renamed so that it can be told from the checks.
    GameObject* ring = Mark(o, {kBrand.r, kBrand.g, kBrand.b, 0.35f});
    ring->SetName("highLightToday");
    cell->highLightToday = ring;
    GameObject* days = engine::CreateUIObject("dayRoot", child);
    Stretch(days);
    cell->dayRoot = RectOf(days);
    cell->gridLayoutGroupMonth = days->AddComponent<engine::GridLayoutGroup>();
    // Checks get a root beside the day root, because a check placed under the grid would be laid
    // out as one more day.
    GameObject* checks = engine::CreateStretchedUIObject("checkRoot", child);
    cell->checkRoot = RectOf(checks);
    // Builders rather than finished objects: the cell creates days and checks through its pools,
    // and the number of days differs from month to month.
    cell->dayTemplate = [](GameObject* p) { return DayText(p, 30, kInk); };
    cell->checkTemplate = [](GameObject* p) { return Mark(p, kDone); };
    cell->emptyTemplate = [](GameObject* p) { return engine::CreateUIObject("Empty", p); };

    GameObject* mask = engine::CreateStretchedUIObject("completeMask", o);
    mask->AddComponent<engine::Image>()->SetColor({0.2f, 0.7f, 0.4f, 0.55f});
    mask->GetComponent<engine::Image>()->raycastTarget = false;
    GameObject* tick = engine::CreateStretchedUIObject("Tick", mask);
    engine::AddLabel(tick, "\u2713", 160, engine::Color::white())->raycastTarget = false;
    cell->completeMask = mask;
    GameObject* button = engine::CreateStretchedUIObject("btnClick", o);
    // The clear image gives the button an area to be tapped without painting over the days.
    button->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    cell->btnClick = button->AddComponent<engine::Button>();
    engine::Ref<UCalendarMonthItem> ref(cell);
    cell->btnClick->onClick.AddListener([ref] {
        if (ref) ref->OnClick();
    });
    GameObject* dot = Box("Tips", o, {1, 1}, {30, 30}, {-6, -6}, kBadgeRed);
    cell->Tips = dot;
    // Mask, dot and ring start hidden; the cell's layout turns on those that apply to its month.
    mask->SetActive(false);
    dot->SetActive(false);
    ring->SetActive(false);
    return o;
}

// The row is 1500 high: 100 for the year and 1400 for the months. The list in the calendar panel
// uses the same 1500 as its item height, so change both together or rows will overlap or drift
// apart.
GameObject* BuildYearItem(GameObject* parent) {
    GameObject* o = engine::CreateUIObject("CalendarYearItem", parent);
    RectOf(o)->SetSizeDelta({1080, 1500});
    auto* year = o->AddComponent<UCalendarYearItem>();
    GameObject* title = engine::CreateUIObject("textYear", o);
    TopLeft(title, {1080, 100});
    year->textYear = engine::AddLabel(title, "", 60, kBrand);
    GameObject* months = engine::CreateUIObject("monthParent", o);
    TopLeft(months, {1080, 1400}, {0, -100});
    // The months area is re-anchored to the row's full width. The width of 0 now means no
    // difference from the row, while the height stays at 1400.
    RectOf(months)->SetAnchors({0, 1}, {1, 1});
    RectOf(months)->SetSizeDelta({0, 1400});
    year->monthParent = RectOf(months);
    year->gridLayoutGroupMonth = months->AddComponent<engine::GridLayoutGroup>();
    year->monthTemplate = BuildMonthCell;
    // Drawn in this order over the cells' backgrounds.
    year->monthHighLightParent = RectOf(Layer("monthHighLightParent", o));
    year->monthDayRootParent = RectOf(Layer("monthDayRootParent", o));
    year->monthTextMonthParent = RectOf(Layer("monthTextMonthParent", o));
    year->monthTextProgressParent = RectOf(Layer("monthTextProgressParent", o));
    year->monthCheckParent = RectOf(Layer("monthCheckParent", o));
    // The button layer comes last, so nothing in the other layers covers what is put into it.
    year->monthBtnParent = RectOf(Layer("monthBtnParent", o));
    return o;
}

GameObject* BuildCalendarPanel(GameObject* parent) {
    GameObject* o = engine::CreateStretchedUIObject("MonthlyCalendarDisplay", parent);
    // Kept off until the last field is set; switching it on at the end wakes the panel and its
    // list together.
    o->SetActive(false);
    auto* panel = o->AddComponent<UCalendarPanel>();
    GameObject* content = engine::CreateStretchedUIObject("content", o);
    content->AddComponent<engine::Image>()->SetColor(kPaper);
    // The background takes taps, so that they do not reach the screen behind the calendar.
    content->GetComponent<engine::Image>()->raycastTarget = true;
    const float s = DailyHooks::SafeTop();
    GameObject* listObject = engine::CreateUIObject("CalendarScroll", content);
    listObject->SetActive(false);
    // The list starts under the safe area and the bar. With a safe area of 60 the bar hangs at -60
    // and the list begins at 60 plus the bar's height.
    engine::ScrollRect* scroll = Scroller(listObject, s + kBar);
    auto* list = listObject->AddComponent<UCalendarScroll>();
    list->scrollRect = scroll;
    list->content = scroll->content;
    list->ItemObject = kYearItem;
    // One column of full-width rows, with the pitch equal to the row size, so years follow each
    // other without a gap.
    list->ColCount = list->ColPadCount = 1;
    list->ItemWidth = list->ItemPadWidth = 1080;
    list->ItemHeight = list->ItemPadHeight = 1500;
    list->BottomPadding = 40;
    listObject->SetActive(true);
    GameObject* bar = TopBar(content, "calendar_title");
    RectOf(bar)->SetAnchoredPosition({0, -s});
    engine::Ref<UCalendarPanel> ref(panel);
    BarButton(bar, "BtnClose", "btn_close", {1, 0.5f}, -130)->onClick.AddListener([ref] {
        if (ref) ref->OnClickClosed();
    });
    // Clear and added last, so that it lies over the content and the bar when the panel switches
    // it on.
    GameObject* mask = engine::CreateStretchedUIObject("panelMask", o);
    mask->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    mask->SetActive(false);
    panel->calendarScroll = list;
    panel->content = RectOf(content);
    panel->panelMask = mask;
    o->SetActive(true);
    return o;
}

}  // namespace

// Has to run before the calendar is opened: the panel's list asks for its rows by the year item's
// name. The month cell needs no entry, since the year row holds its builder.
void Register() {
    auto& templates = engine::Templates::Get();
    templates.Register(kCalendarPanel, BuildCalendarPanel);
    templates.Register(kYearItem, BuildYearItem);
}

// Stays inactive on return, so the page's own enabling runs when it is first shown. From top to
// bottom it stacks the safe area, the bar, the month's head and the list.
UCalendarDailyPanel* BuildMonthPage(GameObject* parent) {
    GameObject* o = engine::CreateStretchedUIObject("CalendarDailyPanel", parent);
    o->SetActive(false);
    o->AddComponent<engine::Image>()->SetColor(kPaper);
    o->GetComponent<engine::Image>()->raycastTarget = true;
    auto* page = o->AddComponent<UCalendarDailyPanel>();
    const float s = DailyHooks::SafeTop();
    const float headTop = s + kBar;
    const float top = headTop + DailyTemplates::kHeadHeight;

    GameObject* gridObject = engine::CreateUIObject("GraphScroll", o);
    gridObject->SetActive(false);
    engine::ScrollRect* scroll = Scroller(gridObject, top);
    GameObject* content = scroll->content->gameObject();
    // The calendar block and the today card ride at the top of the list.
    GameObject* block = engine::CreateUIObject("calendarRoot", content);
    // The block takes 600 from -20 down to -620, and the today card follows at -640, which leaves
    // 20 between them. The page reads these positions back to work out where its pictures start.
    TopLeft(block, {1080, 600}, {0, -20});
    GameObject* days = engine::CreateUIObject("CalendarGrid", block);
    Stretch(days);
    auto* grid = days->AddComponent<engine::GridLayoutGroup>();
    grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    // Seven columns for the weekdays: 7 * 140 plus 6 gaps of 3 is 998, and with 30 at both sides
    // 1058, which fits the block's 1080.
    grid->SetConstraintCount(7);
    grid->cellSize = {140, 80};
    grid->spacing = {3, 4};
    grid->SetPadding({30, 30, 10, 10});
    // Checks lie over the numbers, and their colour is half clear so that a number stays readable.
    GameObject* marks = engine::CreateStretchedUIObject("Checks", block);
    GameObject* ring = Mark(block, {kBrand.r, kBrand.g, kBrand.b, 0.35f});
    ring->SetName("currentDayHightlight");
    // Moved to the front of the child order, so the ring is drawn behind the day numbers.
    ring->SetAsFirstSibling();
    ring->SetActive(false);
    UMonthToday* today = DailyTemplates::BuildMonthToday(content, 1080);
    RectOf(today)->SetAnchoredPosition({0, -640});

    auto* list = gridObject->AddComponent<UCalendarDailyScroll>();
    list->scrollRect = scroll;
    list->content = scroll->content;
    DailyTemplates::SetPictureGrid(list);
    gridObject->SetActive(true);

    UMonthHead* head = DailyTemplates::BuildMonthHead(o, 1080);
    RectOf(head)->SetAnchoredPosition({0, -headTop});
    GameObject* bar = TopBar(o, "tab_daily");
    RectOf(bar)->SetAnchoredPosition({0, -s});
    engine::Ref<UCalendarDailyPanel> ref(page);
    BarButton(bar, "BtnBack", "btn_back", {0, 0.5f}, 130)->onClick.AddListener([ref] {
        if (ref) ref->OnClickBack();
    });

    page->graphScroll = list;
    page->monthToday = today;
    page->monthHead = head;
    page->calendarRoot = RectOf(block);
    page->calendarGridLayoutGroup = grid;
    page->currentDayHightlight = ring;
    page->dayParent = RectOf(days);
    page->checkParent = RectOf(marks);
    page->dayTemplate = [](GameObject* p) { return DayText(p, 40, kInk); };
    page->checkTemplate = [](GameObject* p) { return Mark(p, kDone); };
    // Comes after the fields are filled and while the page is still hidden: the month tap that
    // opens the page reaches it through this listener.
    page->Listen();
    return page;
}

}  // namespace CalendarTemplates
