/*
 * Decides when a hidden tool button is revealed and remembers which guides are done. OnEnable
 * loads the stored ids, completes the guides of tools whose use is already on record, and lets
 * InitTool set up each button. Later a trigger calls ShowGuide, which claims the shared
 * Flag_Showing so that one guide shows at a time. A tap runs CompleteGuide, which records the id
 * and releases the flag. Code elsewhere reaches the instance through the static hooks that Awake
 * installs and OnDestroy clears.
 */
#include "screens/painting/ToolGuide.h"

#include <algorithm>

#include "data/AchievementRecordManager.h"
#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/storage/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "painting/CWSVGManager.h"
#include "screens/painting/ToolBtn.h"
#include "services/cloud/VTCloudDataManager.h"

#include <nlohmann/json.hpp>

using engine::Ease;

bool DToolGuideSaveData::IsCompleteGuide(const std::string& id) const {
    return std::find(ListData.begin(), ListData.end(), id) != ListData.end();
}

bool DToolGuideSaveData::AddGuide(const std::string& id) {
    // False for a known id tells the caller that nothing changed and no save is needed.
    if (IsCompleteGuide(id)) return false;
    ListData.push_back(id);
    return true;
}

// ---- One guide

void ToolGuideData::InitTool(bool flag) {
    ToolBtn* button = Tool.Get();
    if (GuideFrame) GuideFrame->SetActive(false);
    Showing = false;
    if (!button) return;
    button->gameObject()->SetActive(flag);
    // Bound once: the guides are shown with every picture.
    if (!bound_ && button->Btn) {
        bound_ = true;
        // The listener holds the id, not `this`: the guides live by value in a vector, so an
        // address could go stale when the list grows. It looks the guide up afresh on each tap,
        // and does nothing once the ToolGuide is gone.
        const std::string id = ID;
        button->Btn->onClick.AddListener([id] {
            ToolGuide* guide = ToolGuide::ShareInstance.Get();
            if (!guide) return;
            for (ToolGuideData& g : guide->ListData)
                if (g.ID == id) {
                    g.CompleteGuide();
                    break;
                }
        });
    }
}

void ToolGuideData::ShowGuide(float delay) {
    ToolGuide* guide = ToolGuide::ShareInstance.Get();
    ToolBtn* button = Tool.Get();
    if (!guide || !button || guide->Flag_Showing) return;
    // A button that is already active needs no introduction, so the flag is not claimed for it.
    if (button->gameObject()->activeSelf()) return;
    guide->Flag_Showing = true;
    Showing = true;
    button->gameObject()->SetActive(true);
    if (GuideFrame) GuideFrame->SetActive(true);
    engine::RectTransform* rt = engine::RectOf(button->gameObject());
    engine::Tween::KillTarget(rt);
    // Zero scale is set before the delay begins; otherwise the button would stand at full size
    // until the pop-in starts.
    rt->SetLocalScale({0, 0, 0});
    auto seq = engine::Sequence::Create();
    seq->AppendInterval(delay);
    for (auto [end, seconds] : {std::pair{1.1f, 0.25f}, {0.95f, 0.25f}, {1.0f, 0.15f}})
        seq->Append(engine::UITweens::Scale(rt, end, seconds)->SetEase(Ease::InOutSine));
    seq->SetTarget(rt);
}

void ToolGuideData::CompleteGuide() {
    if (GuideFrame) GuideFrame->SetActive(false);
    Showing = false;
    // Also reached by later taps on a finished tool, as the listener stays bound; the id is then
    // already stored and nothing is written.
    if (ToolGuide* guide = ToolGuide::ShareInstance.Get()) guide->RecordCompelteGuideData(*this);
}

bool ToolGuideData::IsMeetStartCondition() const {
    if (!StartCheck) return false;
    // Just the two triggers that can be judged from totals are tested here. The time-out and the
    // colour's region count fall to false, since FinderHelper and ColorBlockHelper start those
    // guides.
    switch (Trigger) {
        case EToolGuideTrigger::Pic_Click_Count:
            return DataManager::GetGraphAnalyticsSumCount(AnalyticsGraphType::Click) >= Value;
        case EToolGuideTrigger::Total_Block_Sum:
            return ToolGuide::BlockCount && ToolGuide::BlockCount() >= Value;
        default:
            return false;
    }
}

// ---- The guides

