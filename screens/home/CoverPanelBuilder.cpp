/*
 * Builds the home screen's object tree in code and wires the references its components work with.
 * RegisterTemplates files the builders of repeated pieces under string keys, and the views are
 * handed those keys. Build creates the category view, the collection and the panels of added tabs,
 * then the bottom bar over them, and finally fills in CoverPanel's fields. AddTab has to come
 * before Build, which reads the tab list and does not watch it afterwards. Tab buttons are created
 * in one order and laid out in another, decided by their Order values.
 */
#include "screens/home/CoverPanelBuilder.h"

#include <algorithm>
#include <vector>

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Templates.h"
#include "framework/ButtonSpine.h"
#include "framework/FontManager.h"
#include "framework/Localization.h"
#include "screens/home/CollectGraphItem.h"
#include "screens/home/GraphCellTemplates.h"
#include "screens/home/GridView.h"
#include "screens/home/HomeLook.h"
#include "screens/home/UGraphCategoryPageView.h"
#include "screens/widgets/RedDotTips.h"

using engine::GameObject;
using engine::RectOf;
using namespace home_look;

namespace CoverPanelBuilder {
namespace {

// Registry keys: RegisterTemplates registers the builders under them, and the views and grids
// receive the same strings, so both uses must stay on one constant.
const std::string kPage = "Prefabs/UI/Home/GraphPage";
const std::string kDot = "Prefabs/UI/Home/DotItem";
const std::string kCollectItem = "Prefabs/UI/Item/CollectGraphItem";
constexpr float kCell = 320;
constexpr float kCarouselHeight = 350;

GameObject* BuildBannerDot(GameObject* parent) {
    GameObject* o = engine::CreateUIObject("Dot", parent);
    engine::RectOf(o)->SetSizeDelta({16, 16});
    o->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0.8f});
    return o;
}

// The top-banner carousel on `carousel` (sized by the category view): the pages roll in a
// horizontal scroll, their dots sit along the bottom edge.
void BuildCarousel(GameObject* carousel) {
    GameObject* content = engine::CreateUIObject("Content", carousel);
    auto* crt = RectOf(content);
    // Anchor and pivot share the left edge, so the content's x is its distance from the carousel's
    // left side and does not shift as the content widens.
    crt->SetAnchors({0, 0.5f}, {0, 0.5f});
    crt->SetPivot({0, 0.5f});
    GameObject* dots = engine::CreateUIObject("BannerDots", carousel);
    auto* drt = RectOf(dots);
    drt->SetAnchors({0.5f, 0}, {0.5f, 0});
    drt->SetPivot({0.5f, 0});
    drt->SetSizeDelta({600, 16});
    drt->SetAnchoredPosition({0, 40});
    auto* row = dots->AddComponent<engine::HorizontalLayoutGroup>();
    row->SetSpacing(12);
    row->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    // With size control and expansion off, the dots keep their own 16 x 16. Five of them take 5 *
    // 16 + 4 * 12 = 128 units, centred in the 600 of the row.
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = row->childForceExpandHeight = false;
    auto* scroll = carousel->AddComponent<engine::ScrollRect>();
    scroll->content = crt;
    scroll->horizontal = true;
    scroll->vertical = false;
    // Unrestricted movement does not spring back at the ends of the content, as the Elastic mode
    // of the vertical lists does.
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    auto* loop = carousel->AddComponent<LoopPageView>();
    loop->MainScroll = scroll;
    loop->BannerPrefbas = kBannerPage;
    loop->DotPrefbas = kBannerDot;
    loop->BannerRoot = content;
    loop->DotRoot = dots;
    loop->viewport = RectOf(carousel);
    loop->content = crt;
    loop->GridWith = loop->ViewWidth = 600;
    loop->ItemHeight = 245;
    loop->Space = 30;
}

// Zero offsets from the parent's corners make the rect follow the parent's size. A later change to
// point anchors ends that, and the size then has to be set explicitly.
void Stretch(engine::RectTransform* rt) {
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
}

