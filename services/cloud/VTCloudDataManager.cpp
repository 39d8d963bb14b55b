// The controller, its local copy of the user record and the sync run.
#include "services/cloud/VTCloudDataManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/DataManager.h"
#include "data/LocalStore.h"
#include "engine/log/Log.h"
#include "engine/storage/Config.h"
#include "engine/storage/IdValidator.h"
#include "framework/CWSaveKey.h"
#include "framework/TKDateTime.h"
#include "framework/TKHelper.h"
#include "services/CWSignMananger.h"
#include "services/cloud/CloudAwait.h"

using Velantrine::GraphMetadata;
using Velantrine::VTDBGraph;
using Velantrine::VTDBUsers;

// Only the first instance takes the shared slot and fills the hooks; a later one returns early and
// leaves them alone. The hooks hold a Ref rather than `this` and check it on each call, so a call
// that arrives after this object is gone does nothing.
void VTCloudDataManager::Awake() {
    if (ShareInstance) return;
    ShareInstance = this;
    // The sign-in manager sits below this layer and reaches the cloud save through these.
    engine::Ref<VTCloudDataManager> self(this);
    CWSignMananger::Cloud.InstantiateAWS = [self] {
        if (auto* me = self.Get()) me->InstantiateAWS();
    };
    // The id, login way and token have to be in place before either sign-in is called: the run
    // reads UUID for its cloud calls, and InstantiateAWS hands the stored login to the table
    // manager.
    CWSignMananger::Cloud.StartSync = [self](const CWSignUserData& user, bool silent) {
        auto* me = self.Get();
        if (!me) return;
        me->UUID = user.id;
        me->LoginWay = SignProviderName(user.SignProvider);
        me->SetLogin(user.ProviderToken);
        if (silent)
            me->SilentSignIn();
        else
            me->FirstSignIn();
    };
    CWSignMananger::Cloud.CleanUserData = [self] {
        auto* me = self.Get();
        if (!me) return;
        me->CleanUserData();
        // The next player must not ride on this one's sign-in.
        me->UUID.clear();
        me->LoginWay.clear();
        me->SetLogin("");
    };
}

void VTCloudDataManager::Start() {
    if (ShareInstance.Get() == this) InstallHooks();
}

// A duplicate that never took the shared slot must not clear the hooks, since they belong to the
// instance that is still working.
void VTCloudDataManager::OnDestroy() {
    if (ShareInstance.Get() != this) return;
    ShareInstance.Reset();
    CWSignMananger::Cloud = {};
    DataManager::UploadUserData = nullptr;
    DataManager::UploadOneGraph = nullptr;
}

// Reports success after one frame and prepares nothing; the cloud side is set up by InstantiateAWS
// once a player is signed in.
engine::Routine VTCloudDataManager::Initialize(std::function<void(bool)> onComplete) {
    co_await engine::NextFrame();
    if (onComplete) onComplete(true);
}

void VTCloudDataManager::Log(const std::string& text) const {
    if (flag_log) engine::Log::Info(text);
}

// Masks the id in a copy, so the live record, which is what gets stored and uploaded, keeps the
// real one.
std::string VTCloudDataManager::UserJsonForLog() const {
    if (!UserData) return "null";
    if (flag_LogIds) return UserData->ToLocalJson();
    VTDBUsers shown = *UserData;
    shown.UUID = "<id>";
    return shown.ToLocalJson();
}

// --- Sign-in and the run.

void VTCloudDataManager::InstantiateAWS() {
    // Repeated calls are harmless: once a table client exists it is kept, also for the next
    // player, whose login then arrives through SetLogin.
    if (flag_instantiate_aws || tables_) return;
    auto* sign = CWSignMananger::ShareInstance.Get();
    if (!sign || !sign->IsSign()) return;
    // Also without local progress: a fresh install must be able to restore from the cloud.
    double started = engine::Time::realtimeSinceStartup();
    // A factory in AWSObject takes precedence, and then no VTASWDBManager is looked up or created
    // here.
    if (AWSObject) {
        tables_ = AWSObject();
    } else {
        auto* manager = VTASWDBManager::ShareInstance.Get();
        if (!manager) {
            auto* object = engine::GameObject::Create("AWS");
            object->tag = "AWS";
            // It takes the deployment's cloud settings when it wakes.
            manager = object->AddComponent<VTASWDBManager>();
        }
        // SetLogin may have run before the manager existed; the login it kept in `logins_` is
        // handed over here.
        if (!logins_.empty()) manager->SetLogins(logins_);
        tables_ = std::make_shared<ASWDBTableClient>(manager);
    }
    // A factory that returns null leaves both the flag and `tables_` unset, so the next call tries
    // again.
    flag_instantiate_aws = tables_ != nullptr;
    Log(fmt::format("aws AWSObject Instantiate {}",
                    engine::Time::realtimeSinceStartup() - started));
}

