#include "screens/home/HomeLook.h"

#include "framework/FontManager.h"
#include "framework/Localization.h"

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
    o->AddComponent<FontLocalize>();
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
    o->SetActive(false);
    return o;
}

}  // namespace home_look
