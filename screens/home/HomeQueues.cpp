/*
 * Steps through the home pop-up queue, scheduling at most one due entry per call, and resets the
 * counters kept in the settings.
 */
#include "screens/home/HomeQueues.h"

#include <algorithm>

#include "engine/storage/Settings.h"

void ContinuePopupManager::Clean() {
    Index = 0;
    if (auto* prefs = engine::Settings::Current()) prefs->SetInt(SaveKey, 0);
}

void ContinuePopupManager::ShowPopUp(float /*delay*/) {
    while (Index < int(Queue.size())) {
        // Index advances before the check, so an entry that is not due is passed over until Clean
        // starts the queue again.
        PopUp& next = Queue[Index++];
        if (next.Due && next.Due()) {
            // Copied so that the delayed call does not depend on the queue's element still being
            // there.
            auto show = next.Show;
            Invoke(
                [show] {
                    if (show) show();
                },
                1.0);
            return;
        }
    }
}

void ThemePopUpPanel::Clean() {
    // The counter's key contains the table version, so without a version source there is no key to
    // reset.
    if (!TableVersion) return;
    if (auto* prefs = engine::Settings::Current()) prefs->SetInt(CountKey(TableVersion()), 0);
}
