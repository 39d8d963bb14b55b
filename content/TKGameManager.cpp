// Start-up, the transport glue and the catalogue with its delta chain.
#include "content/TKGameManager.h"

#include <algorithm>
#include <exception>

#include "content/ContentIds.h"
#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/log/LogExcerpt.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Config.h"
#include "framework/CWDump.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "framework/TKHelper.h"
#include "framework/TKLog.h"

void TKGameManager::Awake() {
    ShareInstance = this;
    settings = ContentSettings::FromConfig(engine::Config::Current());
    settings.ApplyWLan();
    settings.AppendBundleFolder();
    InstallGraphSource();
}

void TKGameManager::Start() {
    mainGraphData = DataManager::CData;
    // Sorted before the server check, so the local catalogue is ready to use with no server set.
    if (mainGraphData) mainGraphData->SortData();
    if (!HasServer()) {
        engine::Log::Info("TKGameManager: no content server set, playing from the packaged tables");
        return;
    }
    if (settings.DownloadRecommendGraph) RequestRecommendVersion();
    ServerReflashVersion(0);
    RequestMonthDailyVersion();
    RequestThemeVersion();
    RequestLanStringVersion();
    RequestTopBannerVersion();
    RequestI2Version();
    RequestPopupVersion();
}

void TKGameManager::OnDestroy() {
    // Either lookup can come back empty; the handles are then only forgotten.
    if (auto* engine = engine::Engine::Current())
        if (auto* client = engine->FindService<engine::HttpClient>())
            for (auto handle : inFlight_) client->Cancel(handle);
    inFlight_.clear();
    // The requests of this object ended with it; their ids must not block the next one's.
    ListDownloadingID.clear();
    ListCSptire.clear();
    // A newer object that has already taken ShareInstance keeps its hooks; only the current one
    // clears them.
    if (ShareInstance == this) {
        ShareInstance = nullptr;
        TKHelper::GraphSource.FindGraph = nullptr;
        TKHelper::GraphSource.GetGraphData = nullptr;
    }
}

bool TKGameManager::HasServer() const {
    return !settings.ServerVersionJsonPath.empty() || !settings.ServerVersionPath.empty();
}

bool TKGameManager::ForcedUpdate() const {
    return DataManager::CheckVersionController() == VersionResult::ForceUpdate;
}

void TKGameManager::Send(const std::string& path, ContentTransport::Kind kind,
                         std::function<void(TKGameManager&, const std::string&)> onText,
                         std::function<void(TKGameManager&)> onError) {
    // With an empty path neither callback runs, so callers must not wait for an answer.
    if (path.empty()) return;
    engine::Ref<TKGameManager> self(this);
    // The handle is known only once Send returns; the callbacks run in a later frame.
    auto handle = std::make_shared<engine::HttpHandle>(0);
    // Every answer passes through here: the handle comes off inFlight_, and a null return once the
    // object is gone keeps onText and onError from running.
    auto finished = [self, handle]() -> TKGameManager* {
        TKGameManager* me = self.Get();
        if (me) std::erase(me->inFlight_, *handle);
        return me;
    };
    *handle = ContentTransport::Ie_RequstText(
        path, settings.RequestTimeout, kind,
        [finished, onText = std::move(onText)](const std::string& body) {
            if (TKGameManager* me = finished()) onText(*me, body);
        },
        [finished, onError = std::move(onError)] {
            if (TKGameManager* me = finished(); me && onError) onError(*me);
        });
    inFlight_.push_back(*handle);
}

void TKGameManager::ServerReflashVersion(float /*delay*/) {
    // The time is noted when a version text arrives, not when it is asked for, so after a failed
    // request the next call may ask again at once.
    if (TKHelper::GetDateTime() - TimeRelfashVersion >= settings.ReflashInterval) GetVersion();
}

void TKGameManager::GetVersion() {
    if (ForcedUpdate() || settings.ServerVersionPath.empty()) return;
    CWDump::AddDumpContext("GetVersion Start");
    Send(settings.ServerVersionPath, ContentTransport::Kind::VersionText,
         [](TKGameManager& me, const std::string& text) {
             CWDump::AddDumpContext("GetVersion Get Reponse");
             // A text that does not parse is only logged; the comparison below goes on with
             // whatever ServerVersionOf returns.
             if (!ContentTransport::ParseVersion(text))
                 TKLog::Logger("GetVersion intTryparse Error" + engine::LogExcerpt(text));
             me.ServerVersion = ContentTransport::ServerVersionOf(text, me.settings.DebugVersion);
             const int L = DataManager::version;
             TKLog::Logger("GetVersion server " + std::to_string(me.ServerVersion) +
                           " local version " + std::to_string(L));
             if (L < me.ServerVersion) {
                 DataManager::CleanOldNewFlag();
                 // A delta on its way carries on to the raised version by itself.
                 if (me.deltaInFlight_ == 0) me.RequestDelta(me.ServerVersion);
             } else if (DataManager::GetTodayRecommendGraphCount() == 0 &&
                        DataManager::AddRecommendGraphToCDTata()) {
                 // Reached only when nothing newer is on the server, today had no recommended
                 // pictures and adding them returned true; otherwise the shown list stays as it
                 // is.
                 me.ShowCatalogue("直接刷新新数据 " + std::to_string(L));
             }
             me.TimeRelfashVersion = TKHelper::GetDateTime();
         });
}

void TKGameManager::RequestDelta(int version) {
    // Set before sending, so a version check answered meanwhile raises ServerVersion without
    // starting a second chain; a failed request sets it back to 0.
    deltaInFlight_ = version;
    Send(
        JsonBase() + "/stack/v" + std::to_string(version), ContentTransport::Kind::Body,
        [version](TKGameManager& me, const std::string& body) { me.OnDeltaBody(version, body); },
        [](TKGameManager& me) { me.deltaInFlight_ = 0; });
}

void TKGameManager::OnDeltaBody(int version, const std::string& body) {
    // Cleared before anything can fail, so each early return below leaves a later check free to
    // fetch again.
    deltaInFlight_ = 0;
    auto delta = MainGraphData::FromJson(body);
    if (!delta) {
        // The version stays, so that the next check fetches this delta again.
        engine::Log::Error("Request Version Json " + std::to_string(version) +
                           ": the catalogue delta does not parse; version kept at " +
                           std::to_string(DataManager::version));
        return;
    }
    ContentIds::Filter(*delta);
    try {
        DataManager::AddCData(*delta);
        // Reached only when the merge did not throw, so a failed merge keeps the old version and a
        // later check asks for the catalogue again.
        DataManager::SaveVersion(version);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Request Version Json merge failed: ") + e.what());
        return;
    }
    // The merge is already stored here, so a std::exception from the listener is logged on its own
    // and does not stop the chain.
    try {
        if (NotifyS3UpdateReceived) NotifyS3UpdateReceived();
        DataManager::AddRecommendGraphToCDTata();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Request Version Json after merge: ") + e.what());
    }
    // If version 15 was being fetched while a check raised ServerVersion to 17, 16 and 17 follow
    // one after the other.
    if (version < ServerVersion) {
        RequestDelta(version + 1);
        return;
    }
    ShowCatalogue("Complete Request Version Json " + std::to_string(version));
}

void TKGameManager::ShowCatalogue(const std::string& logLine) {
    // Takes and sorts the merged catalogue before the event goes out, so screens that redraw on it
    // find the new order. In a chain this runs once, after the last delta.
    mainGraphData = DataManager::CData;
    if (mainGraphData) mainGraphData->SortData();
    Torvesk::CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_ReflashAllUI);
    TKLog::Logger(logLine);
}