// The map is emptied first, so it holds one login at most. An empty token, or a config without
// CloudLoginName, passes on an empty map, which also replaces the previous player's sign-in in an
// existing manager.
void VTCloudDataManager::SetLogin(const std::string& token) {
    logins_.clear();
    if (!token.empty()) {
        std::string name = CloudSettings::FromConfig(engine::Config::Current()).CloudLoginName;
        if (name.empty())
            engine::Log::Warning(
                "VTCloudDataManager: no CloudLoginName in the config; the cloud "
                "gets no sign-in");
        else
            logins_[name] = token;
    }
    if (auto* manager = VTASWDBManager::ShareInstance.Get()) manager->SetLogins(logins_);
}

void VTCloudDataManager::SilentSignIn() {
    if (UUID.empty()) return Log("UUID is null");
    Log("SilentSignIn start");
    InstantiateAWS();
    StartRun();
}

// Unlike SilentSignIn this does not create the table client. InstantiateAWS must have succeeded
// before, as DebugSignIn arranges; otherwise the run ends at once as failed.
void VTCloudDataManager::FirstSignIn() {
    if (UUID.empty()) return Log("UUID is null");
    StartRun();
}

void VTCloudDataManager::DebugSignIn(const std::string& uuid, const std::string& loginWay) {
    UUID = uuid;
    LoginWay = loginWay;
    auto* sign = CWSignMananger::ShareInstance.Get();
    CWSignUserData user;
    user.SignProvider = CWSignProvider::Editor;
    user.ProviderId = user.id = uuid;
    if (!sign) {
        // No sign-in manager in this scene: this entry stands for it.
        auto* object = engine::GameObject::Create("CWSignMananger");
        sign = object->AddComponent<CWSignMananger>();
        sign->Data = user;
    } else if (!sign->IsSign()) {
        // InstantiateAWS refuses to work unless the sign-in manager reports a signed-in player, so
        // the given id is filled in there. A player who is already signed in is not overwritten.
        sign->Data = user;
    }
    InstantiateAWS();
    FirstSignIn();
}

// Each run gets its own number. Raising `runGeneration_` retires the run before it, which notices
// at its next Alive check and stops without reporting a result.
void VTCloudDataManager::StartRun() {
    int generation = ++runGeneration_;
    // Set before the routine starts, so that an EndRun reached inside StartRoutine is not
    // overwritten afterwards.
    runActive_ = true;
    if (!StartRoutine(Ie_SyncRun(generation)).Valid()) {
        runActive_ = false;
        engine::Log::Error("VTCloudDataManager: the sync run could not start");
    }
}

// Only the current run may report. A retired run returns here silently; otherwise it would switch
// off the status of the run that replaced it and give the sign-in manager a result for the wrong
// player.
void VTCloudDataManager::EndRun(int generation, bool ok) {
    if (!Alive(generation)) return;
    runActive_ = false;
    SetSynchronizeStatus(false);
    if (auto* sign = CWSignMananger::ShareInstance.Get()) sign->SynchronizeFinished(ok);
}

