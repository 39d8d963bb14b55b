/*
 * Builds the painting screen's HUD in code under a GamePanel's object and stores the pieces in the
 * panel's references, which the panel's own methods then work on. BuildGamePanelHud is the entry
 * and fixes the order: picture area, bottom block, top block, then the two sliding frames. The
 * order matters because later steps use what earlier ones leave behind. The token and offer frames
 * hang from panel->Target, and the offer looks its tool buttons up under the bottom block. Frames
 * that appear on demand are built inactive.
 */
#include "screens/painting/GamePanelTemplate.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/FontManager.h"
#include "framework/Localization.h"
#include "painting/CWSVGManager.h"
#include "painting/ScorllZoom.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/ToolsTemplate.h"
#include "screens/painting/UBtnScroll.h"

using engine::GameObject;
using engine::RectTransform;

namespace {

// Sizes the bar and also insets the picture area's top edge, so the two stay flush when it
// changes.
constexpr float kTopBarHeight = 160;
constexpr float kPaletteHeight = kHudPaletteHeight;
constexpr float kToolRowHeight = 150;  // the tool buttons above the palette
const engine::Color kBar{0.15f, 0.27f, 0.55f, 1};
const engine::Color kPaper{0.97f, 0.97f, 0.95f, 1};
const engine::Color kGold{0.98f, 0.76f, 0.18f, 1};

// Pins both anchors to one point, which makes `size` the rectangle's actual size whatever the
// parent measures; `at` is the pivot's offset from that point.
RectTransform* Place(GameObject* o, engine::Vector2 anchor, engine::Vector2 pivot,
                     engine::Vector2 size, engine::Vector2 at) {
    auto* rt = engine::RectOf(o);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

// A label showing `term` of the language tables.
engine::Text* TermLabel(GameObject* parent, const std::string& term, int size,
                        engine::Color color = engine::Color::white()) {
    GameObject* o = engine::CreateStretchedUIObject("Label", parent);
    engine::Text* text = engine::AddLabel(o, "", size, color);
    // The label is created empty; its words come from the term component, not from a string passed
    // here.
    AddTermText(o)->SetTerm(term);
    return text;
}

// A button of the top bar at its left (`side` 0) or right (`side` 1) end, showing `term`.
template <class F>
void BarButton(const std::string& name, GameObject* bar, float side, float width,
               const std::string& term, int fontSize, F onClick) {
    GameObject* b = engine::CreateUIObject(name, bar);
    b->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0.18f});
    b->AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
    auto* rt = engine::RectOf(b);
    // The anchors span the bar's height, so the -40 below is taken off it: 160 - 40 = 120 high,
    // centred with 20 free above and below.
    rt->SetAnchors({side, 0}, {side, 1});
    rt->SetPivot({side, 0.5f});
    rt->SetSizeDelta({width, -40});
    // The pivot sits on the same side as the anchor, so the offset must point inwards: +20 from
    // the left end, -20 from the right.
    rt->SetAnchoredPosition({side > 0 ? -20.0f : 20.0f, 0});
    TermLabel(b, term, fontSize);
}

void BuildTopBlock(GamePanel* panel) {
    GameObject* root = panel->gameObject();
    // The click handlers capture this Ref instead of the raw pointer and test it at each click, so
    // an empty Ref turns the click into a no-op.
    engine::Ref<GamePanel> ref(panel);
    auto* top = engine::RectOf(engine::CreateUIObject("Target", root));
    top->SetAnchors({0, 1}, {1, 1});
    top->SetPivot({0.5f, 1});
    top->SetSizeDelta({0, kTopBarHeight});
    top->SetAnchoredPosition({0, 0});
    top->gameObject()->AddComponent<engine::Image>()->SetColor(kBar);
    panel->Target = top;

    BarButton("Back", top->gameObject(), 0, 240, "btn_back", 52, [ref] {
        if (ref) ref->OnClickBack();
    });
    BarButton("BtnDownload", top->gameObject(), 1, 260, "btn_download", 44, [ref] {
        if (ref) ref->OnClickDownLoad();
    });
    // The in-painting settings, beside back, when the HUD has them.
    if (GamePanel::BuildSettingPanel) {
        // The hook is only tested here, not called. The gear shows whatever SettingPanel holds at
        // click time and does nothing while that is empty.
        GameObject* gear = engine::CreateUIObject("BtnSetting", top->gameObject());
        gear->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0.18f});
        gear->AddComponent<engine::Button>()->onClick.AddListener([ref] {
            if (ref) ref->OnClickSetting();
        });
        auto* rt = engine::RectOf(gear);
        rt->SetAnchors({0, 0}, {0, 1});
        rt->SetPivot({0, 0.5f});
        rt->SetSizeDelta({110, -40});
        // Back covers 20 to 260 from the left, so 275 leaves a gap of 15 beside it; a wider back
        // button needs this moved too.
        rt->SetAnchoredPosition({275, 0});
        // The glyph takes no raycasts, so a tap on it lands on the gear's own image.
        engine::AddLabel(engine::CreateStretchedUIObject("Icon", gear), "⚙", 64,
                         engine::Color::white())
            ->raycastTarget = false;
    }

    auto* progress = engine::RectOf(engine::CreateUIObject("Progress", top->gameObject()));
    progress->SetAnchors({0.5f, 0}, {0.5f, 1});
    progress->SetPivot({0.5f, 0.5f});
    progress->SetSizeDelta({300, 0});
    progress->SetAnchoredPosition({0, 0});
    panel->Progress = engine::AddLabel(progress->gameObject(), "0%", 60, engine::Color::white());
}

