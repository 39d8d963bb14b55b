// Tokens, tool counters, completion rewards, watermark removals and the in-game token ladder.
#include <algorithm>

#include "data/DataManager.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/CWSaveKey.h"
#include "framework/MsgEvent.h"
#include "framework/TKHelper.h"

namespace {

// Manages the player's tools and tokens, the lists of rewarded and watermark-free pictures, and
// the index and times of the in-game reward. The Change methods read a balance, clamp the new sum,
// store it and announce it, while the Set methods store the value as given, with no clamping or
// event. Most values sit under fixed keys, and the picture lists belong to gameData. Uploads and
// tool-use reports go through callbacks that may be unset.
constexpr int kMaxToolCount = 9999;
constexpr int kMaxToken = 1'000'000;

// The counter key of a tool; null for the values that are not tools.
const std::string* ToolKey(ToolType tool) {
    switch (tool) {
        case ToolType::Hint:
            return &CWSaveKey::Key_HintCount;
        case ToolType::Bucket:
            return &CWSaveKey::Key_FillCurrentColor;
        case ToolType::Dropper:
            return &CWSaveKey::Key_DropperCount;
        case ToolType::Brush:
            return &CWSaveKey::Key_BrushCount;
        default:
            return nullptr;
    }
}

// Sums in 64 bits so that a huge delta clamps instead of wrapping.
int ClampedSum(int value, int delta, int maxValue) {
    long long sum = static_cast<long long>(value) + delta;
    // The result stays between 0 and the maximum: 30 tokens with a delta of -50 give 0, and 9995
    // tools plus 10 give 9999. An overdraft is therefore not refused here; a caller that must not
    // sell on credit has to compare the balance first.
    return static_cast<int>(std::clamp<long long>(sum, 0, maxValue));
}

}  // namespace

int DataManager::GetToolCount(ToolType tool) {
    const std::string* key = ToolKey(tool);
    return key ? GetKeyValue<int>(*key) : 0;
}

void DataManager::SetToolCount(ToolType tool, int value) {
    if (const std::string* key = ToolKey(tool)) SetKeyValue(*key, value);
    if (UploadUserData) UploadUserData("SetToolCount");
}

int DataManager::ChangeToolCount(ToolType tool, int delta) {
    // SetToolCount uploads but sends no event, so the refresh event is sent from here, after the
    // new count is stored.
    int count = ClampedSum(GetToolCount(tool), delta, kMaxToolCount);
    SetToolCount(tool, count);
    Torvesk::CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_ReflashTool);
    // Read again after the event, so the caller gets the count as it stands once the listeners
    // have run.
    return GetToolCount(tool);
}

int DataManager::GetToken() {
    return GetKeyValue<int>(CWSaveKey::Key_Token);
}

void DataManager::SetToken(int value) {
    SetKeyValue(CWSaveKey::Key_Token, value);
}

int DataManager::ChangeToken(int delta) {
    // A zero delta changes nothing, so it skips the store, the upload and the event.
    if (delta == 0) return GetToken();
    SetToken(ClampedSum(GetToken(), delta, kMaxToken));
    if (UploadUserData) UploadUserData("ChangeToken");
    Torvesk::CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_TokenChange);
    return GetToken();
}

// Counts the use toward the achievements and reports it; the stock of the tool is not touched, so
// spending one is a separate ChangeToolCount call.
void DataManager::RecordToolUse(ToolType tool) {
    switch (tool) {
        case ToolType::Hint:
            AddRecord_UseToolHint();
            break;
        case ToolType::Bucket:
            AddRecord_UseToolColor();
            break;
        case ToolType::Dropper:
            AddRecord_UseToolDropper();
            break;
        case ToolType::Brush:
            AddRecord_UseToolBrush();
            break;
        default:
            break;
    }
    // Reached for values outside the four tools as well; these count toward no achievement but are
    // still reported.
    if (ToolUseEvent) ToolUseEvent(tool);
}

bool DataManager::IsGetCompleteGraphReward(const std::string& id) {
    if (!gameData) return false;
    auto& list = gameData->ListGraphCompleteGetRewards;
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Adds the id once, in memory only. It reaches the disk with the next save of gameData, which the
// caller has to bring about.
void DataManager::SetCompleteGraphReward(const std::string& id) {
    if (gameData && !IsGetCompleteGraphReward(id))
        gameData->ListGraphCompleteGetRewards.push_back(id);
}

bool DataManager::HasRemoveWaterMark(const std::string& id) {
    if (!gameData) return false;
    auto& list = gameData->ListRemoveLogoWaterMark;
    return std::find(list.begin(), list.end(), id) != list.end();
}

void DataManager::AddRemoveWaterMark(const std::string& id) {
    if (!gameData) return;
    gameData->ListRemoveLogoWaterMark.push_back(id);
    SaveGameData();
    if (UploadUserData) UploadUserData("AddRemoveWaterMark");
    Torvesk::CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_ReflashRemoveLogo);
}

void DataManager::DeleteRemoveWaterMark(const std::string& id) {
    if (!gameData) return;
    auto& list = gameData->ListRemoveLogoWaterMark;
    if (auto it = std::find(list.begin(), list.end(), id); it != list.end()) list.erase(it);
    SaveGameData();
}

int DataManager::GetInGameRewardIndex() {
    return GetKeyValue<int>(CWSaveKey::Key_InGameRewardID);
}

void DataManager::RecordInGameRewardIndex(int v) {
    SetKeyValue(CWSaveKey::Key_InGameRewardID, v);
}

void DataManager::SetInGameRewardIndex(int v) {
    SetKeyValue(CWSaveKey::Key_InGameRewardID, v);
}

void DataManager::RecordInGameRewardTime() {
    if (gameData)
        gameData->SetKeyValue(CWSaveKey::Key_InGameReward_Get_Time, TKHelper::GetDateTime());
}

int DataManager::RecordInGameRewawrdTime_Get() {
    return GetKeyValue<int>(CWSaveKey::Key_InGameReward_Get_Time);
}

bool DataManager::RecordInGameRewardTimeOffset(int cd) {
    int claimed = RecordInGameRewawrdTime_Get();
    // A stored time of 0 means no claim yet, so the reward is open at once. Otherwise a claim at
    // 1000 with a cd of 300 opens again from 1300 on. The sum is made in 64 bits, as a large cd
    // could overflow an int.
    return claimed == 0 ||
           static_cast<long long>(TKHelper::GetDateTime()) >= static_cast<long long>(claimed) + cd;
}

bool DataManager::ReflashInGameRewardTime() {
    if (!gameData) return false;
    TKDateTime r =
        TKHelper::ConvertLongToDateTime(GetKeyValue<int>(CWSaveKey::Key_InGameRewardRecordTime));
    TKDateTime n = TKDateTime::Now();
    // For a stored date up to today, the three tests hold together only when it is today. An
    // earlier day fails at least one of them, and the ladder goes back to index 1.
    if (r.Year() >= n.Year() && r.Month() >= n.Month() && r.Day() >= n.Day()) return false;
    gameData->SetKeyValue(CWSaveKey::Key_InGameRewardID, 1);
    // The new date must be stored with the reset, or each later call on the same day would reset
    // the index again.
    gameData->SetKeyValue(CWSaveKey::Key_InGameRewardRecordTime, TKHelper::GetDateTime());
    SaveGameData();
    return true;
}
