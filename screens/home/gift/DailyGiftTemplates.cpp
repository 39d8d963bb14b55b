/*
 * Builds the daily gift panel and its day cells in code and registers both builders as templates.
 * BuildPanel makes three bands: a top one with the close button and track switch, a middle one
 * with a cell area per track, and a bottom one with today's card and its claim buttons.
 * BuildDayLook is shared by cells and card, so both offer UDailyReward the same parts. The panel
 * gets the cell template's name and CellPosition rather than finished cells.
 */
#include "screens/home/gift/DailyGiftTemplates.h"

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Templates.h"
#include "framework/BtnAnimations.h"
#include "screens/home/gift/UDailyGiftPanel.h"
#include "screens/widgets/WidgetLook.h"

using engine::GameObject;
using namespace widget_look;

namespace DailyGiftTemplates {
namespace {

// These sizes fix the cell area in BuildPanel: five columns take 5 * 184 + 4 * 12 = 968 and three
// rows take 3 * 240 + 2 * 14 = 748. Change them together with that {968, 748}.
constexpr engine::Vector2 kCellSize{184, 240};
constexpr int kColumns = 5;
constexpr float kSpaceX = 12, kSpaceY = 14;
const std::string kGotMaterial = "DailyGift/Got";

const engine::Color kToday{0.96f, 0.72f, 0.18f, 1};
const engine::Color kNextDay{0.55f, 0.6f, 0.7f, 1};

// A flat picture per reward kind: any amount of the kind takes it.
std::vector<RewardSprite> RewardSprites() {
    // Built on the first call and kept, so all cells and cards share one texture and sprite per
    // kind; callers get a copy of the list.
    static std::vector<RewardSprite> sprites;
    if (!sprites.empty()) return sprites;
    const std::pair<Enum_HolidayItemsType, engine::Color> kinds[] = {
        {Enum_HolidayItemsType::Diamond, {0.25f, 0.6f, 0.95f, 1}},
        {Enum_HolidayItemsType::Hint, {0.98f, 0.82f, 0.2f, 1}},
        {Enum_HolidayItemsType::Bucket, {0.3f, 0.75f, 0.4f, 1}},
        {Enum_HolidayItemsType::Dropper, {0.6f, 0.4f, 0.85f, 1}},
        {Enum_HolidayItemsType::Brush, {0.95f, 0.5f, 0.3f, 1}}};
    for (const auto& [kind, colour] : kinds) {
        const std::string name = "gift_" + HolidayItemsTypeName(kind);
        auto texture = engine::Texture2D::Create(2, 2, engine::TextureFormat::RGBA32, name);
        texture->SetPixels(std::vector<engine::Color>(4, colour));
        texture->Apply();
        // 1 << 30 is 1,073,741,824, a bound far above ordinary reward amounts, which is what lets
        // one picture serve the whole kind.
        sprites.push_back(
            {kind, 1 << 30, engine::Sprite::Create(name, texture, {0, 0, 2, 2}, {1, 1})});
    }
    return sprites;
}

// A positive inset shrinks the image on all four sides and a negative one lets it stick out. In a
// 184 by 240 cell, 6 gives 172 by 228 and -8 gives 200 by 256.
engine::Image* Fill(GameObject* parent, const std::string& name, float inset,
                    engine::Color colour) {
    GameObject* o = engine::CreateStretchedUIObject(name, parent);
    auto* rt = engine::RectOf(o);
    rt->SetOffsetMin({inset, inset});
    rt->SetOffsetMax({-inset, -inset});
    auto* image = o->AddComponent<engine::Image>();
    image->SetColor(colour);
    image->raycastTarget = false;
    return image;
}

// The look of a day under `parent` (a cell, or the today card's enlarged copy).
void BuildDayLook(GameObject* parent, UDailyReward* r) {
    // The backs for all day states are created together, four of them at the same inset of 6, and
    // handed to r as references.
    r->Round_Today = Fill(parent, "Round_Today", -8, engine::Color::white())->gameObject();
    r->Image_Back = Fill(parent, "Image_Back", 0, engine::Color::white());
    r->Back_Day = Fill(parent, "Back_Day", 6, kNextDay)->gameObject();
    r->Back_Today = Fill(parent, "Back_Today", 6, kToday)->gameObject();
    r->Back_Nextday = Fill(parent, "Back_Nextday", 6, kNextDay)->gameObject();
    GameObject* got = Fill(parent, "Back_Got", 6, kNextDay)->gameObject();
    r->Back_Got = got;
    r->Text_Day = Plain(parent, "", 30, engine::Color::white(), {170, 44}, {0, 92});
    // The circle, frame and picture share the centre {0, 6}; their sizes of 112, 96 and 78 leave
    // rims of 8 and 9 around the inner ones.
    r->Image_Circle = Box(parent, "Image_Circle", {112, 112}, {0, 6}, engine::Color::white())
                          ->GetComponent<engine::Image>();
    r->Image_RewardFrame =
        Box(parent, "Image_RewardFrame", {96, 96}, {0, 6}, engine::Color::white())
            ->GetComponent<engine::Image>();
    r->Image_Reward = Box(parent, "Image_Reward", {78, 78}, {0, 6}, engine::Color::white())
                          ->GetComponent<engine::Image>();
    r->Text_Reward = Plain(parent, "", 36, engine::Color::white(), {170, 50}, {0, -88});
    // The claimed mark lies over the picture.
    r->Text_Got = Term(got, "gift_claimed", 30, kInk, {170, 44}, {0, 6});
    // The look is passive: without this the pictures would catch taps meant for what lies behind
    // them.
    for (auto* image : {r->Image_Circle.Get(), r->Image_RewardFrame.Get(), r->Image_Reward.Get()})
        image->raycastTarget = false;
    // Both tracks name the same material, which BuildPanel registers under this key.
    r->Material_Ordinary = r->Material_Premuim = kGotMaterial;
    r->ListSprite = RewardSprites();
}

GameObject* BuildCell(GameObject* parent) {
    GameObject* o = engine::CreateUIObject("DailyRewardItem", parent);
    Centered(o, kCellSize);
    auto* r = o->AddComponent<UDailyReward>();
    BuildDayLook(o, r);
    return o;
}

// Fills rows from left to right, with the middle of three rows at height 0. Cell 0 lands at (-392,
// 254), cell 7 (column 2, row 1) at (0, 0) and cell 14 at (392, -254). An index of 15 or more
// falls below the 748 high area.
engine::Vector2 CellPosition(int i) {
    const int col = i % kColumns, row = i / kColumns;
    const float width = kColumns * kCellSize.x + (kColumns - 1) * kSpaceX;
    return {-width / 2 + kCellSize.x / 2 + col * (kCellSize.x + kSpaceX),
            -row * (kCellSize.y + kSpaceY) + kCellSize.y + kSpaceY};
}

// Makes a strip as wide as its parent with a fixed height, hung by its top edge. It sets no
// vertical offset, so stacking the bands is left to the holder of the returned rect.
engine::RectTransform* Band(GameObject* parent, const std::string& name, float height,
                            engine::Image** image) {
    GameObject* o = engine::CreateUIObject(name, parent);
    auto* rt = engine::RectOf(o);
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, height});
    *image = o->AddComponent<engine::Image>();
    (*image)->raycastTarget = true;  // the panel takes every tap
    return rt;
}

