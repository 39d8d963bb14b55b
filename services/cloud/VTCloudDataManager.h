#pragma once
// The cloud controller's hold on the user record: the record loaded for this player, its local
// copy in stored settings ("CLOUDYKEY") and the time of the last full picture upload
// ("UploadTime"). The sync run itself builds on this.
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "services/cloud/CloudRecords.h"

class VTCloudDataManager : public engine::Behaviour {
  public:
    static inline engine::Ref<VTCloudDataManager> ShareInstance;
    static constexpr const char* SaveKey = "CLOUDYKEY";
    static constexpr const char* UploadTimeKey = "UploadTime";

    std::optional<Velantrine::VTDBUsers> userData;
    bool Dirty_UserData = false;
    // Player ids appear in log lines only when set.
    bool flag_LogIds = false;

    void Awake() override;
    void OnDestroy() override;

    // Writes the loaded record's local copy; nothing without one.
    void SaveUserDataToStorage();
    // Reads the local copy into the loaded record and cleans its picture index; false when
    // there is none. An unreadable copy is set aside and cleared, and reads as none.
    bool GetUserDataFromStorage();
    // Clears the local copy and drops the loaded record (sign-out).
    void CleanUserData();

    // Drops index entries without id or progress and merges repeated ids (larger progress
    // wins), in first-seen order; true when anything changed.
    static bool CleanGraphMetaList(Velantrine::VTDBUsers& user);

    // App-clock seconds of the last picture upload check; 0 when none was recorded.
    static float GetUploadTime();
    static void SetUploadTime(float appClockSeconds);
};
