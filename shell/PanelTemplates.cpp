/*
 * Registers the functions that build panels in code under prefab-style paths, and offers a spinner
 * builder that other code can use too. The loading overlay is put together from a black backdrop,
 * a spinner and a localised label, and its ULoadingGraph component is given the last two. Widgets,
 * the tip panel and the theme panel are registered through functions of their own.
 */
#include "shell/PanelTemplates.h"

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"
#include "engine/ui/Text.h"
#include "framework/FontManager.h"
#include "framework/Localization.h"
#include "screens/home/HomePanels.h"
#include "screens/home/theme/OneThemePanelTemplate.h"
#include "screens/painting/TipPanelTemplate.h"
#include "screens/widgets/WidgetTemplates.h"
#include "shell/GraphCardTemplate.h"
#include "shell/LoadingAnimation.h"
#include "shell/ScreenLayout.h"
#include "shell/TipSounds.h"
#include "shell/UIManager.h"

using engine::GameObject;

namespace {

const std::string kPanels = "Prefabs/UI/Panel/";

using shell_layout::Centered;

engine::Text* Label(GameObject* parent, const std::string& s, int size, engine::Color c,
                    engine::Vector2 box, engine::Vector2 at) {
    GameObject* o = engine::CreateUIObject("Text", parent);
    Centered(o, box, at);
    return engine::AddLabel(o, s, size, c);
}

GameObject* BuildLoadingGraph(GameObject* parent) {
    GameObject* o = engine::CreateStretchedUIObject("Loadding_GraphPanel", parent);
    o->AddComponent<engine::Image>()->SetColor(engine::Color::black());
    auto* overlay = o->AddComponent<ULoadingGraph>();
    overlay->Wait = MakeSpinner(o, 180)->gameObject();
    // With a centred pivot the label spans -125 to -215, clear of the 180-unit spinner, which ends
    // at -90. The text starts empty because the term added below names it.
    overlay->text = Label(o, "", 52, engine::Color::white(), {900, 90}, {0, -170});
    AddTermText(overlay->text->gameObject())->SetTerm("loading_picture");
    return o;
}

}  // namespace

// The LoadingAnimation sits on the square holder, not on the image, so switching the returned
// component's object on or off takes the image with it.
LoadingAnimation* MakeSpinner(GameObject* parent, float side) {
    GameObject* o = engine::CreateUIObject("Wait", parent);
    Centered(o, {side, side});
    GameObject* imageObject = engine::CreateStretchedUIObject("LoadingImage", o);
    auto* image = imageObject->AddComponent<engine::Image>();
    image->raycastTarget = false;
    image->SetPreserveAspect(true);
    auto* spinner = o->AddComponent<LoadingAnimation>();
    spinner->LoadingImage = image;
    o->SetActive(false);  // until it plays
    return spinner;
}

// The key is the prefix plus the panel's name, as in "Prefabs/UI/Panel/OneGraphPanel". The
// spelling is part of the key, so "Loadding" has to stay the same here and where the panel is
// opened.
void RegisterPanelTemplates() {
    auto& templates = engine::Templates::Get();
    templates.Register(kPanels + "OneGraphPanel", BuildGraphCard);
    templates.Register(kPanels + "Loadding_GraphPanel", BuildLoadingGraph);
    RegisterWidgetTemplates();
    RegisterTipPanelTemplate(&PlaceTipSounds);
    OneThemePanelTemplate::Register();
}
