/*
 * Holds the shop's price table and turns it into a page. BuildShop walks the table once, adding a
 * title row and then the pack rows of each section to one vertical list, and records the titles so
 * that UShopPanel can scroll to them. PackRow copies a pack into its UShopToolItem, which later
 * writes the label and handles the purchase. Sizes set here are first values: UShopPanel::SetUp
 * adjusts the top bar, the scrolling frame and the list's bottom margin.
 */
#include "screens/home/shop/ShopTemplate.h"

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Templates.h"
#include "framework/Localization.h"
#include "screens/home/shop/UShopToolItem.h"
#include "screens/widgets/WidgetLook.h"
#include "screens/widgets/WidgetTemplates.h"

using engine::GameObject;
using namespace widget_look;

namespace {

constexpr float kTitleBar = 150;
constexpr float kHudBar = 150;
constexpr float kTitleRow = 110;
constexpr float kPackRow = 210;
const engine::Color kPaper{0.95f, 0.94f, 0.91f, 1};

using K = Enum_HolidayItemsType;

// The same value goes into the label count and into the single reward entry, so the label and the
// credited amount agree. Tool(ToolType::Hint, K::Hint, 3, 30) is labelled with 3, grants 3 hints
// and costs 30 tokens.
ShopPack Tool(ToolType tool, K kind, int value, int price) {
    return {tool, value, price, {{kind, value}}, ""};
}

// A hint costs about two finished pictures; the packs of ten and the gifts save a little.
const std::vector<ShopSection> kSections = {
    {ShopTag::Gift,
     "shop_gift",
     {{ToolType::None, 0, 100, {{K::Hint, 5}, {K::Brush, 3}}, "shop_gift_starter"},
      {ToolType::None,
       0,
       300,
       {{K::Hint, 10}, {K::Bucket, 5}, {K::Dropper, 5}, {K::Brush, 5}},
       "shop_gift_painter"}}},
    {ShopTag::Hint,
     "Hint",
     {Tool(ToolType::Hint, K::Hint, 3, 30), Tool(ToolType::Hint, K::Hint, 10, 90),
      Tool(ToolType::Hint, K::Hint, 25, 200)}},
    {ShopTag::Bucket,
     "Bucket",
     {Tool(ToolType::Bucket, K::Bucket, 3, 45), Tool(ToolType::Bucket, K::Bucket, 10, 135)}},
    {ShopTag::Dropper,
     "Dropper",
     {Tool(ToolType::Dropper, K::Dropper, 3, 45), Tool(ToolType::Dropper, K::Dropper, 10, 135)}},
    {ShopTag::Brush,
     "Brush",
     {Tool(ToolType::Brush, K::Brush, 3, 60), Tool(ToolType::Brush, K::Brush, 10, 180)}},
};

// Stretches the object across its parent's top edge. With the pivot at the top, a greater height
// grows downwards, and a negative anchored y moves the object down by that amount.
engine::RectTransform* TopStretch(GameObject* o, float height) {
    auto* rt = engine::RectOf(o);
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, height});
    rt->SetAnchoredPosition({0, 0});
    return rt;
}

// The width stays 0 because the list's layout group controls it; the height set here is kept,
// since childControlHeight is off.
GameObject* Row(GameObject* list, const std::string& name, float height) {
    GameObject* row = engine::CreateUIObject(name, list);
    engine::RectOf(row)->SetSizeDelta({0, height});
    return row;
}

void PackRow(GameObject* list, const ShopPack& pack) {
    GameObject* row = Row(list, "ShopToolItem", kPackRow);
    row->AddComponent<engine::Image>()->SetColor(engine::Color::white());
    auto* item = row->AddComponent<UShopToolItem>();
    item->Tool = pack.Tool;
    item->Value = pack.Value;
    item->Price = pack.Price;
    item->ListItems = pack.Items;
    // The pack's icons along the left.
    float x = -400;
    // Icons stand 95 apart: four of them sit at -400, -305, -210 and -115, so the last ends at
    // -75. A gift's name box starts at -50, which leaves no room for a fifth.
    for (const HolidayItems& entry : pack.Items) {
        GameObject* icon = BuildRewardIcon(row, static_cast<int>(entry.ItemsType), 80);
        // A gift's icons are raised by 25 to make room for their counts; a single tool shows its
        // count in the label instead.
        Centered(icon, {80, 80}, {x, pack.Tool == ToolType::None ? 25.0f : 0.0f});
        if (pack.Tool == ToolType::None)
            Plain(row, "x" + std::to_string(entry.Value), 34, kInk, {95, 50}, {x, -50});
        x += 95;
    }
    // A gift leaves Text_Value unset, so Reflash does not write a count over its name.
    if (pack.Tool == ToolType::None) {
        Term(row, pack.Term, 42, kInk, {300, 80}, {100, 0});
    } else {
        engine::Text* label = Term(row, ToolTypeName(pack.Tool), 50, kInk, {420, 100}, {-50, 0});
        item->Text_Value = label;
    }
    engine::Ref<UShopToolItem> ref(item);
    GameObject* buy = Button(row, "BtnBuy", "", {240, 120}, {370, 0}, kBrand, [ref] {
        if (ref) ref->OnClickBuy();
    });
    item->BtnBuy = buy->GetComponent<engine::Button>();
    GameObject* coin = BuildRewardIcon(buy, static_cast<int>(K::Diamond), 60);
    Centered(coin, {60, 60}, {-70, 0});
    coin->GetComponent<engine::Image>()->raycastTarget = false;
    engine::Text* price =
        Plain(buy, std::to_string(pack.Price), 46, engine::Color::white(), {130, 100}, {35, 0});
    price->raycastTarget = false;
    item->Text_Price = price;
}