// The token frame hangs under the top block's left end and slides in from the left edge.
void BuildTokenFrame(GamePanel* panel) {
    GameObject* frame = engine::CreateUIObject("TokenRewardFrame", panel->Target->gameObject());
    // The pivot is the middle of the top edge, so x 10 puts the 300 wide frame from -140 to 160,
    // with its top 20 below the bar.
    auto* rt = Place(frame, {0, 0}, {0.5f, 1}, {300, 110}, {10, -20});
    frame->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0.94f});
    GameObject* coin = engine::CreateUIObject("Token", frame);
    Place(coin, {0, 0.5f}, {0, 0.5f}, {70, 70}, {20, 0});
    coin->AddComponent<engine::Image>()->SetColor(kGold);
    GameObject* balance = engine::CreateUIObject("TextTokenReward", frame);
    Place(balance, {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 80}, {40, 0});
    panel->TextTokenReward = engine::AddLabel(balance, "0", 56, kBar);
    GameObject* add = engine::CreateUIObject("TextTokenAdd", frame);
    Place(add, {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 80}, {40, 30});
    panel->ListTokenAddText.emplace_back(engine::AddLabel(add, "", 56, kGold));
    add->SetActive(false);
    panel->TokenRewardFrame = rt;
    frame->SetActive(false);
}

// The tool offer: a frame under the top block that slides in from the left edge, one picture
// per offer kind inside it, and the seconds tab that drops out below it.
void BuildOfferFrame(GamePanel* panel, GameObject* tools) {
    engine::Ref<GamePanel> ref(panel);
    GameObject* holder = engine::CreateUIObject("DoubleAdsRoot", panel->Target->gameObject());
    // A zero-sized holder gives the frame a fixed origin at the screen's left edge, 160 below the
    // bar.
    Place(holder, {0, 0}, {0, 1}, {0, 0}, {0, -160});
    GameObject* frame = engine::CreateUIObject("DoubleADsRewardRoot", holder);
    // With the pivot on its right edge, x 0 leaves the frame wholly off screen, from -260 to 0; x
    // 260 would show all of it.
    auto* rt = Place(frame, {0, 1}, {1, 1}, {260, 240}, {0, 0});
    panel->DoubleADsRewardRoot = rt;

    // The tab first: the frame draws over it until it has dropped out.
    GameObject* tab = engine::CreateUIObject("DoubleAdsCountDownFrame", frame);
    // At y 80 the 80 high tab lies exactly behind the frame's lowest 80 units; at y 0 it hangs
    // fully below.
    panel->DoubleAdsCountDownFrame = Place(tab, {0.5f, 0}, {0.5f, 1}, {140, 80}, {0, 80});
    tab->AddComponent<engine::Image>()->SetColor(kGold);
    panel->DoubleAdsCountDown =
        engine::AddLabel(engine::CreateStretchedUIObject("Text", tab), "", 48, kBar);

    GameObject* face = engine::CreateStretchedUIObject("Face", frame);
    face->AddComponent<engine::Image>()->SetColor(kBar);
    // One button serves all the kinds, and the handler is not told which picture is showing.
    face->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->OnClickAdsGetHint();
    });
    struct Kind {
        E_AdsGetRewardType type;
        const char* term;
        const char* button;
    };
    const Kind kinds[] = {{E_AdsGetRewardType::ToolHint, "tool_hint", "BtnHint"},
                          {E_AdsGetRewardType::ToolFillColor, "tool_bucket", "BtnBucket"},
                          {E_AdsGetRewardType::ToolDropper, "tool_dropper", "BtnArea"},
                          {E_AdsGetRewardType::ToolBrush, "tool_brush", "BtnBrush"}};
    for (const Kind& k : kinds) {
        GameObject* root = engine::CreateUIObject(std::string("Frame_") + k.term, face);
        // The kinds are stacked on the same spot, so only one root should be active at a time.
        Place(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {220, 200}, {0, 0});
        GameObject* name = engine::CreateUIObject("Name", root);
        Place(name, {0.5f, 1}, {0.5f, 1}, {220, 90}, {0, -10});
        TermLabel(name, k.term, 46);
        GameObject* free = engine::CreateUIObject("Free", root);
        Place(free, {0.5f, 0}, {0.5f, 0}, {200, 80}, {0, 14});
        free->AddComponent<engine::Image>()->SetColor(kGold);
        TermLabel(free, "btn_free", 44, kBar);
        root->SetActive(false);
        DoubleAdsRewardConfigure row;
        row.RewardType = k.type;
        row.FrameRoot = root;
        // Without a matching button the row is still added, with ToolObject and NumberFrame empty.
        // NumberFrame is the button's own rectangle, so scaling it scales the whole button.
        if (GameObject* button = tools->Find(k.button)) {
            row.ToolObject = button;
            row.NumberFrame = engine::RectOf(button);
        }
        panel->ListDoubleAdsRewardConfigure.push_back(row);
    }
    frame->SetActive(false);
}

}  // namespace