// Stages in order: read the local and cloud records, fetch pictures the cloud has further along,
// send pictures this device has further along, then put the user record if it changed. The record
// goes last so that its index includes the pictures just sent. Sign-out or a new run can happen
// during any wait, hence the Alive check after each co_await.
engine::Routine VTCloudDataManager::Ie_SyncRun(int generation) {
    SetSynchronizeStatus(true);
    // Dropped so that the run starts from the stored copy, whose owner is checked, and not from
    // whatever an earlier run left in memory.
    UserData.reset();
    if (!tables_) {
        Log("No table client: nothing to sync");
        EndRun(generation, false);
        co_return;
    }
    tables_->EnsureInitialized();

    auto ready = std::make_shared<bool>(false);
    co_await EnsureUserDataReady(generation, ready);
    if (!Alive(generation)) co_return;
    // UserData alone is not enough: offline it can hold the local copy while `ready` stays false,
    // and the run must end before anything is uploaded.
    if (!*ready || !UserData) {
        EndRun(generation, false);
        co_return;
    }

    if (UserData->IsMigrated) {
        Log("已迁移用户，检查本地数据完整性...");
        co_await HandleDownloadGraphToLocal(generation, UserData->GraphMetaList);
    } else {
        co_await HandleOldUserMigration(generation);
    }
    if (!Alive(generation)) co_return;

    co_await HandleCheckAndUploadGraphToCloud(generation);
    if (!Alive(generation)) co_return;

    bool ok = true;
    // The mark can also come from an earlier upload that failed, so the record may go up even when
    // this run found no difference. With nothing to send the run counts as successful.
    if (Dirty_UserData) {
        auto put = std::make_shared<bool>(false);
        co_await PutUserData(generation, put);
        if (!Alive(generation)) co_return;
        ok = *put;
    }
    Log(ok ? "Sync complete" : "Sync ended; the user record did not reach the cloud");
    EndRun(generation, ok);
}

// A routine returns no value, so the result travels through the shared `ready`. It turns true only
// at the very end, once the cloud gave a definite answer and the merged record is stored.
engine::Routine VTCloudDataManager::EnsureUserDataReady(int generation,
                                                        std::shared_ptr<bool> ready) {
    bool local = GetUserDataFromStorage();
    if (local) Log(UserJsonForLog());

    // The cloud record is read even with a local copy: another device may have moved on.
    auto answer = std::make_shared<cloudwait::Answer<LoadResult<VTDBUsers>>>();
    tables_->LoadUser(UUID, kUserLoadLimit, answer->Taker());
    co_await cloudwait::Answered(answer, kUserLoadLimit);
    if (!Alive(generation)) co_return;

    // A missing answer and a failed call are treated alike. Only an explicit NoItem may lead to
    // the new-player branch below; otherwise a dropped connection could put a fresh record over an
    // existing one.
    if (!answer->done || answer->value.outcome == LoadOutcome::Failure) {
        engine::Log::Warning("[情况 A] AWS 同步失败或超时（网络不可达）。进入离线模式。");
        // A local copy stays loaded so that play-time changes are marked for the next run;
        // nothing goes up in a run that could not read the cloud.
        if (!local) UserData.reset();
        co_return;
    }

    if (answer->value.outcome == LoadOutcome::NoItem) {
        Log("User is new");
        // A local copy survives here with its own IsMigrated value. Only a device without one
        // starts a blank record, marked as migrated because there is no older layout to convert,
        // which spares the run the index query.
        if (!UserData) {
            UserData.emplace();
            UserData->IsMigrated = true;
        }
        LoadUserData();
        MarkUserDataDirty();
        SaveUserDataToStorage();
    } else {
        VTDBUsers cloud = std::move(*answer->value.item);
        CleanGraphMetaList(cloud);
        if (local) {
            MergeGraphMeta(cloud.GraphMetaList);
            // The cloud says whether its index is kept by this layout.
            UserData->IsMigrated = cloud.IsMigrated;
        } else {
            UserData = cloud;
        }
        // LoadUserData rebuilds the counters from DataManager, so what SynUserDataToLocal writes
        // there reaches the record only in this order. The comparison with the cloud comes after
        // both, when the record is complete.
        SynUserDataToLocal(cloud);
        LoadUserData();
        // What this device adds (larger counters, its own list items and pictures) goes back.
        if (!SameAsCloud(cloud)) MarkUserDataDirty();
        SaveUserDataToStorage();
    }
    Log(UserJsonForLog());
    *ready = true;
}