GameObject* BuildShop(GameObject* parent) {
    GameObject* o = engine::CreateStretchedUIObject("ShopPanel", parent);
    o->AddComponent<engine::Image>()->SetColor(kPaper);
    auto* panel = o->AddComponent<UShopPanel>();
    engine::Ref<UShopPanel> ref(panel);

    GameObject* frame = engine::CreateUIObject("ShopFrame", o);
    // 1920 - 150 - 150 gives 1620, a height that holds until SetUp measures the real page.
    panel->ShopFrame = TopStretch(frame, 1920 - kTitleBar - kHudBar);
    frame->AddComponent<engine::RectMask2D>();
    // Fully transparent, but it gives the frame a surface for drags that start between rows.
    frame->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    GameObject* content = engine::CreateUIObject("VerticalLayout", frame);
    auto* contentRt = TopStretch(content, 0);
    auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
    // The bottom padding starts at 0; SetUp works it out once the rows have been laid out.
    layout->SetPadding({40, 40, 30, 0});
    layout->SetSpacing(24);
    layout->childControlWidth = true;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = true;
    layout->childForceExpandHeight = false;
    content->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = frame->AddComponent<engine::ScrollRect>();
    scroll->content = contentRt;
    scroll->horizontal = false;
    panel->VerticalLayout = layout;
    panel->Scroll = scroll;
    for (const ShopSection& section : kSections) {
        GameObject* title = Row(content, "Title", kTitleRow);
        Term(title, section.Term, 50, kBrand, {900, kTitleRow}, {0, -10});
        // GotoTag looks titles up by this tag, and SetUp uses the same list to tell titles from
        // pack rows.
        panel->ListShopTitle.push_back({section.Tag, engine::RectOf(title)});
        for (const ShopPack& pack : section.Packs) PackRow(content, pack);
    }

    // Over the list, so rows scroll under it.
    GameObject* top = engine::CreateUIObject("TopFrame", o);
    panel->TopFrame = TopStretch(top, kTitleBar + kHudBar);
    top->AddComponent<engine::Image>()->SetColor(kBrand);
    GameObject* titleRow = engine::CreateUIObject("TitleRow", top);
    auto* titleRt = engine::RectOf(titleRow);
    // The title row and the HUD row are anchored to the bar's bottom edge. When SetUp makes the
    // bar taller for a notch, the extra height opens above them and both move down, clear of the
    // notch.
    titleRt->SetAnchors({0, 0}, {1, 0});
    titleRt->SetPivot({0.5f, 0});
    titleRt->SetSizeDelta({0, kTitleBar});
    titleRt->SetAnchoredPosition({0, kHudBar});
    Term(titleRow, "tab_shop", 60, engine::Color::white(), {700, 100});
    GameObject* back =
        Button(titleRow, "BtnClosed", "", {140, 140}, {-450, 0}, {0, 0, 0, 0}, [ref] {
            if (ref) ref->OnClickClosed();
        });
    Plain(back, "<", 80, engine::Color::white(), {140, 140})->raycastTarget = false;
    GameObject* hudRoot = engine::CreateUIObject("HUDRoot", top);
    auto* hudRt = engine::RectOf(hudRoot);
    hudRt->SetAnchors({0, 0}, {1, 0});
    hudRt->SetPivot({0.5f, 0});
    hudRt->SetSizeDelta({0, kHudBar});
    // Rows pass this HUD on to the reward tip when a pack is bought.
    panel->HUD = BuildHUD(hudRoot);
    return o;
}

}  // namespace

const std::vector<ShopSection>& ShopSections() {
    return kSections;
}

void RegisterShopTemplate() {
    engine::Templates::Get().Register("Prefabs/UI/Panel/ShopPanel", BuildShop);
}