// Both pointers must be non-null. Call it once per panel: each call creates new objects and
// appends four more offer rows.
void BuildGamePanelHud(GamePanel* panel, Calderwyn::CWSVGManager* manager) {
    GameObject* root = panel->gameObject();
    panel->Manager = manager;
    if (!root->GetComponent<engine::Image>()) root->AddComponent<engine::Image>()->SetColor(kPaper);

    // The picture's area between the blocks holds the canvas zoom view (or, without one, the
    // controller's object); the view fits the picture and turns taps into fills.
    auto* area = engine::RectOf(engine::CreateUIObject("PaintArea", root));
    area->SetAnchors({0, 0}, {1, 1});
    // Only the palette is left out, not the tool row, so the picture runs on beneath the tool
    // buttons.
    area->SetOffsetMin({0, kPaletteHeight});
    area->SetOffsetMax({0, -kTopBarHeight});
    // First sibling, so the rest of the HUD draws over the picture.
    area->gameObject()->SetSiblingIndex(0);
    GameObject* picture =
        manager->ScorllZoom ? manager->ScorllZoom->gameObject() : manager->gameObject();
    picture->SetParent(area->gameObject());
    auto* pictureRt = engine::RectOf(picture);
    // Set after the reparenting, since anchors and offsets are relative to the new parent.
    pictureRt->SetAnchors({0, 0}, {1, 1});
    pictureRt->SetOffsetMin({0, 0});
    pictureRt->SetOffsetMax({0, 0});

    // The bottom block: the palette bar with the tool buttons over its right end.
    auto* bottom = engine::RectOf(engine::CreateUIObject("HudBottomFrameRegion", root));
    bottom->SetAnchors({0, 0}, {1, 0});
    bottom->SetPivot({0.5f, 0});
    bottom->SetSizeDelta({0, kPaletteHeight + kToolRowHeight});
    bottom->SetAnchoredPosition({0, 0});
    panel->HudBottomFrameRegion = bottom;
    panel->btnScroll = UBtnScroll::Build(bottom->gameObject(), kPaletteHeight);
    BuildToolOverlays(root, manager, kPaletteHeight);
    // The buttons are found by name under the root and moved into the bottom block, which must
    // happen before BuildOfferFrame searches there. A missing one is skipped.
    for (const char* name : {"BtnHint", "BtnBucket", "BtnArea", "BtnBrush"})
        if (GameObject* button = root->Find(name)) button->SetParent(bottom->gameObject());

    BuildTopBlock(panel);
    BuildTokenFrame(panel);
    BuildOfferFrame(panel, bottom->gameObject());
    // The tool overlays lie over everything else of the HUD.
    if (GameObject* overlays = root->Find("UseToolPanel")) overlays->SetAsLastSibling();
    // Showing the screen makes the bar's pool; the panel was shown before the bar existed.
    if (root->activeInHierarchy()) panel->btnScroll->Init(20);
}
