/*
 * Builds the painting screen's tool row, its toggle, the guides and the two tool overlays, and
 * connects them to the controller. The order matters: the buttons come first, then the toggle and
 * the guides that refer to them, and a final Reflash once the guides can say which buttons may
 * show. The overlays are added last, under a holder that stays off until it is needed. Listeners
 * hold Refs and test them before use, so a tap after the target is gone does nothing.
 */
#include "screens/painting/ToolsTemplate.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/CircleImage.h"
#include "framework/FontManager.h"
#include "framework/Localization.h"
#include "painting/CWSVGManager.h"
#include "painting/TKDrawLine.h"
#include "painting/ToolPanel.h"
#include "screens/painting/DropperPanel.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/ToolBtn.h"
#include "screens/painting/ToolGuide.h"
#include "services/CWAdsMediation.h"

using engine::GameObject;

namespace {

const engine::Color kBar{0.15f, 0.27f, 0.55f, 1};
const engine::Color kGold{0.98f, 0.76f, 0.18f, 1};
constexpr float kToolBarHeight = 170;

using engine::PlaceAt;

void TermLabel(GameObject* parent, const std::string& term, int size) {
    GameObject* label = engine::CreateStretchedUIObject("Label", parent);
    // The label takes no touches, so a tap on the text reaches the button beneath. Its text starts
    // empty and comes from the term.
    engine::AddLabel(label, "", size)->raycastTarget = false;
    AddTermText(label)->SetTerm(term);
}

// An overlay of `tool`: the dimming background, the picture frame the controller lays over
// the picture once the zoom has fitted it, and the bottom bar with a back button.
ToolPanel* BuildOverlay(GameObject* holder, Calderwyn::CWSVGManager* manager, ToolType tool,
                        const char* name) {
    GameObject* o = engine::CreateStretchedUIObject(name, holder);
    auto* panel = o->AddComponent<ToolPanel>();
    panel->Tool = tool;
    // Takes every touch off the picture while the overlay is open.
    GameObject* bg = engine::CreateStretchedUIObject("BgImage", o);
    // The dimming is a child of its own, created before the frame and the bar so that both lie
    // over it.
    auto* dim = bg->AddComponent<engine::Image>();
    dim->SetColor({0, 0, 0, 0.4f});
    panel->BgImage = dim;
    GameObject* zoom = engine::CreateUIObject("PaintZoom", o);
    zoom->AddComponent<engine::Image>()->SetRendererAlpha(0);
    panel->PaintZoom = zoom;

    GameObject* bar = engine::CreateUIObject("ToolHUD", o);
    bar->layer = "Ignore";
    auto* barRt = engine::RectOf(bar);
    // Anchored to both bottom corners, the bar takes the parent's full width from a width delta of
    // 0; the pivot at its lower edge makes it grow upwards.
    barRt->SetAnchors({0, 0}, {1, 0});
    barRt->SetPivot({0.5f, 0});
    barRt->SetSizeDelta({0, kToolBarHeight});
    bar->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0.92f});
    panel->ToolHUD = barRt;
    GameObject* back = engine::CreateUIObject("Back", bar);
    back->layer = "Ignore";
    auto* backRt = engine::RectOf(back);
    backRt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    backRt->SetSizeDelta({320, 120});
    back->AddComponent<engine::Image>()->SetColor(kBar);
    engine::Ref<Calderwyn::CWSVGManager> managerRef(manager);
    back->AddComponent<engine::Button>()->onClick.AddListener([managerRef] {
        if (managerRef) managerRef->OnClickHideToolPanel();
    });
    TermLabel(back, "btn_back", 52);
    manager->ListToolPanel.push_back(panel);
    return panel;
}

void BuildDropperOverlay(GameObject* holder, Calderwyn::CWSVGManager* manager) {
    ToolPanel* panel = BuildOverlay(holder, manager, ToolType::Dropper, "DropperPanel");
    GameObject* zoom = panel->PaintZoom.Get();
    auto* dropper = zoom->AddComponent<DropperPanel>();
    // The path follows the object names given in BuildOverlay: the button sits inside the bar
    // here, so renaming either object breaks the lookup.
    dropper->BtnBack = panel->gameObject()->Find("ToolHUD/Back")->GetComponent<engine::Button>();
    GameObject* icon = engine::CreateUIObject("Dropper", panel->gameObject());
    PlaceAt(icon, {0.5f, 0.5f}, {120, 120}, {0, 0});
    auto* image = icon->AddComponent<CircleImage>();
    // The icon lies over the frame, so it must let touches through to the DropperPanel there; the
    // mark and the finger ring do the same.
    image->raycastTarget = false;
    GameObject* mark = engine::CreateStretchedUIObject("Mark", icon);
    auto* inner = mark->AddComponent<CircleImage>();
    inner->SetColor(kGold);
    inner->raycastTarget = false;
    // Insets of 20 on each side leave a gold disc of 80 inside the icon of 120, so the outer
    // circle shows as a rim 20 wide.
    engine::RectOf(mark)->SetOffsetMin({20, 20});
    engine::RectOf(mark)->SetOffsetMax({-20, -20});
    dropper->Dropper = image;
    GameObject* finger = engine::CreateUIObject("FingerAnimation", zoom);
    PlaceAt(finger, {0.5f, 0.5f}, {140, 140}, {0, 0});
    auto* ring = finger->AddComponent<CircleImage>();
    // Drawn as an outline 10 thick, which leaves the picture visible inside the ring.
    ring->fill = false;
    ring->thickness = 10;
    ring->raycastTarget = false;
    dropper->FingerAnimation = finger;
}

