/*
 * Builds the small UI pieces that panels and bars are assembled from. Plain and Box each create an
 * object under the given parent and place it through Centered; Term and Button build on those two
 * by adding a language term or a click listener. No state is kept here, so the caller holds on to
 * whatever is returned.
 */
#include "screens/widgets/WidgetLook.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/FontManager.h"
#include "framework/Localization.h"

namespace widget_look {

engine::RectTransform* Centered(engine::GameObject* o, engine::Vector2 size, engine::Vector2 at) {
    auto* rt = engine::RectOf(o);
    // With both anchors on one point the size delta is the object's full size. On stretched
    // anchors the same numbers would be added to the parent's size instead.
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

engine::Text* Plain(engine::GameObject* parent, const std::string& text, int size,
                    engine::Color color, engine::Vector2 box, engine::Vector2 at) {
    engine::GameObject* o = engine::CreateUIObject("Text", parent);
    Centered(o, box, at);
    engine::Text* label = engine::AddLabel(o, text, size, color);
    // The language's own font (Chinese needs its glyphs).
    o->AddComponent<FontLocalize>();
    return label;
}

engine::Text* Term(engine::GameObject* parent, const std::string& term, int size,
                   engine::Color color, engine::Vector2 box, engine::Vector2 at) {
    // The text starts empty because the wording comes from the term set on Localize below.
    engine::Text* text = Plain(parent, "", size, color, box, at);
    text->gameObject()->SetName(term);
    text->gameObject()->AddComponent<Localize>()->SetTerm(term);
    return text;
}

engine::GameObject* Button(engine::GameObject* parent, const std::string& name,
                           const std::string& term, engine::Vector2 size, engine::Vector2 at,
                           engine::Color color, std::function<void()> onClick) {
    engine::GameObject* b = Box(parent, name, size, at, color);
    b->AddComponent<engine::Button>()->onClick.AddListener(std::move(onClick));
    // The label's box is the whole button; an empty term leaves the button without a label.
    if (!term.empty()) Term(b, term, 48, engine::Color::white(), size);
    return b;
}

engine::GameObject* Box(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                        engine::Vector2 at, engine::Color color) {
    engine::GameObject* o = engine::CreateUIObject(name, parent);
    Centered(o, size, at);
    o->AddComponent<engine::Image>()->SetColor(color);
    return o;
}

}  // namespace widget_look
