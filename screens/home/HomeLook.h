#pragma once
// The colours and placement helpers of the home screen's object trees.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class USwitchButton;

namespace home_look {

inline const engine::Color kBrand{38 / 255.0f, 70 / 255.0f, 140 / 255.0f, 1};
inline const engine::Color kPaper{0.95f, 0.94f, 0.91f, 1};
inline const engine::Color kInk{0.2f, 0.2f, 0.25f, 1};
inline const engine::Color kGrey{0.55f, 0.55f, 0.58f, 1};
inline const engine::Color kBadgeRed{0.9f, 0.25f, 0.25f, 1};
inline const engine::Color kGold{0.98f, 0.7f, 0.15f, 1};
inline const engine::Color kGreen{0.2f, 0.7f, 0.4f, 1};

// Anchors and pivot both at `anchor` of the parent, with this size and offset.
inline engine::RectTransform* Place(engine::GameObject* o, engine::Vector2 anchor,
                                    engine::Vector2 size, engine::Vector2 at = {}) {
    return engine::PlaceAt(o, anchor, size, at);
}
engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                        engine::Vector2 size, engine::Vector2 at, engine::Color color);
// A label showing a term of the language tables (empty term: a plain label).
engine::Text* TermLabel(engine::GameObject* parent, const std::string& term, int fontSize,
                        engine::Color color, const std::string& name = "Text");
// A spinner object "Wait" with its image "LoadingImage"; hidden until it plays.
engine::GameObject* SpinnerObject(engine::GameObject* parent, float side);
// The two-state switch of a title bar: a white track at the bar's bottom, a knob and the two
// states' captions over it (off on the left, on on the right).
USwitchButton* CaptionSwitch(engine::GameObject* top, const std::string& offTerm,
                             const std::string& onTerm, engine::Text** offOut,
                             engine::Text** onOut);

}  // namespace home_look
