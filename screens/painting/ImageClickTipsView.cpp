/*
 * Builds the sheet for a tapped picture: a dimmed full-size backdrop and a white frame with four
 * stacked buttons. BuildImageClickTips creates the tree and sends the taps to the panel component,
 * which also keeps the frame and two of the buttons. The callbacks hold a reference that they test
 * first, so a tap arriving after the panel is gone does nothing. The tree is returned hidden, and
 * showing it is left to other code.
 */
#include "screens/painting/ImageClickTipsView.h"

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "framework/FontManager.h"
#include "framework/Localization.h"

using engine::GameObject;

namespace {

const engine::Color kBrand{38 / 255.0f, 70 / 255.0f, 140 / 255.0f, 1};
const engine::Color kGrey{0.55f, 0.55f, 0.58f, 1};
const engine::Color kRed{0.85f, 0.3f, 0.3f, 1};

GameObject* SheetButton(GameObject* parent, const std::string& name, const std::string& term,
                        engine::Color color, std::function<void()> onClick) {
    GameObject* b = engine::CreateUIObject(name, parent);
    // The frame's layout group sets the width. The height is given a second time below as the
    // preferred height, because a group that controls its children's height goes by that.
    engine::RectOf(b)->SetSizeDelta({0, 120});
    auto* element = b->AddComponent<engine::LayoutElement>();
    element->SetPreferredHeight(120);
    b->AddComponent<engine::Image>()->SetColor(color);
    b->AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
    GameObject* label = engine::CreateStretchedUIObject("Text", b);
    engine::AddLabel(label, "", 52, engine::Color::white());
    AddTermText(label)->SetTerm(term);
    return b;
}

}  // namespace

UImageClickTipsPanel* BuildImageClickTips(GameObject* parent) {
    GameObject* o = engine::CreateStretchedUIObject("ImageClickTipsPanel", parent);
    o->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.45f});
    auto* tips = o->AddComponent<UImageClickTipsPanel>();
    engine::Ref<UImageClickTipsPanel> ref(tips);
    o->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->OnCancel();
    });

    GameObject* frame = engine::CreateUIObject("FrameRect", o);
    auto* rt = engine::RectOf(frame);
    // Anchored to the parent's bottom edge with the pivot on its own top edge, the frame hangs
    // just below the parent until something moves it up.
    rt->SetAnchors({0, 0}, {1, 0});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, 300});
    frame->AddComponent<engine::Image>()->SetColor(engine::Color::white());
    auto* layout = frame->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetPadding({60, 60, 40, 40});
    layout->SetSpacing(24);
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    layout->childForceExpandWidth = true;
    layout->childForceExpandHeight = false;
    // The fitter replaces the starting height of 300 with the content's: four buttons of 120 and
    // three gaps of 24 make 552, plus the padding.
    frame->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    tips->FrameRect = rt;
    tips->BtnContinue = SheetButton(frame, "BtnContinue", "btn_continue", kBrand, [ref] {
        if (ref) ref->OnClickContinue();
    });
    tips->BtnShare = SheetButton(frame, "BtnShare", "btn_share", kBrand, [ref] {
        if (ref) ref->OnClickShare();
    });
    SheetButton(frame, "BtnReplay", "btn_restart", kGrey, [ref] {
        if (ref) ref->OnClickReplay();
    });
    SheetButton(frame, "BtnDelete", "btn_delete", kRed, [ref] {
        if (ref) ref->OnClickDelete();
    });
    o->SetActive(false);
    return tips;
}
