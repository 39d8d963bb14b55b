// The daily-gift claims of the two tracks, and compensations granted by the server.
#include "data/DataManager.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/CWSaveKey.h"
#include "framework/MsgEvent.h"
#include "framework/TKHelper.h"

namespace {

const std::string* CountKey(DailyGiftType type) {
    switch (type) {
        case DailyGiftType::Ordinary:
            return &CWSaveKey::Key_DailyGift_Ordinary_Count;
        case DailyGiftType::Premuim:
            return &CWSaveKey::Key_DailyGift_Premuim_Count;
    }
    return nullptr;
}

const std::string* DateKey(DailyGiftType type) {
    switch (type) {
        case DailyGiftType::Ordinary:
            return &CWSaveKey::Key_DailyGift_Ordinary_Date;
        case DailyGiftType::Premuim:
            return &CWSaveKey::Key_DailyGift_Premuim_Date;
    }
    return nullptr;
}

}  // namespace

int DataManager::DailyGiftCount(DailyGiftType giftType) {
    const std::string* key = CountKey(giftType);
    return key ? GetKeyValue<int>(*key) : 0;
}

bool DataManager::DailyGiftTodayIsComplete(DailyGiftType giftType) {
    const std::string* key = DateKey(giftType);
    if (!key) return false;
    // The date is written in TKDateTime's fixed text, which its parser reads first; older
    // records in other date texts are read as far as the parser knows them.
    return TKHelper::IsSameDay(TKDateTime::Now(),
                               TKHelper::GetDateTime(GetKeyValue<std::string>(*key)));
}

void DataManager::DailyGiftGet(DailyGiftType giftType) {
    if (gameData) {
        if (const std::string* key = CountKey(giftType))
            gameData->SetKeyValue(*key, DailyGiftCount(giftType) + 1);
        if (const std::string* key = DateKey(giftType))
            gameData->SetKeyValue(*key, TKDateTime::Now().ToString());
    }
    Torvesk::CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_DailyGiftReflash);
    SaveGameData();
}

void DataManager::DailyGiftCleanTime() {
    if (gameData) {
        std::string none = TKDateTime::MinValue().ToString();
        gameData->SetKeyValue(CWSaveKey::Key_DailyGift_Ordinary_Date, none);
        gameData->SetKeyValue(CWSaveKey::Key_DailyGift_Premuim_Date, none);
    }
    Torvesk::CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_DailyGiftReflash);
    SaveGameData();
}

bool DataManager::HasCompensata(int id) {
    return gameData && gameData->HasGetCompensata(id);
}

void DataManager::AddCompensata(const CompensateData& data) {
    if (!gameData) return;
    gameData->AddCompensata(data);
    SaveGameData();
}

bool DataManager::CanGetCompensata(const CompensateData& data) {
    if (HasCompensata(data.ID)) return false;
    if (data.version != AppVersion) return false;
    // A record for no player in particular is nobody's.
    if (data.UUID.empty() || data.UUID != GetGuid()) return false;
    return true;
}
