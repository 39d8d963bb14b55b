/*
 * Does nothing without a rating service; the dialog is reached through a hook, and an unset hook
 * shows nothing.
 */
#include "screens/account/ReviewPrompt.h"

#include "screens/account/AccountHooks.h"
#include "services/IRate.h"

void AskForReviewAfterCompletion() {
    IRate* rate = IRate::SharedInstance();
    if (!rate) return;
    if (rate->NeedRate()) {
        rate->Rate();
    } else if (rate->NeedWriteReview()) {
        if (AccountHooks::ShowRateUsPanel) AccountHooks::ShowRateUsPanel();
    }
}
