/*
 * Creates recurring pieces of the home screen's object trees: coloured boxes, labels bound to a
 * language term, spinners and a two-state switch put together from the other helpers. Boxes and
 * spinner images ignore raycasts, so a piece that must take taps has them turned on again, as the
 * switch does for its track.
 */
#include "screens/home/HomeLook.h"

#include "framework/Localization.h"
#include "framework/USwitchButton.h"

namespace home_look {

engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                        engine::Vector2 size, engine::Vector2 at, engine::Color color) {
    engine::GameObject* o = engine::CreateUIObject(name, parent);
    engine::PlaceAt(o, anchor, size, at);
    auto* image = o->AddComponent<engine::Image>();
    image->SetColor(color);
    image->raycastTarget = false;
    return o;
}

engine::Text* TermLabel(engine::GameObject* parent, const std::string& term, int fontSize,
                        engine::Color color, const std::string& name) {
    engine::GameObject* o = engine::CreateStretchedUIObject(name, parent);
    engine::Text* text = engine::AddLabel(o, "", fontSize, color);
    // The label starts empty and a Localize component receives the term. Without a term no
    // component is added, so the caller's own text has nothing competing with it.
    if (!term.empty()) o->AddComponent<Localize>()->SetTerm(term);
    return text;
}

engine::GameObject* SpinnerObject(engine::GameObject* parent, float side) {
    engine::GameObject* o = engine::CreateUIObject("Wait", parent);
    engine::PlaceAt(o, {0.5f, 0.5f}, {side, side});
    engine::GameObject* imageObject = engine::CreateUIObject("LoadingImage", o);
    engine::PlaceAt(imageObject, {0.5f, 0.5f}, {side, side});
    auto* image = imageObject->AddComponent<engine::Image>();
    image->raycastTarget = false;
    image->SetPreserveAspect(true);
    // Callers get the outer object, so activating it brings up the image child as well.
    o->SetActive(false);
    return o;
}

USwitchButton* CaptionSwitch(engine::GameObject* top, const std::string& offTerm,
                             const std::string& onTerm, engine::Text** offOut,
                             engine::Text** onOut) {
    const engine::Color knobColor{0.12f, 0.22f, 0.45f, 1};
    engine::GameObject* track =
        Box("SwitchButton", top, {0.5f, 0}, {520, 92}, {0, 26}, engine::Color::white());
    // The track takes the taps for the whole switch; the knob and both captions have raycasts off
    // so that they don't intercept them.
    track->GetComponent<engine::Image>()->raycastTarget = true;
    engine::GameObject* knob = Box("Knob", track, {0.5f, 0.5f}, {252, 80}, {}, knobColor);
    auto* sw = track->AddComponent<USwitchButton>();
    sw->ImageFrame = track->GetComponent<engine::Image>();
    sw->ImageButton = knob->GetComponent<engine::Image>();
    // Both states share their colours, so the track stays white and the knob dark whichever state
    // is set.
    sw->OnFrameColor = sw->OffFrameColor = engine::Color::white();
    sw->OnButtonColor = sw->OffButtonColor = knobColor;
    engine::GameObject* off = engine::CreateUIObject("TextLock", track);
    // Place puts the pivot at the anchor too, so it is centred again afterwards. Caption centres
    // then fall at 130 and 390 of the 520 wide track, and each 260 wide caption covers exactly one
    // half.
    Place(off, {0.25f, 0.5f}, {260, 92})->SetPivot({0.5f, 0.5f});
    *offOut = TermLabel(off, offTerm, 40, engine::Color::white());
    engine::GameObject* on = engine::CreateUIObject("TextUnLock", track);
    Place(on, {0.75f, 0.5f}, {260, 92})->SetPivot({0.5f, 0.5f});
    *onOut = TermLabel(on, onTerm, 40, engine::Color::black());
    (*offOut)->raycastTarget = false;
    (*onOut)->raycastTarget = false;
    return sw;
}

}  // namespace home_look
