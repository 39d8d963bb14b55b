/*
 * Saves, loads and deletes user, graph and dump items in the cloud tables through one shared
 * DynamoDB client. The client and its credentials are built on first need, and each operation asks
 * Client() for it and handles a null answer. Items are measured before a put, since the table
 * refuses those that are too large. Most replies go straight to the caller's callback, but batch
 * uploads and the full graph query park theirs in a numbered, mutex-guarded table that a polling
 * coroutine empties.
 */
#include "services/cloud/VTASWDBManager.h"

#include <fmt/format.h>

#include "engine/storage/Config.h"
#include "framework/CWDump.h"

using cloud::CallResult;
using cloud::Item;
using engine::Json;
namespace Attr = cloud::Attr;

// Only the fields change. A client or credentials object that already exists keeps the endpoints
// and regions it was built with, while the two timeouts are read at each call and take effect from
// the next one.
void VTASWDBManager::ApplySettings(const CloudSettings& s) {
    Endpoint = s.CloudEndpoint;
    IdentityEndpoint = s.CloudIdentityEndpoint;
    IdentityPoolId = s.IdentityPoolId;
    CognitoPoolRegion = s.CognitoPoolRegion;
    DynamoRegion = s.DynamoRegion;
    IndexPageTimeout = s.CloudIndexPageTimeout;
    SaveTimeout = s.CloudSaveTimeout;
}

// The values are given by position, so their order must follow the members of CloudSettings.
CloudSettings VTASWDBManager::CurrentSettings() const {
    return CloudSettings{Endpoint,     IdentityEndpoint, IdentityPoolId, CognitoPoolRegion,
                         DynamoRegion, IndexPageTimeout, SaveTimeout,    {}};
}

void VTASWDBManager::SetLogins(std::map<std::string, std::string> logins) {
    // The copy is kept because the credentials object may not exist yet; EnsureInitialized passes
    // it on when it creates one.
    logins_ = std::move(logins);
    if (_credentials) _credentials->SetLogins(logins_);
}

void VTASWDBManager::Awake() {
    // One instance survives scene changes. A later one destroys its own object and returns before
    // it can touch the shared pointer, the settings or the dump uploader.
    if (ShareInstance && ShareInstance.Get() != this) {
        engine::Destroy(gameObject());
        return;
    }
    engine::DontDestroyOnLoad(gameObject());
    ShareInstance = this;
    ApplySettings(CloudSettings::FromConfig(engine::Config::Current(), CurrentSettings()));
    // Dump files of earlier runs go up as dump items; a file stays when its save cannot start.
    CWDump::Uploader = [](const std::string& id, const std::string& content) {
        // The instance is looked up at each call rather than captured, so an upload attempted
        // without one returns false.
        auto* self = ShareInstance.Get();
        return self && self->UpdateDumpTable(DumpTable{id, content});
    };
}

void VTASWDBManager::Start() {
    double started = engine::Time::realtimeSinceStartup();
    CWDump::AddDumpContext("VTASWDBManager Start");
    if (!IsReady()) EnsureInitialized();
    CWDump::AddDumpContext("VTASWDBManager Start End");
    engine::Log::Info(fmt::format("VTASWDBManager start completed {}",
                                  engine::Time::realtimeSinceStartup() - started));
}

void VTASWDBManager::OnDestroy() {
    // A duplicate that Awake turned away also ends up here, and it must not clear the pointer and
    // uploader of the instance still in use.
    if (ShareInstance.Get() != this) return;
    ShareInstance.Reset();
    CWDump::Uploader = nullptr;
}

// Failures do not leave this method: they are thrown inside the try block, logged, and leave no
// client. The credentials are dropped as well, so the next call to Client() or Credentials() tries
// again from the start with the settings of that moment.
void VTASWDBManager::EnsureInitialized() {
    if (IsReady() || _isInitializing) return;
    _isInitializing = true;
    try {
        if (Endpoint.empty() || IdentityEndpoint.empty())
            throw std::runtime_error("no cloud endpoint is set");
        if (IdentityPoolId.empty()) throw std::runtime_error("no identity pool is set");
        auto& engine = engine::Engine::Get();
        if (!_credentials) {
            _credentials = std::make_shared<cloud::IdentityCredentials>(
                engine, IdentityEndpoint, CognitoPoolRegion, IdentityPoolId);
            // The logins go in before the client exists, so the first request already asks for the
            // signed-in identity.
            _credentials->SetLogins(logins_);
            CWDump::AddDumpContext("_credentials Init");
        }
        _ddbClient =
            std::make_unique<cloud::DynamoClient>(engine, Endpoint, DynamoRegion, _credentials);
        engine::Log::Info("[AWS] Initialized successfully.");
    } catch (const std::exception& e) {
        _credentials.reset();
        engine::Log::Error(std::string("[AWS] Initialization failed: ") + e.what());
    }
    _isInitializing = false;
}

