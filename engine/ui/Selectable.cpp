/*
 * Reduces pointer flags, the interactable flag and the canvas groups' permission to one selection
 * state and a tint. The handlers only record flags; state and colour are worked out on each call,
 * so no change has to be pushed to them.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool v) {
    interactable_ = v;
}

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() &&
           CanvasGroup::GroupsAllowInteraction(gameObject());
}

// The order of the tests sets the priority: a control both pressed and hovered reports Pressed,
// and one that cannot be used reports Disabled whatever its flags.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pressed_) return SelectionState::Pressed;
    if (hovered_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::currentTint() const {
    if (transition != Transition::ColorTint) return Color::white();
    Color c = colors.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Normal:
            c = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            c = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = colors.pressedColor;
            break;
        case SelectionState::Selected:
            c = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            c = colors.disabledColor;
            break;
    }
    return c * colors.colorMultiplier;
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left && IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData& e) {
    // Interactability is not checked, so a control switched off during a press still drops its
    // pressed flag.
    if (e.button == PointerEventData::InputButton::Left) pressed_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
}

void Selectable::OnDisable() {
    // Clears both flags so that neither outlives the disabling.
    pressed_ = false;
    hovered_ = false;
}

}  // namespace engine