// Sets the reference corner and leaves size and position to the caller. Positions below the
// parent's top edge have a negative y.
void TopLeft(engine::RectTransform* rt) {
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
}

// A vertical scroll view: the view catches drags between cells, its content hangs from the
// top-left corner.
template <class Scroll>
GameObject* ScrollView(const std::string& name, GameObject* parent, engine::ScrollRect** out) {
    GameObject* o = engine::CreateUIObject(name, parent);
    Stretch(RectOf(o));
    GameObject* view = engine::CreateStretchedUIObject("Viewport", o);
    view->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    view->AddComponent<engine::RectMask2D>();
    GameObject* content = engine::CreateUIObject("Content", view);
    TopLeft(RectOf(content));
    RectOf(content)->SetSizeDelta({1080, 0});
    // The scroll type is a template parameter so that a page can use MainGridScrollRect while the
    // collection uses the plain ScrollRect. The caller gets it as a ScrollRect through out, which
    // must not be null.
    auto* scroll = o->AddComponent<Scroll>();
    scroll->horizontal = false;
    scroll->vertical = true;
    scroll->movementType = engine::ScrollRect::MovementType::Elastic;
    scroll->scrollSensitivity = 60;
    scroll->viewport = RectOf(view);
    scroll->content = RectOf(content);
    *out = scroll;
    return o;
}

// Shared by the library pages and the collection, so both have the same grid and differ in the
// item template. Three cells and two gaps take 3 * 320 + 2 * 24 = 1008 units, which fits the 1080
// of the content. The Pad fields get the same values as their counterparts.
template <class List>
void SetGrid(List* list, const std::string& item) {
    list->ItemObject = item;
    list->ColCount = list->ColPadCount = 3;
    list->ItemWidth = list->ItemPadWidth = kCell;
    list->ItemHeight = list->ItemPadHeight = kCell;
    list->SpacingX = 24;
    list->SpacingY = 30;
    list->AutoSpaceX = true;
}

GameObject* BuildPage(GameObject* parent) {
    engine::ScrollRect* scroll = nullptr;
    GameObject* o = ScrollView<MainGridScrollRect>("GraphPage", parent, &scroll);
    // ScrollView leaves the object stretched, where a size delta is added to the parent's size.
    // Point anchors have to come first for 1080 x 1920 to be the page's real size.
    TopLeft(RectOf(o));
    RectOf(o)->SetSizeDelta({1080, 1920});
    SetGrid(o->AddComponent<MainGraphScroll>(), GraphCellTemplates::kMainGraphItem);
    // The page is returned inactive, so whoever instantiates it has to activate it.
    o->SetActive(false);
    return o;
}

GameObject* BuildDot(GameObject* parent) {
    GameObject* o = engine::CreateUIObject("DotItem", parent);
    RectOf(o)->SetSizeDelta({200, 76});
    auto* bg = o->AddComponent<engine::Image>();
    auto* dot = o->AddComponent<DotItem>();
    dot->Bg = bg;
    engine::Text* text = TermLabel(o, "", 36, kInk);
    dot->Text = text;
    dot->localize = AddTermText(text->gameObject());
    // The listener captures a Ref and tests it at the tap, so it does nothing once the DotItem is
    // gone. A raw pointer would dangle there.
    engine::Ref<DotItem> ref(dot);
    o->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->OnClick();
    });
    return o;
}

GameObject* BuildCollectItem(GameObject* parent) {
    // Starts from the ordinary cover cell and adds the collection's behaviour on top, so a change
    // to that cell shows up here too. Its template must be registered before this builder runs;
    // otherwise there is no cell to extend and the result is null.
    GameObject* o = engine::Templates::Get().Instantiate(GraphCellTemplates::kConverItem, parent);
    if (!o) return nullptr;
    o->SetName("CollectGraphItem");
    o->AddComponent<CollectGraphItem>()->Cover = o->GetComponent<ConverItem>();
    return o;
}