GameObject* BuildPanel(GameObject* parent) {
    // Registers the material once, so a second panel finds and reuses it. Saturation 0 turns
    // whatever it draws grey.
    if (!engine::MaterialLibrary::Find(kGotMaterial)) {
        auto grey = engine::Material::Create("Hidden/ColorAdjust", kGotMaterial);
        grey->SetFloat("_Saturation", 0);
        engine::MaterialLibrary::Register(kGotMaterial, grey);
    }
    GameObject* o = engine::CreateStretchedUIObject("DailyGiftPanel", parent);
    auto* panel = o->AddComponent<UDailyGiftPanel>();
    engine::Ref<UDailyGiftPanel> ref(panel);
    panel->CellTemplate = kCell;
    panel->CellPosition = CellPosition;
    // Each entry follows DailyColor's field order: Type, DownColor, MiddleColor, CircleColor,
    // TextColor. Reordering that struct would swap these colours without a compile error.
    panel->ListColor = {{DailyGiftType::Ordinary,
                         {0.96f, 0.52f, 0.32f, 1},
                         {1, 0.93f, 0.86f, 1},
                         {1, 0.8f, 0.62f, 1},
                         {0.45f, 0.22f, 0.1f, 1}},
                        {DailyGiftType::Premuim,
                         {0.36f, 0.3f, 0.66f, 1},
                         {0.9f, 0.88f, 0.98f, 1},
                         {0.72f, 0.66f, 0.95f, 1},
                         {0.2f, 0.16f, 0.45f, 1}}};

    engine::Image *top = nullptr, *middle = nullptr, *bottom = nullptr;
    panel->TopFrame = Band(o, "TopFrame", 300, &top);
    panel->MiddleFrame = Band(o, "MiddleFrame", 800, &middle);
    panel->BottomFrame = Band(o, "BottomFrame", 620, &bottom);
    panel->Image_FrameTop = top;
    panel->Image_FrameMiddle = middle;
    panel->Image_FrameBottom = bottom;

    GameObject* topObject = top->gameObject();
    // The callback holds a Ref and tests it, so a tap that arrives after the panel is gone does
    // nothing.
    Button(topObject, "BtnClosed", "btn_close", {220, 90}, {-390, 70}, kInk, [ref] {
        if (ref) ref->OnClickClosed();
    });
    GameObject* track = Box(topObject, "SwitchButton", {760, 110}, {0, -60}, kInk);
    // Half as wide as the 760 track, so it covers one label at a time. At -184 its left edge is at
    // -374, 6 inside the track's edge at -380.
    GameObject* knob = Box(track, "Knob", {380, 100}, {-184, 0}, kGold);
    // Knob and labels ignore taps so that the whole track, which carries the USwitchButton,
    // receives them.
    knob->GetComponent<engine::Image>()->raycastTarget = false;
    auto* sw = track->AddComponent<USwitchButton>();
    sw->ImageFrame = track->GetComponent<engine::Image>();
    sw->ImageButton = knob->GetComponent<engine::Image>();
    // The frame looks the same in both positions; only the knob changes. Its two colours repeat
    // the DownColor values of ListColor, Premuim for on and Ordinary for off, and need to change
    // with them.
    sw->OnFrameColor = sw->OffFrameColor = {1, 1, 1, 0.9f};
    sw->OnButtonColor = {0.36f, 0.3f, 0.66f, 1};
    sw->OffButtonColor = {0.96f, 0.52f, 0.32f, 1};
    panel->SwitchButton = sw;
    panel->Text_Ordinary =
        Term(track, "gift_title", 40, engine::Color::white(), {370, 100}, {-190, 0});
    panel->Text_Premuim =
        Term(track, "gift_premium", 40, engine::Color::black(), {370, 100}, {190, 0});
    panel->Text_Ordinary->raycastTarget = panel->Text_Premuim->raycastTarget = false;

    GameObject* middleObject = middle->gameObject();
    // Both tracks get an area of the same size in the same place, so they overlap if shown
    // together.
    for (auto* context : {&panel->Ordinary_Context, &panel->Premuim_Context}) {
        GameObject* c = engine::CreateUIObject(
            context == &panel->Ordinary_Context ? "Ordinary_Context" : "Premuim_Context",
            middleObject);
        Centered(c, {968, 748});
        *context = c;
    }

    GameObject* bottomObject = bottom->gameObject();
    GameObject* line = Box(bottomObject, "Image_SeperateLine", {0, 8}, {}, kInk);
    auto* lineRt = engine::RectOf(line);
    // Replaces the anchoring Box gave it: the line now spans the band's top edge, and a width
    // delta of 0 means exactly the band's width.
    lineRt->SetAnchors({0, 1}, {1, 1});
    lineRt->SetPivot({0.5f, 1});
    lineRt->SetAnchoredPosition({0, 0});
    lineRt->SetSizeDelta({0, 8});
    panel->Image_SeperateLine = line->GetComponent<engine::Image>();
    panel->TomorrowTips = Term(bottomObject, "gift_tomorrow", 56, kInk, {900, 120})->gameObject();

    GameObject* card = engine::CreateUIObject("TodayReward", bottomObject);
    Centered(card, {900, 700});
    auto* today = card->AddComponent<UDailyReward>();
    engine::Ref<UDailyReward> todayRef(today);
    panel->TodayReward = today;
    GameObject* look = engine::CreateUIObject("Look", card);
    Centered(look, kCellSize, {0, 110});
    // Only the look is scaled, to about 258 by 336, which is why it is a child of its own: the
    // buttons on the card keep their size.
    engine::RectOf(look)->SetLocalScale({1.4f, 1.4f, 1});
    BuildDayLook(look, today);
    // One handler serves the three plain claim buttons; each gets its own copy, with its own Ref
    // to the card.
    auto claim = [todayRef] {
        if (todayRef) todayRef->OnClickGetGift();
    };
    // Its two buttons occupy the same rectangle and run the same claim; the panel keeps a
    // reference to each so they can be switched separately.
    GameObject* noAds = engine::CreateStretchedUIObject("O_NoAds", card);
    panel->O_NoAds = noAds;
    panel->BtnGetGiftO =
        Button(noAds, "BtnGetGiftO", "btn_claim", {520, 120}, {0, -200}, kBrand, claim);
    panel->BtnGetGiftP =
        Button(noAds, "BtnGetGiftP", "btn_claim", {520, 120}, {0, -200}, kBrand, claim);
    GameObject* withAds = engine::CreateStretchedUIObject("O_WithAds", card);
    panel->O_WithAds = withAds;
    panel->BtnDoubleAds = Button(withAds, "BtnDoubleAds", "btn_claim_double", {520, 120}, {0, -190},
                                 kBrand, [todayRef] {
                                     if (todayRef) todayRef->OnClickAdsDoubleGetGift();
                                 });
    panel->BtnDoubleAds->AddComponent<BtnAdsHint>();  // an ad offer pulses
    // Without the video the gift is still there, one time.
    Button(withAds, "BtnGetGift", "btn_claim", {340, 84}, {0, -300}, kGrey, claim);
    return o;
}

}  // namespace

// Has to run before the panel is instantiated. Both names are needed, because the panel refers to
// its cells by the kCell name alone.
void Register() {
    auto& templates = engine::Templates::Get();
    templates.Register(kPanel, BuildPanel);
    templates.Register(kCell, BuildCell);
}

}  // namespace DailyGiftTemplates
