#include "services/cloud/VTCloudDataManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/LocalStore.h"
#include "engine/log/Log.h"

using Velantrine::GraphMetadata;
using Velantrine::VTDBUsers;

void VTCloudDataManager::Awake() {
    if (!ShareInstance) ShareInstance = this;
}

void VTCloudDataManager::OnDestroy() {
    if (ShareInstance.Get() == this) ShareInstance.Reset();
}

void VTCloudDataManager::SaveUserDataToStorage() {
    if (!userData) return;
    std::string json = userData->ToLocalJson();
    LocalStore::Prefs().SetString(SaveKey, json);
    if (flag_LogIds) {
        engine::Log::Info("SaveUserDataToStorage " + json);
    } else {
        VTDBUsers shown = *userData;
        shown.UUID = "<id>";
        engine::Log::Info("SaveUserDataToStorage " + shown.ToLocalJson());
    }
}

bool VTCloudDataManager::GetUserDataFromStorage() {
    std::string text = LocalStore::Prefs().GetString(SaveKey, "");
    if (text.empty()) return false;
    auto user = VTDBUsers::FromLocalJson(text);
    if (!user) {
        // Kept aside and cleared, so this run and the next go on as without a local copy.
        auto kept = LocalStore::KeepUnreadable(SaveKey, text);
        engine::Log::Error(std::string("GetUserDataFromStorage: the local copy is unreadable") +
                           (kept.empty() ? "" : "; kept as " + kept.string()));
        if (!kept.empty()) LocalStore::Prefs().SetString(SaveKey, "");
        return false;
    }
    userData = std::move(*user);
    if (CleanGraphMetaList(*userData)) {
        SaveUserDataToStorage();
        Dirty_UserData = true;
    }
    engine::Log::Info("GetUserDataFromStorage 成功读取并完成清理。");
    return true;
}

void VTCloudDataManager::CleanUserData() {
    LocalStore::Prefs().SetString(SaveKey, "");
    userData.reset();
}

bool VTCloudDataManager::CleanGraphMetaList(VTDBUsers& user) {
    std::vector<GraphMetadata> table;
    bool changed = false;
    for (auto& entry : user.GraphMetaList) {
        if (entry.ID.empty() || !(entry.Percent > 0)) {
            changed = true;
            continue;
        }
        auto it =
            std::find_if(table.begin(), table.end(), [&](auto& e) { return e.ID == entry.ID; });
        if (it != table.end()) {
            it->Percent = std::max(it->Percent, entry.Percent);
            changed = true;
        } else {
            table.push_back(entry);
        }
    }
    if (!changed) return false;
    engine::Log::Warning(fmt::format("[Deduplication] 数据清理完成！从 {0} 条精简至 {1} 条。",
                                     user.GraphMetaList.size(), table.size()));
    user.GraphMetaList = std::move(table);
    return true;
}

float VTCloudDataManager::GetUploadTime() {
    return LocalStore::Prefs().GetFloat(UploadTimeKey, 0);
}

void VTCloudDataManager::SetUploadTime(float appClockSeconds) {
    LocalStore::Prefs().SetFloat(UploadTimeKey, appClockSeconds);
}