// A strip of dots: a clipping viewport with a content that grows with its dots.
engine::RectTransform* DotStrip(GameObject* root, engine::RectTransform** viewportOut) {
    GameObject* view = engine::CreateStretchedUIObject("DotViewPort", root);
    view->AddComponent<engine::RectMask2D>();
    GameObject* content = engine::CreateUIObject("DotContent", view);
    auto* rt = RectOf(content);
    // Pinned to the left edge and stretched in height: the strip grows to the right as dots are
    // added, and its left end stays put.
    rt->SetAnchors({0, 0}, {0, 1});
    rt->SetPivot({0, 0.5f});
    rt->SetSizeDelta({0, 0});
    auto* layout = content->AddComponent<engine::HorizontalLayoutGroup>();
    layout->SetSpacing(16);
    // A dot 76 high with 17 above and below needs a strip of 110.
    layout->SetPadding({24, 24, 17, 17});
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    // The width comes from the layout: two dots of 200 give 24 + 200 + 16 + 200 + 24 = 464.
    // Without the fitter the content would keep the width 0 set above.
    content->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    *viewportOut = RectOf(view);
    return rt;
}

UGraphCategoryPageView* BuildCategoryView(GameObject* home) {
    GameObject* root = engine::CreateStretchedUIObject("ClassGraphRoot", home);
    // The pager.
    GameObject* pagerObject = engine::CreateStretchedUIObject("PageView", root);
    // Pivot at the top-left corner: the pager moves its content by local x from that edge.
    RectOf(pagerObject)->SetPivot({0, 1});
    pagerObject->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0});
    pagerObject->AddComponent<engine::RectMask2D>();
    GameObject* context = engine::CreateUIObject("Context", pagerObject);
    auto* crt = RectOf(context);
    crt->SetAnchors({0, 0}, {0, 1});
    crt->SetPivot({0, 1});
    crt->SetSizeDelta({0, 0});
    auto* layout = context->AddComponent<engine::HorizontalLayoutGroup>();
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    // The context widens with its pages in the same way as the dot strips: three pages of 1080
    // make it 3240 wide.
    context->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* pager = pagerObject->AddComponent<PageView>();
    pager->content = crt;
    pager->viewport = RectOf(pagerObject);
    pager->horizontalLayout = layout;
    pager->horizontal = true;
    pager->vertical = false;
    pager->movementType = engine::ScrollRect::MovementType::Unrestricted;

    // The shared top block and its holder between pages.
    GameObject* topRoot = engine::CreateUIObject("TopRoot", root);
    TopLeft(RectOf(topRoot));
    GameObject* block = engine::CreateUIObject("TopBlock", topRoot);
    TopLeft(RectOf(block));
    GameObject* carousel = engine::CreateUIObject("LoopPageView", block);
    auto* carouselRt = RectOf(carousel);
    carouselRt->SetAnchors({0, 1}, {0, 1});
    carouselRt->SetPivot({0, 1});
    BuildCarousel(carousel);
    GameObject* dotRoot = Box("DotRoot", block, {0, 1}, {1080, kDotStripHeight}, {}, kPaper);
    auto* dotRt = RectOf(dotRoot);
    dotRt->SetPivot({0, 1});
    engine::RectTransform* dotViewport = nullptr;
    engine::RectTransform* dotContent = DotStrip(dotRoot, &dotViewport);

    // The sticky strip at the top of the screen.
    GameObject* sticky = Box("TopDotRoot", root, {0, 1}, {1080, kDotStripHeight}, {}, kPaper);
    RectOf(sticky)->SetPivot({0, 1});
    // The strip lies over the scrolling cells, so it has to take the touches that land on it;
    // otherwise they could reach a cell underneath.
    sticky->GetComponent<engine::Image>()->raycastTarget = true;
    engine::RectTransform* stickyViewport = nullptr;
    engine::RectTransform* stickyContent = DotStrip(sticky, &stickyViewport);
    sticky->SetActive(false);
    // The watcher goes on the scrolling strip and not on the sticky one, which is inactive most of
    // the time and would then get no Update to switch itself on.
    dotRoot->AddComponent<TBar>()->TopFrame = sticky;

    auto* view = root->AddComponent<UGraphCategoryPageView>();
    view->pageView = pager;
    view->Context = crt;
    view->ViewPort = RectOf(pagerObject);
    view->PageTemplate = kPage;
    view->DotTemplate = kDot;
    view->TopRoot = RectOf(topRoot);
    view->TopBlock = RectOf(block);
    // The carousel has been given no size here; the view receives its rect together with
    // CarouselHeight.
    view->LoopPageViewRT = carouselRt;
    view->CarouselHeight = kCarouselHeight;
    view->DotRoot = dotRt;
    view->DotViewPort = dotViewport;
    view->DotContent = dotContent;
    view->TopDotRoot = RectOf(sticky);
    view->TopDotContent = stickyContent;
    return view;
}

