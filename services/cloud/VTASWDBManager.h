#pragma once
// The only code that talks to the cloud tables. It takes identity-pool credentials, opens the
// table client over them and offers the operations of the cloud save: save a user or picture
// item, load one with a time limit, query a user's picture index, delete a user, save a dump
// item. Every answer reaches the main thread. A load ends in one of three outcomes (the item,
// no item, failure); a failure is never reported as "no item", so an unreachable cloud is never
// taken for a new player.
//
// Player ids appear in log lines only with `flag_LogIds`; credentials and tokens never.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "services/cloud/CloudRecords.h"
#include "services/cloud/CloudSettings.h"
#include "services/cloud/DynamoClient.h"
#include "services/cloud/IdentityCredentials.h"

using Velantrine::DumpTable;
using Velantrine::GraphMetadata;
using Velantrine::VTDBGraph;
using Velantrine::VTDBUsers;

enum class LoadOutcome { Item, NoItem, Failure };

template <class T>
struct LoadResult {
    LoadOutcome outcome = LoadOutcome::Failure;
    std::optional<T> item;
};

class VTASWDBManager : public engine::Behaviour {
  public:
    static inline engine::Ref<VTASWDBManager> ShareInstance;

    // Configuration: set on the template; the deployment's config file overrides what it names
    // when the component wakes.
    std::string IdentityPoolId;
    std::string CognitoPoolRegion = "us-east-1";
    std::string DynamoRegion = "us-east-1";
    std::string UserTable = "VelantrineUsers";
    std::string GraphTable = "VelantrineGraphs";
    std::string Endpoint;  // no endpoint: no cloud
    std::string IdentityEndpoint;
    double IndexPageTimeout = 15;
    double SaveTimeout = 20;
    bool flag_Log = true;
    bool flag_LogIds = false;

    void ApplySettings(const CloudSettings& settings);
    CloudSettings CurrentSettings() const;
    // The player's sign-in for the identity pool (provider name to token).
    void SetLogins(std::map<std::string, std::string> logins);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void EnsureInitialized();
    bool IsReady() const { return _ddbClient && _credentials; }
    cloud::DynamoClient* Client();
    cloud::IdentityCredentials* Credentials();
    void Log(const std::string& text) const {
        if (flag_Log) engine::Log::Info(text);
    }
    // A player id as log lines show it.
    std::string LogId(const std::string& id) const { return flag_LogIds ? id : "<id>"; }

    // Live operations. Callbacks run on the main thread.
    void UpdateUser(const VTDBUsers& user, std::function<void(bool ok)> done = nullptr);
    // `callback` runs only after a successful save.
    void UpdateGraph(VTDBGraph graph, std::function<void()> callback);
    template <class T>
    void LoadWithTimeout(const std::string& hashKey, float timeoutSeconds,
                         std::function<void(LoadResult<T>)> done);
    template <class T>
    void LoadGraphDataWithTimeout(const std::string& hashKey, const std::string& rangeKey,
                                  float timeoutSeconds, std::function<void(LoadResult<T>)> done);
    // The index; none on failure, an empty list for a user without picture items.
    void QueryOnlyGraphIDs(const std::string& uuid,
                           std::function<void(std::optional<std::vector<GraphMetadata>>)> done);
    // Deletes the user item and the user's picture items.
    void DeleteUser(const VTDBUsers& user, std::function<void(bool ok)> done = nullptr);
    // Starts saving the dump item; false when it could not be started.
    bool UpdateDumpTable(const DumpTable& table);

    // The thread-action table: actions run on the main thread by a routine polling each second.
    // Entries are registered on the main thread; any thread may mark them done.
    int StartThreadAction(std::function<void()> action);
    void PlayThreadAction(int index);
    void GetThreadAction(int index, std::function<void()> action);
    size_t PendingThreadActions();

