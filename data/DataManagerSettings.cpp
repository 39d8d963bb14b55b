// Settings switches, tutorial step, mask and category order of the player record.
#include "data/DataManager.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/CWSaveKey.h"
#include "framework/MsgEvent.h"

namespace {
// Stores the player's settings, tutorial step, mask and category order in gameData and passes
// changes on. Only four keys count as switches: the pair GetGameData and SetGameData reads,
// announces and saves these alone. For a switch, the value is stored first, then the sinks and
// events run, and the save comes last. Each callback is optional and is tested before use.
bool IsSwitch(const std::string& key) {
    return key == CWSaveKey::Key_Vibrate || key == CWSaveKey::Key_Music ||
           key == CWSaveKey::Key_AutoColor || key == CWSaveKey::Key_LayerColor;
}
}  // namespace

bool DataManager::GetGameData(const std::string& key) {
    return IsSwitch(key) && GetKeyValue<bool>(key);
}

void DataManager::SetGameData(const std::string& key, bool flag) {
    if (!gameData) return;
    gameData->SetKeyValue(key, flag);
    // Any other key has its value stored in memory by now, but is neither announced nor saved
    // here.
    if (!IsSwitch(key)) return;
    if (key == CWSaveKey::Key_AutoColor && AutoColorSink) AutoColorSink(flag);
    // The callback takes the opposite sense: a flag of true calls MuteSound with false.
    if (key == CWSaveKey::Key_Music && MuteSound) MuteSound(!flag);
    if (SwitchEvent) SwitchEvent(key, flag);
    SaveGameData();
}

bool DataManager::CanVibrate() {
    return GetKeyValue<bool>(CWSaveKey::Key_Vibrate);
}
bool DataManager::GetMusic() {
    return !GetKeyValue<bool>(CWSaveKey::Key_Music);
}
bool DataManager::GetAgreePrivacy() {
    return GetKeyValue<bool>(CWSaveKey::Key_AgreePrivacy);
}
void DataManager::AgreePrivacy() {
    SetKeyValue(CWSaveKey::Key_AgreePrivacy, true);
}

void DataManager::SetGuide(int index) {
    SetKeyValue(CWSaveKey::Key_GuideIndex, index);
}
int DataManager::GetGuideIndex() {
    return GetKeyValue<int>(CWSaveKey::Key_GuideIndex);
}

bool DataManager::IsCompleteGameGuide() {
    // Steps are compared by their number, so the order of the UserGuideIndex values matters: a
    // step placed after Guide_TapToPaintColor counts as complete.
    return GetGuideIndex() > static_cast<int>(UserGuideIndex::Guide_TapToPaintColor);
}

void DataManager::CompleteGameGuide() {
    // The test keeps a step that is already past the guide from being overwritten.
    if (!IsCompleteGameGuide()) SetGuide(static_cast<int>(UserGuideIndex::Complete));
}

bool DataManager::IsInGuideImage() {
    // No picture has been clicked yet. The sum is also 0 without gameData, so the answer is then
    // true.
    return GetGraphAnalyticsSumCount(AnalyticsGraphType::Click) == 0;
}

int DataManager::GetMskID() {
    return GetKeyValue<int>(CWSaveKey::Key_MskID);
}

int DataManager::SetMskID(int id) {
    if (gameData) gameData->SetKeyValue(CWSaveKey::Key_MskID, id);
    // Listeners are told even without gameData, when the id itself could not be stored.
    if (MskEvent) MskEvent(id);
    Torvesk::CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_ReflashMSK);
    SaveGameData();
    return id;
}

std::vector<GraphCategory>& DataManager::GetGraphCategories() {
    // Stands in when there is no player record, so that a reference can still be returned. It is
    // one shared list for the whole run, so callers should not add to it.
    static std::vector<GraphCategory> none;
    return gameData ? gameData->ListCategory : none;
}

void DataManager::SetCategorySort(const std::vector<GraphCategory>& list) {
    if (!gameData) return;
    gameData->ListCategory = list;
    SaveGameData();
    Torvesk::CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_SortCategory);
}