GameObject* BuildCollectView(GameObject* home) {
    GameObject* root = engine::CreateStretchedUIObject("CollectRoot", home);
    root->AddComponent<engine::Image>()->SetColor(kPaper);
    auto* grid = root->AddComponent<GridView>();
    // The top frame clips its bar, which slides down out of it while the achievements page
    // lies over the collection.
    GameObject* top = engine::CreateUIObject("TopFrame", root);
    Place(top, {0.5f, 1}, {1080, 150});
    top->AddComponent<engine::RectMask2D>();
    GameObject* bar = engine::CreateStretchedUIObject("TopAnimation", top);
    bar->AddComponent<engine::Image>()->SetColor(kBrand);
    // The in-progress / completed switch, left of the achievements button.
    engine::Text *painting = nullptr, *complete = nullptr;
    USwitchButton* sw = CaptionSwitch(bar, "tab_inprogress", "tab_complete", &painting, &complete);
    RectOf(sw)->SetAnchoredPosition({-220, 26});
    // The back button of the bar stays hidden: the achievements page has its own.
    GameObject* back = Box("BtnBack", bar, {0, 0}, {100, 100}, {20, 25}, {1, 1, 1, 0});
    back->SetActive(false);
    engine::ScrollRect* scroll = nullptr;
    GameObject* list = ScrollView<engine::ScrollRect>("CollectScroll", root, &scroll);
    auto* lrt = RectOf(list);
    // Replaces the stretched anchors from ScrollView with a point at the top centre, so the list
    // no longer takes its size from the root.
    lrt->SetAnchors({0.5f, 1}, {0.5f, 1});
    lrt->SetPivot({0.5f, 1});
    auto* collect = list->AddComponent<MainGraphScroll>();
    SetGrid(collect, kCollectItem);
    collect->TopPadding = 30;
    GameObject* empty = engine::CreateUIObject("ObjectTips", root);
    Place(empty, {0.5f, 0.5f}, {900, 200});
    TermLabel(empty, "mywork_empty", 44, kGrey);
    // The achievements button at the bar's right end, with its badge dot.
    GameObject* achievement =
        Box("BtnAchievement", bar, {1, 0}, {300, 100}, {-30, 25}, {1, 1, 1, 0.18f});
    achievement->GetComponent<engine::Image>()->raycastTarget = true;
    TermLabel(achievement, "achv_page_title", 40, engine::Color::white());
    // The tap goes through a Ref to the grid, so a button that outlives the grid does nothing.
    engine::Ref<GridView> gridRef(grid);
    achievement->AddComponent<engine::Button>()->onClick.AddListener([gridRef] {
        if (gridRef) gridRef->OnClickAchievement();
    });
    GameObject* dot = Box("RedDot", achievement, {1, 1}, {36, 36}, {6, 6}, kBadgeRed);
    dot->AddComponent<RedDotTips>()->ListTips = {ERedTips::Achievement};
    grid->BtnAchievement = RectOf(achievement);
    grid->TopFrame = RectOf(top);
    grid->TopAnimation = RectOf(bar);
    grid->BtnBack = back->GetComponent<engine::Image>();
    grid->Scroll = collect;
    grid->ObjectTips = empty;
    grid->switchButton = sw;
    grid->TextPainting = painting;
    grid->TextComplete = complete;
    return root;
}