// Takes the list by value: the caller passes the index inside UserData, which can be reset or
// changed while this routine waits. A picture that fails is skipped and the rest still come down.
engine::Routine VTCloudDataManager::HandleDownloadGraphToLocal(int generation,
                                                               std::vector<GraphMetadata> list) {
    Log("准备开始下载图片 ");
    for (const GraphMetadata& entry : list) {
        if (!Alive(generation) || !UserData) co_return;
        // The id comes from the cloud and is used below to look up local data, so it is validated
        // before its first use.
        if (!engine::IdValidator::Check(entry.ID, "cloud picture")) continue;
        GraphDataPtr local = DataManager::LoadGraphData(entry.ID, false);
        // Only a picture that the cloud holds further along is fetched.
        if (local && !(entry.Percent > local->CompletePercent)) continue;
        Log("下载图片 " + entry.ID);
        // The answer is shared with the callback, so a reply that comes after the time limit still
        // has somewhere to go when this routine has moved on or ended.
        auto answer = std::make_shared<cloudwait::Answer<LoadResult<VTDBGraph>>>();
        tables_->LoadGraph(UUID, entry.ID, kGraphLoadLimit, answer->Taker());
        co_await cloudwait::Answered(answer, kGraphLoadLimit);
        if (!Alive(generation) || !UserData) co_return;
        if (!answer->done || answer->value.outcome != LoadOutcome::Item) {
            Log("下载图片失败 " + entry.ID);
            continue;
        }
        VTDBGraph graph = std::move(*answer->value.item);
        if (graph.GraphID != entry.ID) {
            engine::Log::Warning("下载图片 " + entry.ID + ": the item names another picture");
            continue;
        }
        if (graph.CompletePercent > 0) SaveOneGraphToLocal(std::move(graph));
    }
    Log("准备开始下载图片结束");
}

// For records whose index is not yet kept in the user item: the index is queried from the picture
// table, the pictures are fetched, and the index is merged into the record.
engine::Routine VTCloudDataManager::HandleOldUserMigration(int generation) {
    Log("开始老用户数据迁移检查...");
    auto answer = std::make_shared<cloudwait::Answer<std::optional<std::vector<GraphMetadata>>>>();
    tables_->QueryOnlyGraphIDs(UUID, answer->Taker());
    co_await cloudwait::Answered(answer, kIndexQueryLimit);
    if (!Alive(generation) || !UserData) co_return;
    // No value means the query failed, and IsMigrated stays false so the next run comes back here.
    // An empty list is a success: the player has no pictures in the cloud and counts as migrated.
    if (answer->done && answer->value) {
        Log(fmt::format("拉取到索引 {} 条", answer->value->size()));
        co_await HandleDownloadGraphToLocal(generation, *answer->value);
        if (!Alive(generation) || !UserData) co_return;
        // The index now says what the picture table holds, so the upload check sends only
        // what this device has further along.
        MergeGraphMeta(*answer->value);
        UserData->IsMigrated = true;
    } else {
        engine::Log::Warning("老用户数据迁移: the index query failed; tried again next run");
    }
    MarkUserDataDirty();
    SaveUserDataToStorage();
}

// Compares local pictures with the index and sends those further along here. It does nothing until
// the interval since the last completed check has passed, so most of its cost falls on a few runs.
engine::Routine VTCloudDataManager::HandleCheckAndUploadGraphToCloud(int generation) {
    if (!UserData || !flag_instantiate_aws || !TimeToFixGraph()) co_return;
    std::vector<VTDBGraph> list;
    if (DataManager::data) {
        auto records = DataManager::data->ListGraphData;
        for (const GraphDataPtr& g : records) {
            if (!g || g->CompletePercent == 0) continue;
            auto& index = UserData->GraphMetaList;
            auto meta = std::find_if(index.begin(), index.end(),
                                     [&](const GraphMetadata& m) { return m.ID == g->GraphID; });
            // With 60 in the index, a local 60 is skipped and a local 80 is sent; a picture
            // without an index entry is always sent. This also keeps an older local picture from
            // replacing a newer one whose download failed.
            if (meta != index.end() && !(meta->Percent < g->CompletePercent)) continue;
            if (auto record = LoadGraph(g->GraphID)) list.push_back(std::move(*record));
        }
    }
    Log(fmt::format("查找出差异的需要上传的文件:{}", list.size()));
    auto allOk = std::make_shared<bool>(true);
    if (!list.empty()) co_await HandleUploadListGraphToCloud(generation, list, allOk);
    if (!Alive(generation) || !UserData) co_return;
    // A picture that did not go up keeps the check due, so the next run tries it again.
    if (*allOk)
        RecordUploadGraph();
    else
        engine::Log::Warning("Some pictures did not reach the cloud; the check runs again");
    CleanupFixStatus();
    // Successful uploads raised entries in the index through their callbacks; the record has to be
    // stored and sent for that to last.
    if (!list.empty()) {
        MarkUserDataDirty();
        SaveUserDataToStorage();
    }
    Log("Fix Complete");
}

