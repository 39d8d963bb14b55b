/*
 * Passes the cells' spinner and video requests to the hooks, with a plain fallback for each one
 * unset. A null spinner object ends Play and Stop before either path.
 */
#include "screens/home/GraphCellHooks.h"

#include "engine/log/Log.h"
#include "services/CWAdsMediation.h"

void GraphCellHooks::Play(engine::GameObject* wait, engine::GameObject* image) {
    if (!wait) return;
    if (PlayWait) {
        PlayWait(wait, image);
        return;
    }
    wait->SetActive(true);
    if (image) image->SetActive(true);
}

void GraphCellHooks::Stop(engine::GameObject* wait, engine::GameObject* image) {
    if (!wait) return;
    if (StopWait) {
        StopWait(wait, image);
        return;
    }
    wait->SetActive(false);
    if (image) image->SetActive(false);
}

void GraphCellHooks::ShowRewardVideo(IR_CALLBACK_RewardVideo callback, const std::string& scene,
                                     const std::string& reward) {
    // The hook comes first, then the ads service. With neither, the callback never runs, so the
    // caller gets no failure result.
    if (RewardVideo) {
        RewardVideo(std::move(callback), scene, reward);
    } else if (auto* ads = CWAdsMediation::ShareInstance.Get()) {
        ads->ShowRewardVideo(std::move(callback), scene, reward);
    } else {
        engine::Log::Warning("GraphCell: no ads service for " + scene);
    }
}
