#include "services/IRate.h"

#include <memory>

#include "data/DataManager.h"
#include "data/LocalStore.h"
#include "engine/log/Log.h"
#include "framework/UTextLink.h"
#include "sdk/StoreReview.h"
#include "services/TKAnalytics.h"

void IRate::Awake() {
    instance = this;
}

void IRate::Start() {
    flag_Rate = LocalStore::Prefs().GetInt(RateKey, 0);
}

void IRate::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

bool IRate::NeedRate() const {
    if (flag_Rate == 1) return false;
    return DataManager::GetCompleteGraphCount() >= CompleteGraphCountToRate;
}

void IRate::Rate() {
    // Counted as done from here, whatever the store's flow does.
    flag_Rate = 1;
    LocalStore::Prefs().SetInt(RateKey, 1);
    if (TKAnalytics* analytics = TKAnalytics::ShareInstance()) analytics->EventShowRate();
    GoogleReview();
}

void IRate::GoogleReview() {
    StartRoutine(Ie_Review());
}

engine::Routine IRate::Ie_Review() {
    // Shared with the callback: the routine may be gone when the answer comes.
    auto done = std::make_shared<bool>(false);
    sdk::StoreReview::Get().RequestReview([done] { *done = true; });
    // A named awaiter: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    engine::WaitAwaiter answered = engine::WaitUntil([done] { return *done; });
    co_await answered;
}

void IRate::CloseRate() {
    LocalStore::Prefs().SetInt(RateKey, 1);
    flag_Rate = 1;
}

bool IRate::NeedWriteReview() {
    if (LocalStore::Prefs().GetInt(WriteReviewKey, 0) == 1) return false;
    if (DataManager::GetCompleteGraphCount() < CompleteGraphCountToWriteReview) return false;
    // Asking spends the offer.
    LocalStore::Prefs().SetInt(WriteReviewKey, 1);
    return true;
}

void IRate::WriteReview() {
    if (StoreURL.empty()) {
        engine::Log::Warning("IRate: no store page is configured");
        return;
    }
    engine::Log::Info("IRate: opening the store page");
    if (OpenURL)
        OpenURL(StoreURL);
    else
        UTextLink::OpenLink(StoreURL);
}