// Sends one picture at a time and waits for each answer. The list is a parameter by value, so the
// `record` reference stays valid across the waits.
engine::Routine VTCloudDataManager::HandleUploadListGraphToCloud(int generation,
                                                                 std::vector<VTDBGraph> list,
                                                                 std::shared_ptr<bool> allOk) {
    Log(fmt::format("开始单个对齐上传，总计: {0} 张", list.size()));
    engine::Ref<VTCloudDataManager> self(this);
    for (size_t i = 0; i < list.size(); ++i) {
        if (!Alive(generation) || !UserData) co_return;
        const VTDBGraph& record = list[i];
        Log(fmt::format("正在上传 ({0}/{1}): {2}", i + 1, list.size(), record.GraphID));
        // An oversized picture leaves `allOk` untouched: it would be refused again next time, and
        // must not keep the check due for ever.
        if (GraphJsonBytes(record) > kMaxGraphJsonBytes) {
            engine::Log::Error(record.GraphID + " 数据过大，直接跳过，防止卡死队列");
            continue;
        }
        auto answer = std::make_shared<cloudwait::Answer<bool>>();
        // Copied for the callback, which can run after this routine has ended or another player
        // has signed in; the id is compared before any index is touched.
        std::string uuid = UUID, id = record.GraphID;
        float percent = record.CompletePercent;
        tables_->UpdateGraph(record, [answer, self, uuid, id, percent](bool ok) {
            answer->done = true;
            answer->value = ok;
            auto* me = self.Get();
            if (!ok || !me) return;
            // A late answer still raises the index of the player it was sent for.
            if (me->UserData && me->UserData->UUID == uuid) me->AddOrUpdateMeta(id, percent);
            me->Log(id + " 上传成功");
        });
        co_await cloudwait::Answered(answer, kUploadLimit);
        if (!Alive(generation) || !UserData) co_return;
        // A timeout only says that no answer came in time. The picture counts as failed for this
        // check, though a late success can still raise its index entry.
        if (!(answer->done && answer->value)) {
            *allOk = false;
            engine::Log::Warning("画作 " + id + " 上传超时或超限，跳过此张。");
        }
        co_await engine::WaitSeconds(kUploadPause);
    }
}

engine::Routine VTCloudDataManager::PutUserData(int generation, std::shared_ptr<bool> ok) {
    auto answer = std::make_shared<cloudwait::Answer<bool>>();
    UploadUserData(answer->Taker());
    co_await cloudwait::Answered(answer, kUploadLimit);
    if (!Alive(generation)) co_return;
    if (!answer->done) {
        // No answer in time counts as a failure: the record goes up again next run.
        Dirty_UserData = true;
        engine::Log::Warning("Update User Data: no answer in time");
    }
    *ok = answer->done && answer->value;
}

// Refreshes the record from the game state before sending, which also creates UserData when there
// is none. `done` gets false at once without a player or a table client.
void VTCloudDataManager::UploadUserData(std::function<void(bool)> done) {
    if (UUID.empty() || !tables_) {
        if (done) done(false);
        return;
    }
    Log("Update User Data");
    LoadUserData();
    // Remembers which state is being sent. If it goes out at serial 5 and a change raises it to 6
    // meanwhile, success leaves the record dirty, because the cloud does not have that change yet.
    unsigned serial = dirtySerial_;
    engine::Ref<VTCloudDataManager> self(this);
    tables_->UpdateUser(*UserData, [self, serial, done](bool ok) {
        if (auto* me = self.Get()) {
            if (!ok) {
                me->Dirty_UserData = true;
                engine::Log::Warning("Update User Data failed; it goes up with the next run");
            } else if (me->dirtySerial_ == serial) {
                // A change made while the record was on its way keeps the mark.
                me->Dirty_UserData = false;
            }
        }
        if (done) done(ok);
    });
}

