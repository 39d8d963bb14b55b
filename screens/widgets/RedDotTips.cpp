/*
 * Keeps badge dots in step with the news flags that the data layer reports. Install routes each
 * report into ReflashRedDot, which stores the flag in ListRecord and then switches the registered
 * dots that list that kind. A dot registers itself in Awake, reads the stored flags in Start and
 * leaves the registry in OnDestroy, so reports made before it existed still count.
 */
#include "screens/widgets/RedDotTips.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

bool RedDotTips::IsContainRedTips(ERedTips eRedTips) const {
    return std::find(ListTips.begin(), ListTips.end(), eRedTips) != ListTips.end();
}

void RedDotTips::Awake() {
    RedDotTipsManager::AddRedDotTips(this);
}

void RedDotTips::Start() {
    // A dot with no lit kind goes inactive here but stays registered, so a later report can still
    // switch it on.
    gameObject()->SetActive(RedDotTipsManager::ShowRedDot(*this));
    engine::RectTransform* rt = engine::RectOf(gameObject());
    auto sequence = engine::Sequence::Create();
    // The relative moves of +10 and -10 cancel out, so each 0.6 s loop ends where it began and the
    // dot doesn't drift.
    sequence->Append(engine::UITweens::AnchorPosY(rt, kBobHeight, kBobSeconds)
                         ->SetRelative()
                         ->SetEase(engine::Ease::InOutSine));
    sequence->Append(engine::UITweens::AnchorPosY(rt, -kBobHeight, kBobSeconds)
                         ->SetRelative()
                         ->SetEase(engine::Ease::InOutSine));
    sequence->SetLoops(-1);
    sequence->SetTarget(this);
    bob_ = sequence;
}

void RedDotTips::OnDestroy() {
    RedDotTipsManager::RemoveRedDotTips(this);
}

void RedDotTipsManager::Install() {
    DataManager::RedDotSink = [](int target, bool flag) {
        ReflashRedDot(static_cast<ERedTips>(target), flag);
    };
}

void RedDotTipsManager::AddRedDotTips(RedDotTips* redDotTips) {
    if (!redDotTips) return;
    for (const auto& dot : ListRedDotTips)
        if (dot.Get() == redDotTips) return;
    ListRedDotTips.emplace_back(redDotTips);
}

void RedDotTipsManager::RemoveRedDotTips(RedDotTips* redDotTips) {
    // Entries whose dot is already gone are dropped in the same pass.
    std::erase_if(ListRedDotTips, [redDotTips](const engine::Ref<RedDotTips>& dot) {
        return !dot || dot.Get() == redDotTips;
    });
}

bool RedDotTipsManager::ShowRedDot(const RedDotTips& redDotTips) {
    // With Achievement off and ThemeNew on, a dot listing both shows; a kind with no record counts
    // as off.
    for (const auto& record : ListRecord)
        if (record.flag && redDotTips.IsContainRedTips(record.redTips)) return true;
    return false;
}

void RedDotTipsManager::ReflashRedDot(ERedTips target, bool flag) {
    bool found = false;
    for (auto& record : ListRecord)
        if (record.redTips == target) {
            record.flag = flag;
            found = true;
        }
    if (!found) ListRecord.push_back({target, flag});
    // A copy: a dot switched on may start and register nothing new, but stay safe.
    const auto dots = ListRedDotTips;
    for (const auto& dot : dots) {
        RedDotTips* d = dot.Get();
        // A dot shows while any of its kinds is on, not only the one reported.
        if (d && d->IsContainRedTips(target)) d->gameObject()->SetActive(ShowRedDot(*d));
    }
}

void RedDotTipsManager::Reset() {
    ListRedDotTips.clear();
    ListRecord.clear();
}
