/*
 * Builds the theme advert's object tree in code and registers the builder under the path
 * ContinuePopupManager loads. The builder wires the parts into ThemePopUpPanel, which does all the
 * showing, loading and closing. Click handlers hold a Ref to the panel and test it before use.
 */
#include "screens/home/popup/PopUpTemplates.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Templates.h"
#include "screens/home/HomeLook.h"
#include "screens/home/popup/ContinuePopupManager.h"
#include "screens/home/popup/ThemePopUpPanel.h"
#include "screens/home/theme/ThemeItem.h"
#include "screens/widgets/WidgetLook.h"

using engine::GameObject;

namespace {

GameObject* BuildThemePopUp(GameObject* parent) {
    GameObject* o = engine::CreateStretchedUIObject("ThemePopUpPanel", parent);
    auto* bg = o->AddComponent<engine::Image>();
    // Starts clear; the panel's own fade darkens it.
    bg->SetColor({0, 0, 0, 0});
    // The dim keeps taps off the home screen under it.
    o->AddComponent<engine::Button>();
    auto* panel = o->AddComponent<ThemePopUpPanel>();
    engine::Ref<ThemePopUpPanel> ref(panel);
    panel->BgImage = bg;

    GameObject* picture = engine::CreateUIObject("ThemeImage", o);
    widget_look::Centered(picture, {900, 1400}, {0, 20});
    auto* image = picture->AddComponent<engine::Image>();
    // Clear until a picture has loaded, so no blank white rectangle shows.
    image->SetColor({1, 1, 1, 0});
    image->SetPreserveAspect(true);
    picture->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->OnClickTheme();
    });
    panel->ThemeImage = image;
    GameObject* card = engine::CreateUIObject("Item", o);
    widget_look::Centered(card, {900, 1400}, {0, 20});
    panel->Item = card->AddComponent<ThemeItem>();
    // Stays hidden: this ThemeItem only carries the theme's data to OpenThemePage when the picture
    // is tapped.
    card->SetActive(false);

    GameObject* wait = home_look::SpinnerObject(o, 160);
    panel->Wait = wait;
    // The spinner's first child is the part handed over as the loading image, so this depends on
    // how SpinnerObject orders its children.
    panel->LoadingImage = wait->Child(0);

    widget_look::Term(o, "pp_theme_tap", 46, engine::Color::white(), {900, 90}, {0, -790});
    GameObject* close =
        widget_look::Button(o, "BtnClosed", "", {120, 120}, {440, 800}, {1, 1, 1, 0.25f}, [ref] {
            if (ref) ref->ClosedPanel();
        });
    // The label sits on top of the button, so it must not catch taps itself.
    widget_look::Plain(close, "X", 60, engine::Color::white(), {120, 120})->raycastTarget = false;
    // Handed out inactive; whoever shows the panel activates it.
    o->SetActive(false);
    return o;
}

}  // namespace

void RegisterPopUpTemplates() {
    engine::Templates::Get().Register(ContinuePopupManager::kThemePopUpPath, BuildThemePopUp);
}
