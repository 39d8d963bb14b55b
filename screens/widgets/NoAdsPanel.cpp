/*
 * Closing either message hides it at once and then destroys its object, so a copy isn't reused.
 */
#include "screens/widgets/NoAdsPanel.h"

#include "engine/core/GameObject.h"

void NoAdsPanel::OnShowPanel() {
    gameObject()->SetActive(true);
}

void NoAdsPanel::OnClickClosed() {
    gameObject()->SetActive(false);
    engine::Destroy(gameObject());
}

void NoNetwork::OnClickClosed() {
    gameObject()->SetActive(false);
    engine::Destroy(gameObject());
}
