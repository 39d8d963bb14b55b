#include "screens/home/HomeQueues.h"

#include <algorithm>

#include "engine/storage/Settings.h"

void ContinuePopupManager::Clean() {
    Index = 0;
    if (auto* prefs = engine::Settings::Current()) prefs->SetInt(SaveKey, 0);
}

void ContinuePopupManager::ShowPopUp(float /*delay*/) {
    while (Index < int(Queue.size())) {
        PopUp& next = Queue[Index++];
        if (next.Due && next.Due()) {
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
    if (!TableVersion) return;
    if (auto* prefs = engine::Settings::Current()) prefs->SetInt(CountKey(TableVersion()), 0);
}

void RedDotTips::Awake() {
    RedDotTipsManager::ListRedDotTips.push_back(this);
}

void RedDotTips::OnDestroy() {
    auto& list = RedDotTipsManager::ListRedDotTips;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const engine::Ref<RedDotTips>& r) { return !r || r == this; }),
               list.end());
}

bool RedDotTips::Covers(ERedTips t) const {
    return std::find(Targets.begin(), Targets.end(), t) != Targets.end();
}

bool RedDotTipsManager::State(ERedTips target) {
    for (auto& r : ListRecord)
        if (r.Target == target) return r.Flag;
    return false;
}

void RedDotTipsManager::ReflashRedDot(ERedTips target, bool flag) {
    bool found = false;
    for (auto& r : ListRecord)
        if (r.Target == target) {
            r.Flag = flag;
            found = true;
        }
    if (!found) ListRecord.push_back({target, flag});
    for (auto& ref : ListRedDotTips) {
        auto* dot = ref.Get();
        if (dot && dot->Covers(target)) dot->gameObject()->SetActive(flag);
    }
}