// Creates the button with its caption and colours but gives it no slot: anchors and size come from
// LayOutTabs, and the tap listener from Build.
engine::Button* TabButton(GameObject* bar, const std::string& name, const std::string& term) {
    GameObject* o = engine::CreateUIObject(name, bar);
    auto* rt = RectOf(o);
    rt->SetPivot({0.5f, 0.5f});
    o->AddComponent<engine::Image>()->SetColor(engine::Color::white());
    auto* button = o->AddComponent<engine::Button>();
    auto* spine = o->AddComponent<ButtonSpine>();
    spine->Btn = button;
    spine->Text_Name = TermLabel(o, term, 40, kGrey);
    spine->SelectColor = kBrand;
    spine->UnSelectColor = kGrey;
    return button;
}

// Even slots across the bar, in tab order.
void LayOutTabs(const std::vector<engine::Button*>& buttons) {
    // Three tabs give a slot of 1/3, centres at 1/6, 1/2 and 5/6, and a width of 360. The list
    // must not be empty; Build passes at least the library and the collection.
    const float slot = 1.0f / static_cast<float>(buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        auto* rt = RectOf(buttons[i]);
        const float x = slot * (static_cast<float>(i) + 0.5f);
        rt->SetAnchors({x, 0}, {x, 1});
        // Both x anchors are equal, so this x is the full width of the button, while the stretched
        // y with 0 takes the bar's height.
        rt->SetSizeDelta({1080 * slot, 0});
    }
}

// The list is created on first use, so a tab may be added before anything else here has run. It is
// kept between calls of Build, and a second home gets the same tabs.
std::vector<Tab>& ExtraTabs() {
    static std::vector<Tab> tabs;
    return tabs;
}

}  // namespace

void AddTab(Tab tab) {
    // Removing the old entry first keeps names unique. Adding a name again replaces the tab and
    // moves it to the end, which matters for tabs with equal Order.
    RemoveTab(tab.Name);
    ExtraTabs().push_back(std::move(tab));
}

void RemoveTab(const std::string& name) {
    // An unknown name removes nothing. Homes that are already built keep their buttons and panels.
    std::erase_if(ExtraTabs(), [&](const Tab& t) { return t.Name == name; });
}

void RegisterTemplates() {
    GraphCellTemplates::Register();
    auto& templates = engine::Templates::Get();
    templates.Register(kPage, BuildPage);
    templates.Register(kDot, BuildDot);
    templates.Register(kBannerDot, BuildBannerDot);
    templates.Register(kCollectItem, BuildCollectItem);
}