// Null when initialisation failed, so callers test the result before using it.
cloud::DynamoClient* VTASWDBManager::Client() {
    if (!_ddbClient) EnsureInitialized();
    return _ddbClient.get();
}

cloud::IdentityCredentials* VTASWDBManager::Credentials() {
    if (!_credentials) EnsureInitialized();
    return _credentials.get();
}

void VTASWDBManager::UpdateUser(const VTDBUsers& user, std::function<void(bool)> done) {
    // The common way out for failures: it logs the reason and reports false if there is a
    // callback. It captures done by value because the put's reply uses it after this method has
    // returned.
    auto fail = [done](const std::string& why) {
        engine::Log::Error("[AWS] UpdateUser failed: " + why);
        if (done) done(false);
    };
    auto* client = Client();
    if (!client) return fail("the cloud client is not initialised");
    Item item = user.ToItem();
    // An oversized user is refused as a whole; unlike a graph, it has no part that is dropped to
    // make it fit.
    if (size_t size = cloud::ItemSize(item); size > cloud::kMaxItemBytes)
        return fail(fmt::format("the item has {} bytes, more than the {} the table takes", size,
                                cloud::kMaxItemBytes));
    client->PutItem(VTDBUsers::TableName, item, SaveTimeout,
                    [this, done, fail](const CallResult& r) {
                        if (!r.ok()) return fail(r.Describe());
                        Log("UpdateUser ok");
                        if (done) done(true);
                    });
}

// Builds the item for a graph and gives up its picture bytes if that is what it takes to fit.
// There are two checks: a quick estimate from the byte fields alone, then the measured size of the
// finished item. The bytes are cleared in the graph passed in, so callers hand over a copy. Gives
// nullopt when the item is too large even without them.
std::optional<Item> VTASWDBManager::SizedGraphItem(VTDBGraph& graph) const {
    double jpg = graph.JpgByte.size() / 1024.0, file = graph.FileByte.size() / 1024.0;
    // Base64 turns 3 bytes into 4, hence the 1.33. Fields of 200 KB and 100 KB give 399 KB, over
    // the 390 below, and both are dropped; 200 KB and 90 KB give about 386 KB and go on to the
    // measured check.
    double estimate = graph.JpgByte.size() * 1.33 / 1024 + graph.FileByte.size() * 1.33 / 1024;
    engine::Log::Info(fmt::format(
        "[数据明细] GraphID: {}\n - JpgByte 原始大小: {:.2f} KB\n - FileByte 原始大小: {:.2f} "
        "KB\n - AWS 传输估算 (含 Base64 膨胀): {:.2f} KB",
        graph.GraphID, jpg, file, estimate));
    auto dropThumbnails = [&] {
        graph.JpgByte.clear();
        graph.FileByte.clear();
    };
    if (estimate > 390) {
        engine::Log::Error(
            "[中止上传] " + graph.GraphID +
            " 二进制数据过大，AWS 必报 400KB 错误！正在强制置空 byte 字段以保护同步...");
        dropThumbnails();
    }
    Item item = graph.ToItem();
    size_t size = cloud::ItemSize(item);
    // The estimate ignores the other attributes, so a graph with many of them can still be too
    // large here. The item has to be built again after the drop, because the first one still holds
    // the bytes.
    if (size > cloud::kMaxItemBytes && !graph.Thumbnail().empty()) {
        engine::Log::Warning(fmt::format(
            "[AWS] Graph {} is {} bytes; it goes up without its thumbnail", graph.GraphID, size));
        dropThumbnails();
        item = graph.ToItem();
        size = cloud::ItemSize(item);
    }
    if (size > cloud::kMaxItemBytes) {
        engine::Log::Error(fmt::format(
            "[AWS] Graph {} is refused: {} bytes without its thumbnail, more than the {} the table "
            "takes",
            graph.GraphID, size, cloud::kMaxItemBytes));
        return std::nullopt;
    }
    return item;
}

