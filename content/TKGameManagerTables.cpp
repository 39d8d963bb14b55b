// The version-and-body steps of every table other than the catalogue, and the one-off
// requests. A table's local version moves only once its body was applied.
#include <exception>
#include <optional>

#include "content/ContentIds.h"
#include "content/TKGameManager.h"
#include "data/DataManager.h"
#include "data/LocalStore.h"
#include "engine/log/Log.h"
#include "engine/log/LogExcerpt.h"
#include "engine/serialization/Json.h"
#include "engine/storage/IdValidator.h"
#include "framework/CWDump.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/FontManager.h"
#include "framework/LanaguageConfigure.h"
#include "framework/MsgEvent.h"
#include "framework/TKLog.h"

using ContentTransport::Kind;

namespace {
// A plain record from a JSON body; none when the body is no object or a field does not read.
template <class T>
std::optional<T> ReadRecord(const std::string& body) {
    // FromJson reports an unreadable field by throwing, which is turned into an empty result here,
    // so a half-filled record never reaches the caller.
    auto tree = engine::ParseJson(body);
    if (!tree || !tree->is_object()) return std::nullopt;
    T data;
    try {
        FromJson(*tree, data);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return data;
}
}  // namespace

// Runs the shared two-step update: fetch the server's version number, compare it with the local
// one, and fetch the body only when the server is ahead. The table is captured by value in both
// callbacks because they may run after this call has returned. The manager reaches them as a
// parameter, not through a captured this.
void TKGameManager::RequestTable(Table table) {
    // Tables that set this flag are left alone during a forced update; the recommend and language
    // text tables clear it and still go out.
    if (table.skipOnForceUpdate && ForcedUpdate()) return;
    if (!HasServer() || JsonBase().empty()) return;
    CWDump::AddDumpContext(std::string(table.breadcrumb) + " Start");
    Send(table.versionPath, Kind::VersionText, [table](TKGameManager& me, const std::string& text) {
        CWDump::AddDumpContext(std::string(table.breadcrumb) + " Get Reponse");
        const int S = ContentTransport::ServerVersionOf(text, table.debugOverride);
        // The local version is read when the reply arrives, not when the request was sent, so an
        // update applied in between is taken into account.
        const int L = table.localVersion();
        TKLog::Logger(std::string(table.name) + " server " + std::to_string(S) + " local " +
                      std::to_string(L));
        // Equal versions need no download, and a lower server number never rolls the local table
        // back.
        if (S <= L) return;
        // The version number completes the body's address: a prefix ending in /Theme/ with version
        // 12 asks for /Theme/12, while the recommend prefix gives /recommend/v12.
        me.Send(table.bodyPrefix + std::to_string(S), Kind::Body,
                [table, S](TKGameManager&, const std::string& body) {
                    // Starts as false so that an exception from apply ends in the same branch as a
                    // refusal. With server version 7 and local version 5, a failed body leaves 5
                    // in place, and the next request sees 7 as newer and tries again.
                    bool applied = false;
                    try {
                        applied = table.apply(body, S);
                    } catch (const std::exception& e) {
                        engine::Log::Error(std::string(table.name) + " body " + std::to_string(S) +
                                           ": " + engine::LogExcerpt(e.what()));
                    }
                    if (!applied)
                        engine::Log::Error(std::string(table.name) + " body " + std::to_string(S) +
                                           " not applied; local version stays " +
                                           std::to_string(table.localVersion()));
                });
    });
}

// Does nothing unless the setting enables the recommended pictures. The settings and addresses are
// copied into the table now, so later changes to them do not affect this request.
void TKGameManager::RequestRecommendVersion() {
    if (!settings.DownloadRecommendGraph) return;
    RequestTable({"RequestRecommendVersion", "RequestRecommendVersion",
                  JsonBase() + "/recommend/recommendversion", JsonBase() + "/recommend/v", false,
                  settings.DebugRecommendVersion,
                  [] { return DataManager::GetRecommendGraphVersion(); },
                  [](const std::string& body, int N) {
                      auto table = RecommendGraphData::FromJson(body);
                      if (!table) return false;
                      // Ids are filtered before the table is handed to DataManager, so the rest of
                      // the program sees only the filtered list.
                      ContentIds::Filter(*table);
                      DataManager::ReplaceRecommendGraphData(
                          std::make_shared<RecommendGraphData>(std::move(*table)));
                      // The version is stored after the data has been replaced. The early return
                      // above skips it, which keeps a body that does not parse eligible for
                      // another download.
                      DataManager::SetRecommendGraphVersion(N);
                      return true;
                  }});
}

void TKGameManager::RequestMonthDailyVersion() {
    RequestTable({"RequestMonthDailyVersion", "RequestMonthDailyVersion",
                  JsonBase() + "/MonthDaily/version", JsonBase() + "/MonthDaily/", true,
                  settings.DebugMonthVersion,
                  [] { return DataManager::MDData ? DataManager::MDData->Version : 0; },
                  [](const std::string& body, int) {
                      auto tree = engine::ParseJson(body);
                      if (!tree) return false;
                      // Filtering works on the parsed tree, which is then written back to text
                      // because the DataManager call takes a string. Passing the original body on
                      // would bypass the filter.
                      ContentIds::FilterMonthDaily(*tree);
                      return DataManager::MonthDaily_RequestServerData(LocalStore::Dump(*tree));
                  }});
}

void TKGameManager::RequestThemeVersion() {
    RequestTable({"RequestThemeVersion", "RequestThemeVersion", JsonBase() + "/Theme/version",
                  JsonBase() + "/Theme/", true, settings.DebugThemeVersion,
                  [] { return DataManager::GetThemeVersion(); },
                  [](const std::string& body, int) {
                      auto table = ThemeDataMananger::FromJson(body);
                      if (!table) return false;
                      ContentIds::Filter(*table);
                      auto next = std::make_shared<ThemeDataMananger>(std::move(*table));
                      // The pointer comparison below checks that the manager now in place is this
                      // very object. If the change was not taken up, apply reports false and the
                      // failure is logged.
                      DataManager::ChangeThemeManager(next);
                      return DataManager::ThemeManager == next;
                  }});
}

// Connects the language hooks to LanaguageConfigure and FontManager. Until the hooks are set,
// RequestLanStringVersion sends nothing and RequestI2Version cannot apply a body.
void TKGameManager::UseLanguageTables() {
    GetLanStringVersion = [] { return LanaguageConfigure::GetLanStringVersion(); };
    ChangeLanStringManager = [](const std::string& json) {
        return LanaguageConfigure::ChangeLanStringManager(json);
    };
    AddL2LanguageSourceData = [](const std::string& csv) {
        // The font manager is looked up on each call instead of being captured, so one that
        // appears later is still found. Without it the result is false, and the terms version does
        // not advance.
        auto* fonts = FontManager::ShareInstance.Get();
        if (!fonts) TKLog::Logger("AddL2LanguageSourceData: no FontManager in the scene");
        return fonts && fonts->AddL2LanguageSourceData(csv);
    };
}

void TKGameManager::RequestLanStringVersion() {
    // Both hooks are needed, one to compare versions and one to apply the text, so the request is
    // not started with only one of them.
    if (!GetLanStringVersion || !ChangeLanStringManager) {
        TKLog::Logger("RequestLanStringVersion: no text table to update");
        return;
    }
    RequestTable({"RequestLanStringVersion", "RequestLanStringVersion",
                  JsonBase() + "/LanString/LanVersion", JsonBase() + "/LanString/", false,
                  settings.DebugLanStringVersion,
                  [] { return GetLanStringVersion ? GetLanStringVersion() : 0; },
                  [](const std::string& body, int) {
                      return ChangeLanStringManager && ChangeLanStringManager(body);
                  }});
}

// Follows the same two steps as RequestTable but is written out separately, because it also
// publishes the server's version and dispatches an event once the banner is saved.
void TKGameManager::RequestTopBannerVersion() {
    if (ForcedUpdate() || !HasServer() || JsonBase().empty()) return;
    CWDump::AddDumpContext("RequestTopBannerVersion Start");
    Send(JsonBase() + "/topbanner/tbversion", Kind::VersionText,
         [](TKGameManager& me, const std::string& text) {
             // Unreadable version text is only logged here; ServerVersionOf still decides which
             // number is used.
             if (!ContentTransport::ParseVersion(text))
                 TKLog::Logger("GetVersion  intTryparse Error" + engine::LogExcerpt(text));
             const int S =
                 ContentTransport::ServerVersionOf(text, me.settings.DebugTopBannerVersion);
             // Recorded before the comparison, so the server's number is known even when the local
             // banner is current and no body is fetched.
             me.TopBannerServerVersion = S;
             if (S <= DataManager::TopBannerVersion) return;
             me.Send(
                 me.JsonBase() + "/topbanner/" + std::to_string(S), Kind::Body,
                 [S](TKGameManager&, const std::string& body) {
                     auto banner = TopBanner::FromJson(body);
                     if (!banner) {
                         engine::Log::Error("top banner " + std::to_string(S) + " does not parse");
                         return;
                     }
                     // Filter, save the banner, save its version, then notify: listeners that
                     // reload on the event find the new banner and its version in place. A body
                     // that does not parse returns before this point and changes neither.
                     ContentIds::Filter(*banner);
                     DataManager::SaveTopBanner(std::make_shared<TopBanner>(std::move(*banner)));
                     DataManager::SaveTopBannerVersion(S);
                     Torvesk::CWNotificationDelegateCenter::dispatchEvent(
                         MsgEvent::MsgReflashTopBanner);
                 });
         });
}

void TKGameManager::RequestI2Version() {
    RequestTable({"RequestI2Version", "RequestPopupVersion", JsonBase() + "/i2/version",
                  JsonBase() + "/i2/", true, settings.DebugI2Version,
                  [] { return DataManager::GetKeyValue<int>("i2Version"); },
                  [](const std::string& body, int N) {
                      if (!AddL2LanguageSourceData) {
                          TKLog::Logger("RequestI2Version: no localisation package for the terms");
                          return false;
                      }
                      // A refused import returns before the version is written, so the same body
                      // is requested again next time.
                      if (!AddL2LanguageSourceData(body)) return false;
                      DataManager::SetKeyValue("i2Version", N);
                      return true;
                  }});
}

void TKGameManager::RequestPopupVersion() {
    RequestTable({"RequestPopupVersion", "RequestPopupVersion", JsonBase() + "/popup/version",
                  JsonBase() + "/popup/", true, settings.DebugPopupVersion,
                  [] { return DataManager::GetKeyValue<int>("PopUp"); },
                  [](const std::string& body, int N) {
                      auto table = PopupDataManager::FromJson(body);
                      if (!table) return false;
                      ContentIds::Filter(*table);
                      // The new table is installed before its version is recorded; reversing the
                      // two could mark a version as current before its data is in use.
                      DataManager::ChangePopupManager(
                          std::make_shared<PopupDataManager>(std::move(*table)));
                      DataManager::SetKeyValue("PopUp", N);
                      return true;
                  }});
}

// Asks for a grant addressed to this player. There is no version step: the player's id forms the
// path, and CanGetCompensata decides whether a received grant still counts.
void TKGameManager::RequestCompensata() {
    if (!HasServer() || JsonBase().empty()) return;
    const std::string guid = DataManager::GetGuid();
    // The id becomes part of the request path, so one that fails the check sends no request.
    if (!engine::IdValidator::Check(guid, "compensation player id")) return;
    const std::string path = JsonBase() + "/Compensata/" + guid;
    Send(
        path, Kind::Body,
        [](TKGameManager&, const std::string& body) {
            auto data = ReadRecord<CompensateData>(body);  // a malformed grant is no grant
            // Eligibility is tested before the grant is added, and the tip is shown only
            // afterwards, so the player is not told of a reward that was not credited.
            if (!data || !DataManager::CanGetCompensata(*data)) return;
            DataManager::AddCompensata(*data);
            // The tip is an optional hook; without it the grant is still credited.
            if (ShowCompensataTip) ShowCompensataTip(data->RewardValue);
        },
        [path](TKGameManager&) { TKLog::Logger("RequestCompensata 没有找到  " + path); });
}

// Fetches one settings record without comparing versions, and has no forced-update test, so it
// also goes out during a forced update.
void TKGameManager::RequestVersionController() {
    if (!HasServer() || JsonBase().empty()) return;
    std::string base = JsonBase();
    // Adds a slash only when the base lacks one, so both forms of the base give the same path.
    // Calling back() relies on the empty check above.
    const std::string path = base + (base.back() == '/' ? "" : "/") + "versioncontroller";
    Send(
        path, Kind::Body,
        [](TKGameManager&, const std::string& body) {
            // A body that does not read as a record leaves the current version controller
            // unchanged.
            if (auto data = ReadRecord<VersionControll>(body))
                DataManager::SetVersionController(*data);
        },
        [path](TKGameManager&) { TKLog::Logger("RequestVersionController 没有找到  " + path); });
}