CoverPanel* Build(GameObject* home) {
    // The page key stands for the whole set: if it is registered, the other templates are taken to
    // be registered as well.
    if (!engine::Templates::Get().IsRegistered(kPage)) RegisterTemplates();
    // An image already on the home object keeps its colour.
    if (!home->GetComponent<engine::Image>()) home->AddComponent<engine::Image>()->SetColor(kPaper);
    UGraphCategoryPageView* pages = BuildCategoryView(home);
    GameObject* collect = BuildCollectView(home);
    // The other areas' panels sit under the bar, like the library's and the collection's.
    std::vector<GameObject*> extraPanels;
    // A tab without a panel still adds a null, so that extraPanels[i] belongs to ExtraTabs()[i] in
    // the loop further down. BuildPanel must not add or remove tabs, because that would invalidate
    // this iteration.
    for (const Tab& tab : ExtraTabs())
        extraPanels.push_back(tab.BuildPanel ? tab.BuildPanel(home) : nullptr);

    GameObject* bar =
        Box("BottomImage", home, {0.5f, 0}, {0, kBottomBarHeight}, {}, engine::Color::white());
    auto* brt = RectOf(bar);
    // Stretched anchors with a size delta of 0 in x make the bar as wide as the home. The bottom
    // pivot is what CoverPanel relies on to slide it out by exactly its own height.
    brt->SetAnchors({0, 0}, {1, 0});
    brt->SetPivot({0.5f, 0});
    bar->GetComponent<engine::Image>()->raycastTarget = true;
    auto* cover = home->AddComponent<CoverPanel>();
    // Tab listeners outlive this function, so they hold this Ref by value and test it at each tap.
    engine::Ref<CoverPanel> ref(cover);
    struct Placed {
        int Order;
        engine::Button* Btn;
    };
    std::vector<Placed> placed;
    auto place = [&](const std::string& name, const std::string& term, int order, GameObject* panel,
                     std::function<void(CoverPanel*)> onClick) {
        engine::Button* button = TabButton(bar, name, term);
        placed.push_back({order, button});
        // Tabs without a panel get no pair, so CoverPanel neither shows a panel nor changes a
        // button state for them.
        if (panel) cover->ListButtonPanel.push_back({button, panel});
        engine::Ref<engine::Button> buttonRef(button);
        // Switching comes before the tab's own action, which therefore finds its panel already
        // active; OnClickCollect relies on this, since it moves the collection but does not show
        // it. The captures are copies because name, term and onClick belong to the call.
        button->onClick.AddListener([ref, buttonRef, onClick] {
            if (!ref) return;
            ref->OnClickBottomButton(buttonRef.Get());
            if (onClick) onClick(ref.Get());
        });
        return button;
    };
    // The library needs no action of its own: showing its panel is enough.
    engine::Button* category =
        place("BtnCategory", "tab_library", kOrderCategory, pages->gameObject(), nullptr);
    engine::Button* collection = place("BtnCollect", "tab_mywork", kOrderCollect, collect,
                                       [](CoverPanel* c) { c->OnClickCollect(); });
    engine::Button* setting = nullptr;
    for (size_t i = 0; i < ExtraTabs().size(); ++i) {
        const Tab& tab = ExtraTabs()[i];
        engine::Button* button = place(tab.Name, tab.Term, tab.Order, extraPanels[i], tab.OnClick);
        // A settings tab is recognised by this exact name; under another name it works as a tab
        // but does not become BtnSetting.
        if (tab.Name == "BtnSetting") setting = button;
    }
    if (!setting) {
        // Without a settings page the button stays, hidden, for the screen's fields.
        setting = TabButton(bar, "BtnSetting", "set_title");
        // This button never enters placed, so it takes no slot in the bar and has no listener.
        setting->gameObject()->SetActive(false);
    }
    // The sort is stable, so equal Orders stay in creation order: library, collection, then added
    // tabs in the order of AddTab. Added tabs A, B and C with Orders 5, 3 and 5 come out as B, A,
    // C.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.Order < b.Order; });
    std::vector<engine::Button*> ordered;
    for (const Placed& p : placed) ordered.push_back(p.Btn);
    LayOutTabs(ordered);
    std::string names;
    for (engine::Button* b : ordered)
        if (b->gameObject()->activeSelf()) names += " " + b->gameObject()->name();
    engine::Log::Info("Home tabs:" + names);
    // The library tab starts out selected, in step with CoverPanel::Start, which shows the
    // category view first.
    category->gameObject()->GetComponent<ButtonSpine>()->InitSelect = true;
    pages->buttonSpine = category->gameObject()->GetComponent<ButtonSpine>();
    collect->GetComponent<GridView>()->buttonSpine =
        collection->gameObject()->GetComponent<ButtonSpine>();

    // These have to be in place before CoverPanel::Start runs: it copies the three buttons into
    // ListBottomButton and creates the category pages through ClassGraphRoot.
    cover->ClassGraphRoot = pages;
    cover->CollectRoot = collect;
    cover->BottomImage = bar->GetComponent<engine::Image>();
    cover->BtnCategory = category;
    cover->BtnCollect = collection;
    cover->BtnSetting = setting;
    return cover;
}

}  // namespace CoverPanelBuilder