// The graph is taken by value because SizedGraphItem may clear its bytes. The callback runs only
// after a successful put; a missing client, a refused size and a failed put end in the log without
// it.
void VTASWDBManager::UpdateGraph(VTDBGraph graph, std::function<void()> callback) {
    try {
        auto* client = Client();
        if (!client) throw std::runtime_error("the cloud client is not initialised");
        auto item = SizedGraphItem(graph);
        if (!item) return;
        client->PutItem(VTDBGraph::TableName, *item, SaveTimeout, [callback](const CallResult& r) {
            if (!r.ok()) {
                engine::Log::Error("[AWS] 写入 Graph 失败: " + r.Describe());
                return;
            }
            if (callback) callback();
        });
    } catch (const std::exception& e) {
        Log(std::string("UpdateGraph Exception: ") + e.what());
    }
}

// The graph read shared by DeleteUser and the two full graph queries. done must be callable, as it
// is invoked without a test. Items are converted even when the result is a failure, so callers
// look at r.ok() before using the list.
void VTASWDBManager::QueryGraphs(
    const std::string& uuid, double pageTimeout,
    std::function<void(const CallResult&, std::vector<VTDBGraph>)> done) {
    auto* client = Client();
    if (!client) {
        // A missing client is reported as an ordinary failed result, which spares callers a second
        // error path. In this case done runs before QueryGraphs returns.
        CallResult r;
        r.status = cloud::CallStatus::NoCredentials;
        r.message = "the cloud client is not initialised";
        done(r, {});
        return;
    }
    cloud::QueryRequest q;
    q.table = VTDBGraph::TableName;
    // "#u" stands for the attribute name UUID and ":v_uuid" for the value, so the id is sent as
    // data and never becomes part of the expression text.
    q.keyConditionExpression = "#u = :v_uuid";
    q.expressionAttributeNames = Json{{"#u", "UUID"}};
    q.expressionAttributeValues = Json{{":v_uuid", Attr::S(uuid)}};
    client->Query(q, pageTimeout, [done](const CallResult& r, std::vector<Item> items) {
        std::vector<VTDBGraph> graphs;
        for (auto& item : items) graphs.push_back(VTDBGraph::FromItem(item));
        done(r, std::move(graphs));
    });
}

// Tells failure from absence: nullopt means the query failed, an empty list means no graph
// qualified.
void VTASWDBManager::QueryOnlyGraphIDs(
    const std::string& uuid, std::function<void(std::optional<std::vector<GraphMetadata>>)> done) {
    auto* client = Client();
    if (!client) {
        engine::Log::Error("Query IDs Failed: the cloud client is not initialised");
        if (done) done(std::nullopt);
        return;
    }
    cloud::QueryRequest q;
    q.table = VTDBGraph::TableName;
    q.keyConditionExpression = "#u = :v_uuid";
    q.expressionAttributeNames = Json{{"#u", "UUID"}};
    q.expressionAttributeValues = Json{{":v_uuid", Attr::S(uuid)}};
    // Only these two attributes come back, so the index loads without the pictures.
    q.projection = {"GraphID", "CompletePercent"};
    client->Query(q, IndexPageTimeout, [done](const CallResult& r, std::vector<Item> items) {
        if (!r.ok()) {
            engine::Log::Error("Query IDs Failed: " + r.Describe());
            if (done) done(std::nullopt);
            return;
        }
        std::vector<GraphMetadata> list;
        for (auto& item : items) {
            // A missing percentage counts as 0, and graphs at 0 are left out: 0, 12.5 and 100 give
            // a list of two.
            float percent = static_cast<float>(Attr::Number(item, "CompletePercent").value_or(0));
            if (percent > 0) list.push_back({Attr::String(item, "GraphID").value_or(""), percent});
        }
        if (done) done(std::move(list));
    });
}