void VTCloudDataManager::MarkUserDataDirty() {
    Dirty_UserData = true;
    ++dirtySerial_;
}

// Rebuilds the record from the current game state. The picture index and IsMigrated are not
// touched here; they are kept by the sync stages. It does not mark the record dirty, so callers
// that need an upload do that themselves.
void VTCloudDataManager::LoadUserData() {
    Log("Load User Data start");
    if (!UserData) {
        UserData.emplace();
        UserData->IsMigrated = true;
    }
    VTDBUsers& u = *UserData;
    u.UUID = UUID;
    u.LoginWay = LoginWay;
    u.Last_SyncTime = TKDateTime::Now().ToString();
    u.LoginPlatform = Velantrine::ToString(Velantrine::LoginPlatform::Android);
    // Rebuilt from nothing, so a key that is not written below does not stay in the record. The
    // lists further down behave differently: they keep their old content when their source is
    // absent.
    u.DictInt.clear();
    u.DictInt["Token"] = DataManager::GetToken();
    u.DictInt["ToolHint"] = DataManager::GetToolCount(ToolType::Hint);
    u.DictInt["ToolBucket"] = DataManager::GetToolCount(ToolType::Bucket);
    u.DictInt["ToolDropper"] = DataManager::GetToolCount(ToolType::Dropper);
    u.DictInt["ToolBrush"] = DataManager::GetToolCount(ToolType::Brush);
    if (auto& gd = DataManager::gameData) {
        u.DictInt[CWSaveKey::Key_InGameRewardID] = gd->InGameRewardID;
        u.DictInt[CWSaveKey::Key_InGameRewardRecordTime] = gd->InGameRewardRecordTime;
        u.ListTheme = gd->ListThemeBuyRecord;
        u.ListMonthDailyGetReward = gd->ListMonthDailyGetReward;
        u.ListRemoveLogoWaterMark = gd->ListRemoveLogoWaterMark;
    }
    u.DictInt["RecommendGraphCount"] = DataManager::GetTodayRecommendGraphCount();
    u.DictInt[CWSaveKey::Key_PlayGraph] =
        DataManager::data ? DataManager::data->GetPlayGraphCount() : 0;
    if (auto& am = DataManager::AchievementManager) {
        u.AchievementRecordDatas.clear();
        for (auto& r : am->ListRecordData)
            if (r) u.AchievementRecordDatas.push_back(*r);
    }
    if (GetToolGuideList) u.ListToolGuide = GetToolGuideList();
    Log("Load User Data End");
}

// Compares the items as they would be sent. Sync time, login way and platform are levelled first,
// because LoadUserData sets them on every call and they would make an otherwise equal record look
// changed.
bool VTCloudDataManager::SameAsCloud(const VTDBUsers& cloud) const {
    if (!UserData) return false;
    VTDBUsers mine = *UserData;
    mine.Last_SyncTime = cloud.Last_SyncTime;
    mine.LoginWay = cloud.LoginWay;
    mine.LoginPlatform = cloud.LoginPlatform;
    return mine.ToItem() == cloud.ToItem();
}

void VTCloudDataManager::SetSynchronizeStatus(bool flag) {
    IsSynchronize = flag;
    if (Action_Synchronize) Action_Synchronize(flag);
}

// The comparison is strict: with an interval of 100, a difference of 100 is not due and 101 is.
// When no time was ever stored, `last` is 0 and the difference is the clock value itself.
bool VTCloudDataManager::TimeToFixGraph() {
    long long now = TKHelper::GetDateTime();
    long long last = static_cast<long long>(GetUploadTime());
    Log(fmt::format("RecordUploadGraph:{} {} {} {}", now, last, now - last,
                    Interval_UpdateGraphData));
    return now - last > Interval_UpdateGraphData;
}

void VTCloudDataManager::RecordUploadGraph() {
    Log("RecordUploadGraph ");
    SetUploadTime(static_cast<float>(TKHelper::GetDateTime()));
}

// Listeners hear that synchronizing is over here, before the user record goes up; EndRun sends the
// same signal again at the end of the run.
void VTCloudDataManager::CleanupFixStatus() {
    flag_SyncLocal_GraphData = false;
    SetSynchronizeStatus(false);
}

