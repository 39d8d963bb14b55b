/*
 * Switches a two-state control and keeps the toggles of a group exclusive. Clicks and setters meet
 * in Toggle::Set, which may refuse the change, tells the group, updates the graphic and then
 * invokes the listeners. The group holds weak references to its registered toggles; a toggle joins
 * when enabled and leaves when disabled, keeping its own state.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* g) {
    if (group_) group_->UnregisterToggle(this);
    group_ = g;
    // An inactive toggle is left out here and registers in OnEnable. One that joins while on
    // switches the group's other toggles off.
    if (g && IsActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::OnEnable() {
    if (group_) group_->RegisterToggle(this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (group_) group_->UnregisterToggle(this);
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    // The last toggle of a group that must keep one on stays on.
    if (!on && group_ && group_->IsActiveAndEnabled() && !group_->allowSwitchOff &&
        IsActiveAndEnabled()) {
        bool another = false;
        for (Toggle* t : group_->ActiveToggles()) another = another || t != this;
        if (!another) return;
    }
    // The state is stored before anyone is told, so listeners already see it. When B replaces A,
    // A's listeners hear false before B's hear true.
    isOn_ = on;
    if (on && group_ && group_->IsActiveAndEnabled() && IsActiveAndEnabled())
        group_->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.Get()) g->SetRendererAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

// Drops references to destroyed toggles and ignores duplicates, since both SetGroup and OnEnable
// may register the same toggle.
void ToggleGroup::RegisterToggle(Toggle* t) {
    std::erase_if(toggles_, [](auto& r) { return !r; });
    for (auto& r : toggles_)
        if (r.Get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase_if(toggles_, [t](auto& r) { return !r || r.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // Walks a copy because a listener may disable a toggle or change its group, which edits
    // toggles_.
    for (auto& r : std::vector<Ref<Toggle>>(toggles_)) {
        Toggle* t = r.Get();
        if (!t || t == toggle || !t->isOn_) continue;
        // Written directly rather than through Set, so the rule that keeps one toggle on is not
        // consulted.
        t->isOn_ = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (auto& r : toggles_)
        if (Toggle* t = r.Get(); t && t->isOn()) on.push_back(t);
    return on;
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    auto on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // Raised for the length of the loop, since Set would otherwise refuse to turn off the last
    // toggle. Listeners run while it is raised.
    allowSwitchOff = true;
    for (auto& r : std::vector<Ref<Toggle>>(toggles_))
        if (Toggle* t = r.Get()) t->Set(false, notify);
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff || AnyTogglesOn() || toggles_.empty()) return;
    // The first toggle in registration order is turned on, and its listeners are told.
    if (Toggle* t = toggles_.front().Get()) t->SetIsOn(true);
}

}  // namespace engine