// Deletes one key per call and goes on to the next from the reply. Three keys lead to calls with
// next at 0, 1, 2 and 3, the last of which reports true; an empty list does so at once. The first
// failure stops the chain, leaving the remaining items in place. The shared pointer keeps the keys
// alive between replies.
void VTASWDBManager::DeleteGraphItems(std::shared_ptr<std::vector<Item>> keys, size_t next,
                                      std::function<void(bool)> done) {
    if (next >= keys->size()) return done(true);
    Client()->DeleteItem(
        VTDBGraph::TableName, (*keys)[next], SaveTimeout,
        [this, keys, next, done](const CallResult& r) {
            if (!r.ok()) {
                engine::Log::Error("[AWS] DeleteUser: a picture item stays: " + r.Describe());
                return done(false);
            }
            DeleteGraphItems(keys, next + 1, done);
        });
}

void VTASWDBManager::DeleteUser(const VTDBUsers& user, std::function<void(bool)> done) {
    // Copied because `user` is a reference that may be gone by the time the replies arrive.
    std::string uuid = user.UUID, id = LogId(user.UUID);
    auto finish = [done, id](bool ok, const std::string& why) {
        if (ok)
            engine::Log::Info("DeleteUser " + id + " done");
        else
            engine::Log::Error("DeleteUser " + id + " failed: " + why);
        if (done) done(ok);
    };
    if (!Client()) return finish(false, "the cloud client is not initialised");
    // The picture items go first, so that a failure leaves the user item that lists them.
    QueryGraphs(uuid, IndexPageTimeout,
                [this, uuid, finish](const CallResult& r, std::vector<VTDBGraph> graphs) {
                    if (!r.ok()) return finish(false, r.Describe());
                    auto keys = std::make_shared<std::vector<Item>>();
                    // Only the keys are kept, so the picture data need not stay in memory during
                    // the deletions.
                    for (auto& g : graphs) keys->push_back(g.Key());
                    // The user item is deleted only after the whole chain succeeded. After a
                    // failure DeleteUser can be called again: it queries afresh and finds just the
                    // graphs that are left.
                    DeleteGraphItems(keys, 0, [this, uuid, finish](bool ok) {
                        if (!ok) return finish(false, "a picture item could not be deleted");
                        Client()->DeleteItem(
                            VTDBUsers::TableName, Item{{"UUID", Attr::S(uuid)}}, SaveTimeout,
                            [finish](const CallResult& r) { finish(r.ok(), r.Describe()); });
                    });
                });
}

// True means that the put was handed to the client, not that the dump is stored, since no callback
// follows the outcome. A missing client, an oversized dump or an exception gives false.
bool VTASWDBManager::UpdateDumpTable(const DumpTable& table) {
    const std::string line = "VTASWDBManager UpdateDumpTable";
    try {
        CWDump::AddDumpContext(line);
        auto* client = Client();
        if (!client) {
            CWDump::AddDumpContext(line + " the cloud client is not initialised");
            return false;
        }
        Item item = table.ToItem();
        if (cloud::ItemSize(item) > cloud::kMaxItemBytes) {
            CWDump::AddDumpContext(line + " the dump is larger than an item can be");
            return false;
        }
        client->PutItem(DumpTable::TableName, item, SaveTimeout, nullptr);
        CWDump::AddDumpContext(line + " ok");
        return true;
    } catch (const std::exception& e) {
        Log(e.what());
        return false;
    }
}

// Registers an action under a new number and makes sure that one polling routine is running. The
// action does not run until PlayThreadAction or GetThreadAction marks its entry as ready.
int VTASWDBManager::StartThreadAction(std::function<void()> action) {
    int number;
    bool start = false;
    {
        std::lock_guard lock(threadLock_);
        number = ++ThreadNumber;
        Dict_ThreadAction[number] = ThreadEntry{false, std::move(action)};
        // The flag is tested and set under the lock, so two callers at once cannot both start a
        // routine. The start itself waits until the lock is released.
        if (!Cor_ThreadAction) start = Cor_ThreadAction = true;
    }
    if (start) StartRoutine(Ie_ThreadActions());
    return number;
}

// Only marks the entry; the polling routine runs the action on a later pass. A number that is no
// longer in the table is ignored.
void VTASWDBManager::PlayThreadAction(int index) {
    std::lock_guard lock(threadLock_);
    if (auto it = Dict_ThreadAction.find(index); it != Dict_ThreadAction.end()) it->second.c = true;
}

// Replaces the stored action and marks the entry in one locked step, so the routine cannot pick up
// the old action with the new mark. Nothing is returned to the caller.
void VTASWDBManager::GetThreadAction(int index, std::function<void()> action) {
    std::lock_guard lock(threadLock_);
    if (auto it = Dict_ThreadAction.find(index); it != Dict_ThreadAction.end()) {
        it->second.a = std::move(action);
        it->second.c = true;
    }
}