// Without a loaded record the id alone is enough to ask for the deletion. Local data is dropped
// only after the cloud confirmed, and `done` receives the cloud's result even if this object is
// gone by then.
void VTCloudDataManager::DeleteUser(std::function<void(bool)> done) {
    VTDBUsers record;
    if (UserData) {
        record = *UserData;
    } else {
        Log("Delete user UserData is null");
        if (UUID.empty()) {
            Log("UUID is null");
            if (done) done(false);
            return;
        }
        Log("UUId is " + LogId(UUID));
        record.UUID = UUID;
    }
    if (!tables_) {
        engine::Log::Error("DeleteUser: no table client");
        if (done) done(false);
        return;
    }
    engine::Ref<VTCloudDataManager> self(this);
    tables_->DeleteUser(record, [self, done](bool ok) {
        auto* me = self.Get();
        if (me && ok) {
            me->Log("DeleteUser complete");
            if (auto* sign = CWSignMananger::ShareInstance.Get(); sign && sign->IsSign())
                sign->SignOut();  // which drops the local copy too
            else
                me->CleanUserData();
        } else if (!ok) {
            // The player stays signed in, so that the deletion can be asked for again.
            engine::Log::Error("DeleteUser failed; the cloud record stays");
        }
        if (done) done(ok);
    });
}

// --- The local copy.

void VTCloudDataManager::SaveUserDataToStorage() {
    if (!UserData) return;
    LocalStore::Prefs().SetString(SaveKey, UserData->ToLocalJson());
    Log("SaveUserDataToStorage " + UserJsonForLog());
}

// True only when a readable copy of the signed-in player is now in UserData. An empty text means
// no copy, which is also what CleanUserData leaves behind.
bool VTCloudDataManager::GetUserDataFromStorage() {
    std::string text = LocalStore::Prefs().GetString(SaveKey, "");
    if (text.empty()) return false;
    auto user = VTDBUsers::FromLocalJson(text);
    if (!user) {
        // Kept aside and cleared, so this run and the next go on as without a local copy.
        auto kept = LocalStore::KeepUnreadable(SaveKey, text);
        engine::Log::Error(std::string("GetUserDataFromStorage: the local copy is unreadable") +
                           (kept.empty() ? "" : "; kept as " + kept.string()));
        // Cleared only when the text was kept aside; otherwise the stored text remains the only
        // copy and stays where it is.
        if (!kept.empty()) LocalStore::Prefs().SetString(SaveKey, "");
        return false;
    }
    // Has to come before the owner check: an empty UUID would not match the stored id, and the
    // player's own copy would be cleared as somebody else's.
    if (UUID.empty()) return false;  // nobody signed in: the copy waits for its player
    if (user->UUID != UUID) {
        // Another player's progress must not reach this player's cloud record.
        engine::Log::Warning(
            "GetUserDataFromStorage: the local copy belongs to another player; "
            "cleared");
        LocalStore::Prefs().SetString(SaveKey, "");
        return false;
    }
    // Moved into UserData before cleaning, because SaveUserDataToStorage writes UserData and not
    // the local variable.
    UserData = std::move(*user);
    if (CleanGraphMetaList(*UserData)) {
        SaveUserDataToStorage();
        MarkUserDataDirty();
    }
    Log("GetUserDataFromStorage 成功读取并完成清理。");
    return true;
}

void VTCloudDataManager::CleanUserData() {
    LocalStore::Prefs().SetString(SaveKey, "");
    UserData.reset();
    Dirty_UserData = false;
    // A run still going belongs to the player who left: it ends at its next step.
    ++runGeneration_;
    // The retired run can no longer pass EndRun's check, so the status is switched off here. The
    // sign-in manager gets no SynchronizeFinished for it.
    if (runActive_) {
        runActive_ = false;
        SetSynchronizeStatus(false);
    }
}

// Drops entries without an id or progress and merges duplicates, keeping the larger value and the
// order of first appearance: A 30, A 50, B 0 becomes A 50. Returns true only when something
// changed, which tells the caller to store the result.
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
    // Logged before the move below, while the list still has its old size to report.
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
