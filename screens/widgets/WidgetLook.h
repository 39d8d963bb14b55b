#pragma once
// The plain look the dialogs' templates share: a brand colour, centred placement, texts that
// carry a language term, and flat buttons.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace widget_look {

inline const engine::Color kBrand{38 / 255.0f, 70 / 255.0f, 140 / 255.0f, 1};
inline const engine::Color kInk{0.2f, 0.2f, 0.25f, 1};
inline const engine::Color kGrey{0.55f, 0.55f, 0.58f, 1};
inline const engine::Color kGold{0.96f, 0.72f, 0.18f, 1};

// Anchors `o` at its parent's centre with the given size, `at` away from the centre.
engine::RectTransform* Centered(engine::GameObject* o, engine::Vector2 size,
                                engine::Vector2 at = {});
// A text showing `term` in the current language (switched again with the language).
engine::Text* Term(engine::GameObject* parent, const std::string& term, int size,
                   engine::Color color, engine::Vector2 box, engine::Vector2 at = {});
// A text with a value the code writes.
engine::Text* Plain(engine::GameObject* parent, const std::string& text, int size,
                    engine::Color color, engine::Vector2 box, engine::Vector2 at = {});
// A flat button with a term on it.
engine::GameObject* Button(engine::GameObject* parent, const std::string& name,
                           const std::string& term, engine::Vector2 size, engine::Vector2 at,
                           engine::Color color, std::function<void()> onClick);
// A plain coloured rectangle.
engine::GameObject* Box(engine::GameObject* parent, const std::string& name, engine::Vector2 size,
                        engine::Vector2 at, engine::Color color);

}  // namespace widget_look