// Counts entries still waiting for their reply as well as those ready but not yet run.
size_t VTASWDBManager::PendingThreadActions() {
    std::lock_guard lock(threadLock_);
    return Dict_ThreadAction.size();
}

// Looks through the table about once a second and runs what is ready, so a callback can come a
// second or more after its reply. The routine ends when the table is empty, and StartThreadAction
// starts another when needed.
engine::Routine VTASWDBManager::Ie_ThreadActions() {
    while (true) {
        co_await engine::WaitSeconds(1);
        // The numbers are copied first because actions may add or remove entries during the pass.
        // Entries added meanwhile wait for the next one.
        std::vector<int> numbers;
        {
            std::lock_guard lock(threadLock_);
            for (auto& [n, entry] : Dict_ThreadAction) numbers.push_back(n);
        }
        // Walks the copied numbers from last to first, so ready actions run in the reverse of the
        // table's order.
        for (auto it = numbers.rbegin(); it != numbers.rend(); ++it) {
            std::function<void()> action;
            {
                std::lock_guard lock(threadLock_);
                auto found = Dict_ThreadAction.find(*it);
                if (found == Dict_ThreadAction.end() || !found->second.c) continue;
                // The entry is removed before its action runs, so each runs once. The action is
                // called outside the lock, because it may itself call StartThreadAction, which
                // takes the same mutex.
                action = std::move(found->second.a);
                Dict_ThreadAction.erase(found);
            }
            if (action) action();
        }
        // Testing for an empty table and clearing the flag must share one lock. Otherwise an entry
        // added between the two would see a routine still marked as running, and none would be
        // left to serve it. The lock ends with the loop body, before the next wait.
        std::lock_guard lock(threadLock_);
        if (Dict_ThreadAction.empty()) {
            Cor_ThreadAction = false;
            co_return;
        }
    }
}

// The callback runs through the polling routine whether the upload succeeded or not; errors show
// only in the log. Graphs that SizedGraphItem refuses are left out and the others still go up.
void VTASWDBManager::BatchUploadGraphAsync(const std::vector<VTDBGraph>& list,
                                           std::function<void()> callback) {
    std::string text = fmt::format("BatchUploadGraphAsync:{}", list.size());
    for (auto& g : list) text += "\n" + g.ToJsonText(flag_LogIds);
    Log(text);
    // Registered before the request is sent, so the number is valid however early the reply comes.
    int number = StartThreadAction(std::move(callback));
    auto* client = Client();
    std::vector<Item> items;
    // Each graph is copied because SizedGraphItem may clear its bytes, and the caller's list must
    // stay as it is.
    for (auto g : list)
        if (auto item = SizedGraphItem(g)) items.push_back(std::move(*item));
    if (!client) {
        engine::Log::Error("Batch Upload Faulted: the cloud client is not initialised");
        PlayThreadAction(number);
        return;
    }
    client->BatchWriteItem(VTDBGraph::TableName, std::move(items), SaveTimeout,
                           [this, number](const CallResult& r) {
                               if (!r.ok())
                                   engine::Log::Error("Batch Upload Faulted: " + r.Describe());
                               PlayThreadAction(number);
                           });
}

void VTASWDBManager::QueryGraphData(const std::string& uuid,
                                    std::function<void(std::vector<VTDBGraph>)> callback) {
    Log("QueryGraphData " + LogId(uuid) + " start");
    CWDump::AddDumpContext("QueryGraphData Continue Task 1");
    // A placeholder that does nothing holds the number until the reply. Success replaces it with
    // the real callback, while failure plays it as it is, so the callback is not called then.
    int number = StartThreadAction([] {});
    CWDump::AddDumpContext("QueryGraphData Continue Task 2");
    QueryGraphs(uuid, 0,
                [this, number, callback](const CallResult& r, std::vector<VTDBGraph> list) {
                    if (!r.ok()) {
                        // The entry still ends, so that the polling stops.
                        engine::Log::Error("QueryGraphData failed: " + r.Describe());
                        PlayThreadAction(number);
                        return;
                    }
                    // Logging has to come before the list is moved into the action below.
                    if (flag_Log) {
                        if (list.empty()) Log("QueryGraphData is empty ");
                        for (auto& g : list) Log(g.ToJsonText(flag_LogIds));
                    }
                    // The closure owns the list, which must outlive this reply until the polling
                    // routine runs the action. A user without graphs gets the callback with an
                    // empty list.
                    GetThreadAction(number, [callback, list = std::move(list)] {
                        if (callback) callback(list);
                    });
                });
}