void ToolGuide::Awake() {
    ShareInstance = this;
    GConfigure::IsCompleteGuideWithTool = &ToolGuide::IsCompleteGuideWithTool;
    VTCloudDataManager::GetToolGuideList = [] {
        // The instance is looked up at call time rather than captured, so the hook yields an empty
        // list if the guide has gone.
        ToolGuide* g = ShareInstance.Get();
        return g ? g->GSaveData.ListData : std::vector<std::string>{};
    };
    VTCloudDataManager::SetToolGuideList = [](const std::vector<std::string>& list) {
        ToolGuide* g = ShareInstance.Get();
        if (!g) return;
        g->GSaveData.ListData = list;
        g->Save();
    };
    Load();
}

void ToolGuide::OnDestroy() {
    // If a newer instance has already taken over in its Awake, the old one must leave the hooks
    // alone.
    if (ShareInstance != this) return;
    ShareInstance.Reset();
    GConfigure::IsCompleteGuideWithTool = nullptr;
    VTCloudDataManager::GetToolGuideList = nullptr;
    VTCloudDataManager::SetToolGuideList = nullptr;
}

void ToolGuide::Load() {
    GSaveData.Clean();
    engine::Settings* settings = engine::Settings::Current();
    if (!settings) return;
    const std::string text = settings->GetString(Key, "");
    if (text.empty()) return;
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the check below.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    bool ok = j.is_object() && j.contains("ListData") && j["ListData"].is_array();
    // One entry that is not a string rejects the whole record, which keeps the get<std::string>()
    // below from throwing.
    if (ok)
        for (const auto& id : j["ListData"]) ok = ok && id.is_string();
    if (!ok) {
        engine::Log::Error("ToolGuide: " + Key + " is not a guide record; kept as " + Key +
                           ".corrupt, progress starts empty");
        settings->SetString(Key + ".corrupt", text);
        settings->Save();
        return;
    }
    // Going through AddGuide drops ids stored twice.
    for (const auto& id : j["ListData"]) GSaveData.AddGuide(id.get<std::string>());
}

void ToolGuide::Save() {
    engine::Settings* settings = engine::Settings::Current();
    if (!settings) return;
    // A single pair whose first element is a string becomes an object with the member "ListData",
    // the shape that Load expects.
    nlohmann::json j = {{"ListData", GSaveData.ListData}};
    settings->SetString(Key, j.dump(4));
    settings->Save();
}

bool ToolGuide::IsCompleteGuide() const {
    // Only the listed guides count: ids from elsewhere (another version, the cloud) are kept
    // but complete nothing.
    if (ListData.empty()) return false;
    // Without the check for an empty list above, this loop would pass with nothing to test and the
    // toggle would show.
    for (const ToolGuideData& g : ListData)
        if (!GSaveData.IsCompleteGuide(g.ID)) return false;
    return true;
}

bool ToolGuide::IsCompleteGuide(EToolGuideTrigger trigger) const {
    for (const ToolGuideData& g : ListData)
        if (g.Trigger == trigger) return GSaveData.IsCompleteGuide(g.ID);
    return false;
}

bool ToolGuide::IsCompleteGuideWithTool(E_AdsGetRewardType type) {
    ToolGuide* guide = ShareInstance.Get();
    if (!guide) return false;
    EToolGuideTrigger trigger = EToolGuideTrigger::None;
    switch (type) {
        case E_AdsGetRewardType::ToolHint:
            trigger = EToolGuideTrigger::Touch_TimeOut;
            break;
        case E_AdsGetRewardType::ToolFillColor:
            trigger = EToolGuideTrigger::Color_Block_Sum;
            break;
        case E_AdsGetRewardType::ToolDropper:
            trigger = EToolGuideTrigger::Pic_Click_Count;
            break;
        case E_AdsGetRewardType::ToolBrush:
            trigger = EToolGuideTrigger::Total_Block_Sum;
            break;
        default:
            break;
    }
    return guide->IsCompleteGuide(trigger);
}

ToolGuideData* ToolGuide::GetToolGuideData(EToolGuideTrigger trigger) {
    for (ToolGuideData& g : ListData)
        if (g.Trigger == trigger) return &g;
    return nullptr;
}

ToolGuideData* ToolGuide::GetStartGraph_ToolGuideData() {
    // List order settles which guide wins when several conditions hold. The pointer refers into
    // ListData, so it must not be kept across a change to that list.
    for (ToolGuideData& g : ListData)
        if (g.StartCheck && !GSaveData.IsCompleteGuide(g.ID) && g.IsMeetStartCondition()) return &g;
    return nullptr;
}