void BuildBrushOverlay(GameObject* holder, Calderwyn::CWSVGManager* manager) {
    ToolPanel* panel = BuildOverlay(holder, manager, ToolType::Brush, "BrushPanel");
    GameObject* o = panel->gameObject();
    GameObject* ink = engine::CreateUIObject("Ink", o);
    PlaceAt(ink, {0.5f, 1}, {600, 40}, {0, -60});
    ink->AddComponent<engine::Image>()->SetColor({1, 1, 1, 0.35f});
    GameObject* left = engine::CreateStretchedUIObject("InkLeft", ink);
    auto* progress = left->AddComponent<engine::Image>();
    // A horizontal fill lets the bar shorten by its fill amount without being resized; TKDrawLine
    // receives this image as its ImageProgress.
    progress->SetColor(kBar);
    progress->raycastTarget = false;
    progress->SetType(engine::Image::Type::Filled);
    progress->SetFillMethod(engine::Image::FillMethod::Horizontal);

    auto* line = panel->PaintZoom->AddComponent<Calderwyn::TKDrawLine>();
    line->ImageProgress = progress;
    line->BtnBack = o->Find("ToolHUD/Back")->GetComponent<engine::Button>();
}

}  // namespace

void BuildToolOverlays(GameObject* panel, Calderwyn::CWSVGManager* manager, float paletteHeight) {
    engine::Ref<Calderwyn::CWSVGManager> managerRef(manager);
    struct Entry {
        ToolType tool;
        const char* name;
        const char* term;
        void (Calderwyn::CWSVGManager::*click)();
    };
    const Entry tools[] = {
        {ToolType::Hint, "Hint", "tool_hint", &Calderwyn::CWSVGManager::FindColor},
        {ToolType::Bucket, "Bucket", "tool_bucket", &Calderwyn::CWSVGManager::FillCurrentColor},
        {ToolType::Dropper, "Area", "tool_dropper", &Calderwyn::CWSVGManager::OnClickDropper},
        {ToolType::Brush, "Brush", "tool_brush", &Calderwyn::CWSVGManager::OnClickBrush}};
    const float width = 210, gap = 14;
    float right = -20;
    std::vector<engine::Ref<ToolBtn>> buttons;
    // Walks the table backwards from the right edge, in steps of 224: the buttons' right edges are
    // at -20, -244, -468 and -692, and `right` ends at -916, where the toggle goes.
    for (auto it = std::rbegin(tools); it != std::rend(tools); ++it) {
        GameObject* button = engine::CreateUIObject(std::string("Btn") + it->name, panel);
        PlaceAt(button, {1, 0}, {width, 110}, {right, paletteHeight + 20});
        right -= width + gap;
        button->AddComponent<engine::Image>()->SetColor(kBar);
        // A copy, since the table is gone when the listener runs.
        auto click = it->click;
        auto* control = button->AddComponent<engine::Button>();
        control->onClick.AddListener([managerRef, click] {
            if (auto* m = managerRef.Get()) (m->*click)();
        });
        GameObject* name = engine::CreateUIObject("Name", button);
        // The name gets 140 of the button's 210 units, which leaves the right end to the badge.
        PlaceAt(name, {0, 0.5f}, {width - 70, 110}, {8, 0});
        TermLabel(name, it->term, 40);
        GameObject* count = engine::CreateUIObject("TextValue", button);
        // A circle is drawn round its pivot: the badge's is its centre, on the top-right corner
        // and inside the gap to the next button.
        PlaceAt(count, {1, 1}, {64, 64}, {-26, -6})->SetPivot({0.5f, 0.5f});
        // Centred 26 in from the right edge with a radius of 32, the badge reaches 6 past the
        // button, less than the gap of 14.
        count->AddComponent<CircleImage>()->SetColor(kGold);
        auto* btn = button->AddComponent<ToolBtn>();
        // Listens from its creation, also while the screen has not been shown yet.
        btn->Awake();
        btn->tool = it->tool;
        btn->Btn = control;
        btn->TextValue =
            engine::AddLabel(engine::CreateStretchedUIObject("Text", count), "0", 36, kBar);
        GameObject* frame = engine::CreateStretchedUIObject("GuideFrame", button);
        // The frame reaches 10 past the button on each side, 230 by 130 around 210 by 110, so that
        // its edge shows as a highlight.
        engine::RectOf(frame)->SetOffsetMin({-10, -10});
        engine::RectOf(frame)->SetOffsetMax({10, 10});
        auto* ring = frame->AddComponent<engine::Image>();
        ring->SetColor({1, 0.9f, 0.3f, 0.55f});
        ring->raycastTarget = false;
        // First among the children, so the name and the badge are drawn over it.
        frame->SetAsFirstSibling();
        frame->SetActive(false);
        // Inserting at the front undoes the backward walk: the list ends up as hint, bucket, area
        // fill, brush. The guides below pick their buttons by these positions.
        buttons.insert(buttons.begin(), engine::Ref<ToolBtn>(btn));
    }
    // The toggle at the row's left end.
    GameObject* toggle = engine::CreateUIObject("BtnToolSwitch", panel);
    PlaceAt(toggle, {1, 0}, {90, 90}, {right, paletteHeight + 30});
    auto* toggleImage = toggle->AddComponent<engine::Image>();
    toggleImage->SetColor(kGold);
    // No sprites are set, so a tap leaves the image as it is and the turn of the toggle, with its
    // arrow, marks the state.
    auto* sw = toggle->AddComponent<ToolBtnSwitch>();
    sw->ListBtn = buttons;
    sw->BtnImage = toggleImage;
    GameObject* arrow = engine::CreateUIObject("Arrow", toggle);
    PlaceAt(arrow, {0.5f, 0.5f}, {50, 14}, {0, 0});
    arrow->AddComponent<engine::Image>()->SetColor(kBar);
    engine::Ref<ToolBtnSwitch> swRef(sw);
    toggle->AddComponent<engine::Button>()->onClick.AddListener([swRef] {
        if (swRef) swRef->OnClick();
    });

    // The guides: the hint after 20 s without a fill, the bucket for a colour of 30 regions,
    // the brush for a picture of 400 regions, the area fill from the fifth opened picture.
    // On an object of its own, made active once its list is set: the guides run each time the
    // screen shows.
    GameObject* guideObject = engine::CreateUIObject("ToolGuide", panel);
    guideObject->SetActive(false);
    auto* guide = guideObject->AddComponent<ToolGuide>();
    // ToolGuide keeps the toggle hidden until the listed guides are complete, so the row cannot be
    // folded away while tools are still being introduced.
    guide->BtnSwitch = toggle;
    const std::pair<EToolGuideTrigger, int> guides[] = {{EToolGuideTrigger::Touch_TimeOut, 20},
                                                        {EToolGuideTrigger::Color_Block_Sum, 30},
                                                        {EToolGuideTrigger::Pic_Click_Count, 5},
                                                        {EToolGuideTrigger::Total_Block_Sum, 400}};
    // Three lists share one index: entry 2 joins Pic_Click_Count with 5, "guide_dropper" and the
    // area-fill button. The ids are what gets stored, so renaming one would make progress saved
    // under the old id stop counting.
    const char* ids[] = {"guide_hint", "guide_bucket", "guide_dropper", "guide_brush"};
    for (size_t i = 0; i < 4; ++i) {
        ToolGuideData g;
        g.ID = ids[i];
        g.Trigger = guides[i].first;
        g.Value = guides[i].second;
        g.Tool = buttons[i];  // hint, bucket, area fill, brush
        // The highlight is found by its object name, so it must match the one given above.
        if (ToolBtn* b = g.Tool.Get()) g.GuideFrame = b->gameObject()->Find("GuideFrame");
        guide->ListData.push_back(g);
    }
    guideObject->SetActive(true);
    // The guides have just set the buttons by their own progress alone. Reflash adds the
    // tutorial's rule for the brush and the area fill, and replaces the placeholder "0" with the
    // real counts.
    for (auto& b : buttons)
        if (b) b->Reflash();

    GameObject* holder = engine::CreateStretchedUIObject("UseToolPanel", panel);
    holder->AddComponent<UseToolPanel>();
    BuildDropperOverlay(holder, manager);
    BuildBrushOverlay(holder, manager);
    manager->UseToolPanel = holder;
    holder->SetActive(false);
    // The overlays' bars clear the safe area and the banner.
    ToolPanel::BottomInset = [] {
        // Evaluated on each call, so a banner that appears or changes height later is taken into
        // account. A missing safe-area function counts as 0.
        float bottom = GamePanel::SafeAreaBottomHeight ? GamePanel::SafeAreaBottomHeight() : 0;
        // The banner's height is in screen pixels and is converted before it is added: a safe area
        // of 40 and a banner that converts to 150 give 190. Without the converter the banner is
        // left out rather than added in the wrong unit.
        if (CWAdsMediation* ads = CWAdsMediation::ShareInstance.Get();
            ads && GamePanel::ScreenPiexlToCanvasPiexl)
            bottom += GamePanel::ScreenPiexlToCanvasPiexl(ads->GetBannerHeight());
        return bottom;
    };
}