// Unlike QueryGraphData, this calls done straight from the reply, without the polling routine, and
// also on failure. The list is then emptied, so a failed query looks to the caller like a user
// without graphs.
void VTASWDBManager::QueryGraphDataWithTimeout(const std::string& uuid, float timeoutSeconds,
                                               std::function<void(std::vector<VTDBGraph>)> done) {
    QueryGraphs(uuid, timeoutSeconds, [done](const CallResult& r, std::vector<VTDBGraph> list) {
        if (!r.ok()) {
            engine::Log::Error("[AWS Query Error]: " + r.Describe());
            list.clear();
        }
        if (done) done(std::move(list));
    });
}

// The callback gets nullopt both when the user has no item and when the load failed; only the
// first case logs "Is empty". The full item is logged only with flag_LogIds set, and before it is
// moved to the callback.
void VTASWDBManager::QueryUserData(const std::string& uuid,
                                   std::function<void(std::optional<VTDBUsers>)> callback) {
    Log("QueryUserData " + LogId(uuid) + " start");
    LoadWithTimeout<VTDBUsers>(uuid, 0, [this, callback](LoadResult<VTDBUsers> r) {
        if (r.item) {
            Log(flag_LogIds ? r.item->ToLocalJson() : "QueryUserData found");
        } else if (r.outcome == LoadOutcome::NoItem) {
            Log("Is empty");
        }
        if (callback) callback(std::move(r.item));
    });
}

void VTASWDBManager::DeleteGraph(const std::string& uuid, const std::string& graphID) {
    Log("DeleteGraph " + LogId(uuid) + " " + graphID + " Start");
}

void VTASWDBManager::QueryGraphData(const std::string& uuid, const std::string& graphID,
                                    std::function<void(std::vector<VTDBGraph>)>) {
    Log("QueryGraphData " + LogId(uuid) + " " + graphID + " start");
}

void VTASWDBManager::QueryUserDataWithLogin(Velantrine::LoginType, const std::string&) {
    Log("ScanAsync " + UserTable + " start");
}

// Unwraps a typed attribute value: {"S":"abc"} gives "abc" and {"N":"42"} gives "42", since
// DynamoDB sends numbers as strings. Other types, and values that are not objects, give an empty
// string.
std::string VTASWDBManager::DumpAttributeVaule(const Json& value) {
    if (value.is_object()) {
        if (auto s = value.find("S"); s != value.end() && s->is_string())
            return s->get<std::string>();
        if (auto n = value.find("N"); n != value.end() && n->is_string())
            return n->get<std::string>();
    }
    return "";
}

// Writes a fixed sample user through the normal path, so it replaces the item "e4" in whichever
// table the settings point to. The result shows only in the log.
void VTASWDBManager::FakeUserUpadate() {
    VTDBUsers user;
    user.UUID = "e4";
    user.DictInt["Token"] = 15000;
    user.ListTheme = {"1", "2"};
    user.ListMonthDailyGetReward = {"202401"};
    user.ListRemoveLogoWaterMark = {"9000002"};
    UpdateUser(user);
}

// Puts a fixed sample graph without picture bytes, through the same size checks as a real one.
void VTASWDBManager::FakeGraph() {
    VTDBGraph graph;
    graph.UUID = "0001-2424-2525-2425-5252";
    graph.GraphID = "9000002";
    graph.ListBlock = {1001, 1002, 1003};
    UpdateGraph(graph, nullptr);
}

void VTASWDBManager::FakeDeleteGraph() {
    DeleteGraph("0001-2424-2525-2425-5252", "9000002");
}

void VTASWDBManager::QueryGraph1() {
    QueryGraphData("0001-2424-2525-2425-5252", "9000002", nullptr);
}

// Reads back the user that FakeUserUpadate writes. The callback is empty, so the outcome can be
// seen only in the log.
void VTASWDBManager::QueryUser() {
    QueryUserData("e4", [](std::optional<VTDBUsers>) {});
}
