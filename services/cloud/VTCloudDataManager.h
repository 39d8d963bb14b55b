#pragma once
// The cloud-save controller. After a sign-in it runs one sync: the user record (its local copy
// in stored settings and the cloud's, merged into local state), the pictures the cloud holds
// further along than this device, the one-time migration of users of the older layout, the
// pictures this device holds further along than the cloud (at most once a week), and the user
// record when game state changed. During play it takes the data layer's upload requests.
//
// A run carries a generation; a newer run or a sign-out ends it at its next step, so two runs'
// results never mix. Player ids appear in log lines only with `flag_LogIds`.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "framework/IInitializable.h"
#include "services/cloud/CloudRecords.h"
#include "services/cloud/CloudTableClient.h"

class VTCloudDataManager : public engine::Behaviour, public IInitializable {
  public:
    static inline engine::Ref<VTCloudDataManager> ShareInstance;
    static constexpr const char* SaveKey = "CLOUDYKEY";
    static constexpr const char* UploadTimeKey = "UploadTime";
    // Time limits of the run's waits, seconds of frame time.
    static constexpr float kUserLoadLimit = 10;
    static constexpr float kGraphLoadLimit = 15;
    static constexpr float kUploadLimit = 20;
    static constexpr float kIndexQueryLimit = 60;
    static constexpr float kUploadPause = 0.5f;
    static constexpr size_t kMaxGraphJsonBytes = 380000;
    // More region ids than any picture has: a longer list from the cloud is refused.
    static constexpr size_t kMaxFillCount = 100000;

    // Makes the table client; by default the component on its own "AWS" object, configured from
    // the deployment's cloud settings.
    std::function<std::shared_ptr<CloudTableClient>()> AWSObject;
    std::string UUID;
    std::string LoginWay;
    int Interval_UpdateGraphData = 604800;
    int Interval_UpdateUserData = 60;
    bool flag_log = true;
    bool flag_LogIds = false;

    std::optional<Velantrine::VTDBUsers> UserData;
    bool Dirty_UserData = false;
    bool flag_SyncLocal_UserData = false;
    bool flag_SyncLocal_GraphData = false;
    Velantrine::VTDBGraphList GraphListData;
    bool IsSynchronize = false;
    std::function<void(bool)> Action_Synchronize;
    bool flag_instantiate_aws = false;

    // The tool guide's save list, read and replaced through these when the tool guide exists.
    static inline std::function<std::vector<std::string>()> GetToolGuideList;
    static inline std::function<void(const std::vector<std::string>&)> SetToolGuideList;
    // Renders a downloaded picture's snapshot from its fill order; set by the painting layer
    // when it can. Unset, the cloud's thumbnail becomes the snapshot.
    static inline std::function<void(const std::string& graphID, const std::vector<int>& fills)>
        RenderSnapshot;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    engine::Routine Initialize(std::function<void(bool)> onComplete) override;

    // --- Sign-in and the run.
    void InstantiateAWS();
    void SilentSignIn();
    void FirstSignIn();
    // The player's sign-in token for the identity pool, under the config's "CloudLoginName";
    // held in memory only. Empty: no sign-in.
    void SetLogin(const std::string& token);
    // The test and debug entry: signs `uuid` in as the sign-in pop-up would (the table client
    // first, then the first sync).
    void DebugSignIn(const std::string& uuid, const std::string& loginWay = "Editor");
    bool IsRunning() const { return runActive_; }
    CloudTableClient* Tables() const { return tables_.get(); }

    // Builds the user record from local state and saves it; `done` (optional) hears whether
    // the save was seen to succeed.
    void UploadUserData(std::function<void(bool)> done = nullptr);
    void LoadUserData();
    void SetSynchronizeStatus(bool flag);
    bool TimeToFixGraph();
    void RecordUploadGraph();
    void CleanupFixStatus();
    void DeleteUser(std::function<void(bool)> done = nullptr);

    // --- The local copy.
    void SaveUserDataToStorage();
    // Reads the local copy of the signed-in player into the loaded record and cleans its
    // picture index; false when there is none. A copy of another player is ignored and
    // cleared; an unreadable one is set aside and cleared.
    bool GetUserDataFromStorage();
    void CleanUserData();
    static bool CleanGraphMetaList(Velantrine::VTDBUsers& user);
    static float GetUploadTime();
    static void SetUploadTime(float appClockSeconds);

    // --- Merge rules and play-time uploads.
    void SynUserDataToLocal();
    void SynUserDataToLocal(const Velantrine::VTDBUsers& cloud);
    static void MergeListString(std::vector<std::string>& local,
                                const std::vector<std::string>& cloud);
    static void MergeAchinevement(std::vector<AchievementRecordDataPtr>& local,
                                  const std::vector<AchievementRecordData>& cloud);
    // Unites the cloud's picture index into the loaded one (larger progress wins).
    void MergeGraphMeta(const std::vector<Velantrine::GraphMetadata>& cloud);
    // False when the picture was not taken (behind, or refused).
    bool SaveOneGraphToLocal(Velantrine::VTDBGraph cloudGraph);
    void AddOrUpdateMeta(const std::string& id, float percent);
    std::optional<Velantrine::VTDBGraph> LoadGraph(const std::string& graphID);
    void UploadOneGraph(const std::string& graphID);
    engine::Routine HandleDelayUpdateOneGraph(std::string graphid, float delay);

    // A cloud picture that can be stored: a valid id, progress 0..1 and a bounded list of
    // distinct region ids (repaired in place where it can be); false, logged, when refused.
    static bool CheckCloudGraph(Velantrine::VTDBGraph& graph);
    // The record's size as the upload limit measures it.
    static size_t GraphJsonBytes(const Velantrine::VTDBGraph& graph);

  private:
    void Log(const std::string& text) const;
    std::string LogId(const std::string& id) const { return flag_LogIds ? id : "<id>"; }
    std::string UserJsonForLog() const;
    void StartRun();
    void EndRun(int generation, bool ok);
    bool Alive(int generation) const { return generation == runGeneration_; }
    void InstallHooks();
    engine::Routine Ie_SyncRun(int generation);
    engine::Routine EnsureUserDataReady(int generation, std::shared_ptr<bool> ok);
    engine::Routine HandleDownloadGraphToLocal(int generation,
                                               std::vector<Velantrine::GraphMetadata> list);
    engine::Routine HandleOldUserMigration(int generation);
    engine::Routine HandleCheckAndUploadGraphToCloud(int generation);
    engine::Routine HandleUploadListGraphToCloud(int generation,
                                                 std::vector<Velantrine::VTDBGraph> list,
                                                 std::shared_ptr<bool> allOk);
    engine::Routine PutUserData(int generation, std::shared_ptr<bool> ok);
    void MarkUserDataDirty();
    bool SameAsCloud(const Velantrine::VTDBUsers& cloud) const;

    std::shared_ptr<CloudTableClient> tables_;
    std::map<std::string, std::string> logins_;
    int runGeneration_ = 0;
    bool runActive_ = false;
    int playUploads_ = 0;
    unsigned dirtySerial_ = 0;
};
