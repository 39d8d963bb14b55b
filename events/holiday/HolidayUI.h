#pragma once
// Small pieces that the event's templates and the showcase scene build their UI from, and the
// primary pointer's press that the tree and the gift box react to.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/FontManager.h"
#include "framework/Localization.h"

namespace HolidayUI {

// A centred child of `size` at `at` from its anchor.
inline engine::RectTransform* Box(engine::GameObject* parent, const std::string& name,
                                  engine::Vector2 anchor, engine::Vector2 size,
                                  engine::Vector2 at) {
    engine::RectTransform* rt = engine::RectOf(engine::CreateUIObject(name, parent));
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

// A label on `o` showing the language term (none: the caller sets its text).
inline engine::Text* Label(engine::GameObject* o, const std::string& term, int size,
                           engine::Color color = engine::Color::white()) {
    engine::Text* t = engine::AddLabel(o, "", size, color);
    o->AddComponent<FontLocalize>();
    if (!term.empty()) o->AddComponent<Localize>()->SetTerm(term);
    return t;
}

// Where the primary pointer (mouse button 0 or the first touch) went down in this frame.
inline bool PrimaryPress(engine::Vector2& at) {
    engine::Input& in = engine::Input::Get();
    if (in.GetMouseButtonDown(0)) {
        at = in.mousePosition();
        return true;
    }
    if (in.touchCount() > 0 && in.GetTouch(0).phase == engine::TouchPhase::Began) {
        at = in.GetTouch(0).position;
        return true;
    }
    return false;
}

}  // namespace HolidayUI