void ToolGuide::ShowSwitch() {
    if (BtnSwitch) BtnSwitch->SetActive(IsCompleteGuide());
}

void ToolGuide::OnEnable() {
    Load();
    Flag_Showing = false;
    ShowSwitch();
    if (ListData.empty()) engine::Log::Warning("ToolGuide: no guides listed");
    if (IsCompleteGuide()) {
        // The ids are already stored, so this writes nothing; it clears the highlights and the
        // showing state.
        for (ToolGuideData& g : ListData) g.CompleteGuide();
    } else {
        // A tool with a usage record above zero needs no introduction, so its guide is completed
        // without being shown.
        const std::pair<EToolGuideTrigger, const char*> used[] = {
            {EToolGuideTrigger::Touch_TimeOut, "achievement__usehint"},
            {EToolGuideTrigger::Color_Block_Sum, "achievement__usecolor"},
            {EToolGuideTrigger::Pic_Click_Count, "achievement__usedropper"},
            {EToolGuideTrigger::Total_Block_Sum, "achievement__usebrush"}};
        int completed = 0;
        for (auto [trigger, record] : used) {
            ToolGuideData* g = GetToolGuideData(trigger);
            if (!g || GSaveData.IsCompleteGuide(g->ID)) continue;
            AchievementRecordDataPtr data = DataManager::GetRecordData(record);
            if (!data || data->GetValue() <= 0) continue;
            g->CompleteGuide();
            ++completed;
        }
        if (completed == 4) SetCompleteGuide();
    }
    // Comes last because the loop above may have just completed guides, and their buttons must
    // start out visible.
    for (ToolGuideData& g : ListData) g.InitTool(GSaveData.IsCompleteGuide(g.ID));
}

bool ToolGuide::MayShow(const ToolBtn* button) const {
    // Lets ToolBtn::Reflash leave a popped-in button visible before its guide is recorded. Buttons
    // that no guide lists are not held back.
    for (const ToolGuideData& g : ListData)
        if (g.Tool.Get() == button) return GSaveData.IsCompleteGuide(g.ID) || g.Showing;
    return true;
}

void ToolGuide::FinderHelper() {
    ToolGuideData* g = GetToolGuideData(EToolGuideTrigger::Touch_TimeOut);
    if (!g || GSaveData.IsCompleteGuide(g->ID)) return;
    // Each call cancels the pending wait and starts a new one, so the hint appears after a full
    // idle period counted from the latest call.
    StopFinderHelper();
    if (Flag_Showing) return;
    FinderTimerStart = engine::Time::time();
    const double seconds = g->Value;
    // The instance and the wait are passed as parameters, which are copied into the coroutine's
    // frame. Captures would live in the temporary lambda, which is gone by the time the wait ends.
    Cor_FinderHelper = StartRoutine([](ToolGuide* self, double wait) -> engine::Routine {
        co_await engine::WaitSeconds(wait);
        Calderwyn::CWSVGManager* m = Calderwyn::CWSVGManager::ShareInstance.Get();
        // The picture may have been finished or left during the wait.
        if (!m || !m->Flag_Playing) co_return;
        if (ToolGuideData* hint = self->GetToolGuideData(EToolGuideTrigger::Touch_TimeOut))
            hint->ShowGuide(0);
    }(this, seconds));
}

void ToolGuide::StopFinderHelper() {
    if (Cor_FinderHelper.Valid()) StopRoutine(Cor_FinderHelper);
    Cor_FinderHelper = {};
}

void ToolGuide::ColorBlockHelper(int block) {
    ToolGuideData* g = GetToolGuideData(EToolGuideTrigger::Color_Block_Sum);
    // The limit is inclusive: with a Value of 30, 29 regions do nothing and 30 start the guide,
    // unless another guide is showing.
    if (g && !GSaveData.IsCompleteGuide(g->ID) && block >= g->Value) g->ShowGuide(0);
}

void ToolGuide::SetCompleteGuide() {
    GSaveData.Clean();
    for (const ToolGuideData& g : ListData) GSaveData.AddGuide(g.ID);
    ShowSwitch();
    Save();
}

void ToolGuide::RecordCompelteGuideData(const ToolGuideData& guideData) {
    if (GSaveData.AddGuide(guideData.ID)) Save();
    // Released even when the id was already stored, or no further guide could be shown.
    Flag_Showing = false;
    ShowSwitch();
}