    // Operations no flow starts (tests and an older batch design).
    void BatchUploadGraphAsync(const std::vector<VTDBGraph>& list, std::function<void()> callback);
    void QueryGraphData(const std::string& uuid,
                        std::function<void(std::vector<VTDBGraph>)> callback);
    void QueryGraphDataWithTimeout(const std::string& uuid, float timeoutSeconds,
                                   std::function<void(std::vector<VTDBGraph>)> done);
    void QueryUserData(const std::string& uuid,
                       std::function<void(std::optional<VTDBUsers>)> callback);
    void DeleteGraph(const std::string& uuid, const std::string& graphID);
    void QueryGraphData(const std::string& uuid, const std::string& graphID,
                        std::function<void(std::vector<VTDBGraph>)> callback);
    void QueryUserDataWithLogin(Velantrine::LoginType loginType, const std::string& value);
    static std::string DumpAttributeVaule(const engine::Json& value);
    void FakeUserUpadate();
    void FakeGraph();
    void FakeDeleteGraph();
    void QueryGraph1();
    void QueryUser();
    void ScanUserTable() {}
    void ScanGraphTable() {}
    void QueryUserWithLogin() {}

    // The picture item as it would be sent: thumbnails dropped when too large; none when the
    // item is still too large without them (logged).
    std::optional<cloud::Item> SizedGraphItem(VTDBGraph& graph) const;

  private:
    struct ThreadEntry {
        bool c = false;
        std::function<void()> a;
    };
    template <class T>
    void Load(const cloud::Item& key, float timeoutSeconds, std::function<void(LoadResult<T>)> done,
              std::function<void(const cloud::CallResult&)> logFailure);
    void QueryGraphs(const std::string& uuid, double pageTimeout,
                     std::function<void(const cloud::CallResult&, std::vector<VTDBGraph>)> done);
    void DeleteGraphItems(std::shared_ptr<std::vector<cloud::Item>> keys, size_t next,
                          std::function<void(bool)> done);
    engine::Routine Ie_ThreadActions();

    std::shared_ptr<cloud::IdentityCredentials> _credentials;
    std::unique_ptr<cloud::DynamoClient> _ddbClient;
    bool _isInitializing = false;
    std::map<std::string, std::string> logins_;

    std::mutex threadLock_;
    int ThreadNumber = 0;
    std::map<int, ThreadEntry> Dict_ThreadAction;
    bool Cor_ThreadAction = false;
};

template <class T>
void VTASWDBManager::Load(const cloud::Item& key, float timeoutSeconds,
                          std::function<void(LoadResult<T>)> done,
                          std::function<void(const cloud::CallResult&)> logFailure) {
    auto* client = Client();
    if (!client) {
        cloud::CallResult r;
        r.status = cloud::CallStatus::NoCredentials;
        r.message = "the cloud client is not initialised";
        logFailure(r);
        if (done) done({LoadOutcome::Failure, std::nullopt});
        return;
    }
    client->GetItem(
        T::TableName, key, timeoutSeconds,
        [done, logFailure](const cloud::CallResult& r, std::optional<cloud::Item> item) {
            LoadResult<T> result;
            if (!r.ok()) {
                logFailure(r);
            } else if (item) {
                result.outcome = LoadOutcome::Item;
                result.item = T::FromItem(*item);
            } else {
                result.outcome = LoadOutcome::NoItem;
            }
            if (done) done(std::move(result));
        });
}

template <class T>
void VTASWDBManager::LoadWithTimeout(const std::string& hashKey, float timeoutSeconds,
                                     std::function<void(LoadResult<T>)> done) {
    cloud::Item key{{T::HashKeyName, cloud::Attr::S(hashKey)}};
    std::string id = LogId(hashKey);
    Load<T>(key, timeoutSeconds, std::move(done), [id](const cloud::CallResult& r) {
        if (r.status == cloud::CallStatus::Timeout)
            engine::Log::Warning("[AWS] LoadAsync timed out for Key: " + id);
        else
            engine::Log::Error("[AWS] Network or Config Error: " + r.Describe());
    });
}

template <class T>
void VTASWDBManager::LoadGraphDataWithTimeout(const std::string& hashKey,
                                              const std::string& rangeKey, float timeoutSeconds,
                                              std::function<void(LoadResult<T>)> done) {
    cloud::Item key{{T::HashKeyName, cloud::Attr::S(hashKey)}};
    if (T::RangeKeyName) key[T::RangeKeyName] = cloud::Attr::S(rangeKey);
    Load<T>(key, timeoutSeconds, std::move(done), [rangeKey](const cloud::CallResult& r) {
        if (r.status == cloud::CallStatus::Timeout)
            engine::Log::Warning("[AWS] LoadAsync timed out for RangeKey: " + rangeKey);
        else
            engine::Log::Error("[AWS] LoadAsync Error: " + r.Describe());
    });
}
