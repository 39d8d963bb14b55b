/*
 * Walks ListPopupOrder one entry at a time and opens the theme advert for each accepted entry.
 * ShowPopUp asks GetNextPopUp for an entry and schedules ShowTheme, which gives the panel a
 * closing callback that calls ShowPopUp again; that loop is the queue. Index holds the position in
 * the walk, and the day stamped in the settings keeps a new walk from starting twice on one day.
 * The panel is loaded once and then reused.
 */
#include "screens/home/popup/ContinuePopupManager.h"

#include "engine/log/Log.h"
#include "engine/storage/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"
#include "framework/TKDateTime.h"
#include "framework/TKHelper.h"
#include "screens/home/popup/ThemePopUpPanel.h"

void ContinuePopupManager::Start() {
    // An advert placed in the scene waits hidden for its turn.
    if (ThemePopUpPanel* placed = ThemePopUpManager.Get()) placed->gameObject()->SetActive(false);
}

void ContinuePopupManager::OnEnable() {
    if (!TestSwitch) return;
    Clean();
    ShowPopUp(1);
}

void ContinuePopupManager::OnDestroy() {
    // Clears the shared reference only if it still points here, so a newer manager that has
    // replaced this one keeps its place.
    if (ShareIntance == this) ShareIntance.Reset();
}

// With no settings or no stamp the value is 0, the same value Clean writes.
bool ContinuePopupManager::MoreOneDay() const {
    const engine::Settings* prefs = engine::Settings::Current();
    const int stored = prefs ? prefs->GetInt(SaveKey, 0) : 0;
    const TKDateTime saved = TKHelper::ConvertLongToDateTime(stored);
    const TKDateTime now = TKDateTime::Now();
    // Each part on its own: a clock set back to an earlier month with a later day still
    // counts as a new day.
    if (saved.Year() < now.Year() || saved.Month() < now.Month() || saved.Day() < now.Day())
        return true;
    engine::Log::Info("time less than a day");
    return false;
}

void ContinuePopupManager::SaveTime() {
    if (engine::Settings* prefs = engine::Settings::Current())
        prefs->SetInt(SaveKey, TKHelper::ConvertDateTimeToLong(TKDateTime::Now()));
}

void ContinuePopupManager::Clean() {
    // Both resets are needed: Index restarts the walk, and the cleared stamp gets it past the day
    // check made at index 0.
    Index = 0;
    if (engine::Settings* prefs = engine::Settings::Current()) prefs->SetInt(SaveKey, 0);
}

const PopUpData* ContinuePopupManager::GetNextPopUp() {
    while (true) {
        // The day is checked only at the start of a walk. SaveTime stamps today for the first
        // entry, so checking again at later entries would end every walk after one step.
        if (Index == 0 && !MoreOneDay()) return nullptr;
        if (Index < 0 || Index >= static_cast<int>(ListPopupOrder.size())) return nullptr;
        // Points into ListPopupOrder, so the list must not change while the caller uses the
        // result.
        const PopUpData* entry = &ListPopupOrder[Index];
        const bool accepted = entry->PopupType == ContinuePopupType::Theme &&
                              ThemePopUpPanel::CanShowThemePopUp(PopUpCount);
        SaveTime();
        ++Index;
        if (accepted) return entry;
    }
}

// The wait before showing is the fixed 1 second given to Invoke; delay does not alter it and only
// travels on to the next call.
void ContinuePopupManager::ShowPopUp(float delay) {
    const PopUpData* next = GetNextPopUp();
    if (!next) return;
    if (next->PopupType != ContinuePopupType::Theme) return;
    engine::Ref<ContinuePopupManager> self(this);
    Invoke(
        [self, delay] {
            if (self) self->ShowTheme(delay);
        },
        1.0);
}

void ContinuePopupManager::ShowTheme(float delay) {
    engine::Ref<ContinuePopupManager> self(this);
    auto chain = [self, delay] {
        if (self) self->ShowPopUp(delay);
    };
    if (ThemePopUpPanel* panel = ThemePopUpManager.Get()) {
        panel->ActionClosed = chain;
        panel->ShowNextTheme();
        return;
    }
    // One load at a time: a second request during the load is dropped, and both outcomes clear the
    // flag.
    if (loading_) return;
    loading_ = true;
    engine::Templates::Get().InstantiateAsync(
        kThemePopUpPath, Parent_PopUp.Get(),
        [self, chain](engine::GameObject* copy) {
            if (!self) return;
            self->loading_ = false;
            // First among its siblings, so it draws behind the parent's other children.
            copy->SetSiblingIndex(0);
            if (auto* rt = engine::RectOf(copy)) {
                rt->SetLocalScale({1, 1, 1});
                rt->SetOffsetMin({0, 0});
                rt->SetOffsetMax({0, 0});
            }
            copy->SetActive(true);
            self->ThemePopUpManager = copy->GetComponent<ThemePopUpPanel>();
            ThemePopUpPanel* panel = self->ThemePopUpManager.Get();
            if (!panel) {
                engine::Log::Error("ContinuePopupManager: the theme advert has no panel");
                return;
            }
            // Set before ShowNextTheme, which closes the panel at once when no theme is left; the
            // chain would stop there if the callback came later.
            panel->ActionClosed = chain;
            panel->ShowNextTheme();
        },
        [self] {
            // The chain ends here: no advert, no next pop-up.
            engine::Log::Error("ContinuePopupManager: the theme advert could not be loaded");
            if (self) self->loading_ = false;
        },
        LoadTimeout);
}
