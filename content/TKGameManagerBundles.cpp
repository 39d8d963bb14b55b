// Asset bundles from the packaged data, the data folder and the content server, with the
// versioned download cache.
#include <exception>
#include <system_error>

#include "content/TKGameManager.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/routine/Routine.h"
#include "engine/storage/Files.h"
#include "engine/storage/IdValidator.h"
#include "engine/storage/Paths.h"
#include "framework/TKHelper.h"

namespace fs = std::filesystem;

namespace {

void Debuglog(const TKGameManager& me, const std::string& text) {
    if (me.ShowLog) engine::Log::Info("<color=red> TKGameManager </color>" + text);
}

// A relative bundle path: '/'-separated segments that each pass the id check, so nothing a
// server names can leave the folder it is meant for.
bool SafeRelativePath(const std::string& path) {
    if (path.empty()) return false;
    size_t start = 0;
    // With <= a trailing '/' still yields a last, empty segment, which goes to the check like the
    // others; "a/b" is checked as "a" and then "b".
    while (start <= path.size()) {
        const size_t end = path.find('/', start);
        const std::string segment =
            path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!engine::IdValidator::Check(segment, "bundle path")) return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

// Calls back inside the exception boundary the loaders promise: a throwing callback is logged.
void Deliver(const TKGameManager::BundleCallback& callback, Torvesk::AssetBundle bundle,
             const char* where) {
    if (!callback) return;
    try {
        callback(std::move(bundle));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string(where) + " " + e.what());
    }
}

// An answer a routine waits for; shared, so a routine stopped early leaves nothing dangling.
struct Answer {
    bool finished = false;
    engine::HttpResponse response;
};

}  // namespace

fs::path TKGameManager::BundleCacheFolder() {
    return engine::Paths::Current().data / "BundleCache";
}

void TKGameManager::LoadLocalAssetBundle(const std::string& path, BundleCallback callback,
                                         bool streamingPath) {
    StartRoutine(I_LoadLocalAssetBundle(path, std::move(callback), streamingPath));
}

// The parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first wait.
engine::Routine TKGameManager::I_LoadLocalAssetBundle(std::string path, BundleCallback callback,
                                                      bool streamingPath) {
    Torvesk::AssetBundle bundle;
    fs::path full;
    try {
        // The throw leads to the catch below, so a refused path still answers the callback with
        // null; full is then still empty, and nothing is removed from disk.
        if (!SafeRelativePath(path)) throw std::runtime_error("unsafe bundle path " + path);
        const engine::Paths& paths = engine::Paths::Current();
        full = (streamingPath ? paths.streamingAssets : paths.data) / path;
        bundle = TKAssetBundleManager::GetBundle(full.string());
        if (!bundle) {
            // Loading reads and checks the whole archive; it finishes in a later frame so
            // that every answer arrives the same way.
            co_await engine::NextFrame();
            // Asked again because another load of the same file may have added its bundle during
            // the wait; that one is then used instead of a second copy.
            bundle = TKAssetBundleManager::GetBundle(full.string());
            if (!bundle) {
                bundle = engine::AssetBundle::LoadFromFile(full);
                if (bundle) TKAssetBundleManager::AddBundle(full.string(), bundle);
            }
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("I_LoadLocalAssetBundle ") + e.what());
        bundle.reset();
    }
    if (!bundle) {
        Debuglog(*this, "Failed to load AssetBundle!");
        // A damaged download is dropped so that the next request fetches it again; the
        // packaged data is read only and never touched.
        std::error_code ec;
        if (!streamingPath && !full.empty() && fs::is_regular_file(full, ec)) {
            fs::remove(full, ec);
            engine::Log::Warning("I_LoadLocalAssetBundle: removed the unreadable " + full.string());
        }
    }
    Deliver(callback, std::move(bundle), "I_LoadLocalAssetBundle");
}

void TKGameManager::LoadRemoteAssetBundle(const std::string& path, bool autoUnload,
                                          BundleCallback callback, bool forceDownload, int ver) {
    // A refused path never reaches the server or the cache folder: the local loader refuses it
    // again and answers with null, like any failed load.
    if (!SafeRelativePath(path)) {
        StartRoutine(I_LoadLocalAssetBundle(path, std::move(callback), false));
        return;
    }
    std::error_code ec;
    // A file saved earlier is used without asking the server and without looking at ver; only
    // forceDownload, or TKCaching switched off, gets past it.
    if (TKCaching && !forceDownload &&
        fs::is_regular_file(engine::Paths::Current().data / path, ec)) {
        LoadLocalAssetBundle(path, std::move(callback), false);
        return;
    }
    StartRoutine(I_LoadRemoteAssetBundle(settings.ServerPath + path, path, autoUnload,
                                         std::move(callback), 0, TKWWW ? ver : 0));
}

void TKGameManager::GetBundleBytes(const std::string& url,
                                   std::function<void(const engine::HttpResponse&)> done) {
    engine::HttpRequest request;
    request.url = url;
    request.timeoutSeconds = settings.RequestTimeout;
    engine::Ref<TKGameManager> self(this);
    auto handle = std::make_shared<engine::HttpHandle>(0);
    *handle = engine::HttpClient::Get().Send(
        std::move(request), [self, handle, done = std::move(done)](const engine::HttpResponse& r) {
            // done runs even when the manager is gone, so it may touch only what it holds itself;
            // the routine below passes one that holds a shared Answer.
            if (self) std::erase(self->inFlight_, *handle);
            done(r);
        });
    inFlight_.push_back(*handle);
}

engine::Routine TKGameManager::I_LoadRemoteAssetBundle(std::string url, std::string path,
                                                       bool autoUnload, BundleCallback callback,
                                                       int /*layer*/, int ver) {
    // Waiting a frame first keeps the callback from running inside the caller's own call.
    if (settings.ServerPath.empty()) {
        co_await engine::NextFrame();
        engine::Log::Warning("I_LoadRemoteAssetBundle: no bundle server set for " + path);
        Deliver(callback, nullptr, "I_LoadRemoteAssetBundle");
        co_return;
    }
    engine::Ref<TKGameManager> self(this);
    // There are two ways to fetch: with TKWWW the body goes straight into a cache file and a
    // broken transfer is retried; without it the body comes into memory in one attempt and is then
    // saved or opened from there.
    if (TKWWW) {
        // The cache keeps one file per path and version; a newer version replaces the old.
        const fs::path folder = BundleCacheFolder() / path;
        // For path "a/b" and ver 3 this is BundleCache/a/b/v3.
        const fs::path file = folder / ("v" + std::to_string(ver));
        std::error_code ec;
        fs::create_directories(folder, ec);
        co_await engine::NextFrame();
        Torvesk::AssetBundle bundle;
        if (fs::is_regular_file(file, ec)) {
            bundle = engine::AssetBundle::LoadFromFile(file);
            // A damaged cache file is removed; bundle stays null, so the loop below downloads it
            // again.
            if (!bundle) fs::remove(file, ec);
        }
        // Skipped when the cache had a readable file. With MaxWWW at 0 or less, one attempt is
        // still made.
        for (int attempt = 0; !bundle && attempt < std::max(1, MaxWWW); ++attempt) {
            auto pending = std::make_shared<Answer>();
            engine::HttpRequest request;
            request.url = url;
            request.timeoutSeconds = settings.RequestTimeout;
            request.toFile = file;
            auto handle = std::make_shared<engine::HttpHandle>(0);
            *handle = engine::HttpClient::Get().Send(
                std::move(request), [self, handle, pending](const engine::HttpResponse& r) {
                    if (self) std::erase(self->inFlight_, *handle);
                    pending->response = r;
                    pending->finished = true;
                });
            inFlight_.push_back(*handle);
            while (!pending->finished) co_await engine::NextFrame();
            const engine::HttpResponse& answer = pending->response;
            if (answer.ok()) {
                bundle = engine::AssetBundle::LoadFromFile(file);
                if (!bundle) {
                    engine::Log::Error(url + ": the downloaded bundle cannot be read");
                    // A complete download that cannot be opened is not fetched again in this call,
                    // but its file goes so that the next call does not find it.
                    fs::remove(file, ec);
                    break;
                }
                // Other versions go only after the new file has opened, so a failed download
                // leaves them in place.
                for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
                    if (it->path() != file) fs::remove(it->path(), ec);
                break;
            }
            engine::Log::Error("I_LoadRemoteAssetBundle " + url + ": " +
                               engine::ToString(answer.result) + " " +
                               std::to_string(answer.status) + " " + answer.error);
            // A server's answer is final, and a time-out has waited long enough; only a
            // transfer that broke off on the way is tried again.
            if (answer.result != engine::HttpResult::NetworkError) break;
        }
        // Passes a copy, because the routine still needs the bundle for the unload below.
        Deliver(callback, bundle, "I_LoadRemoteAssetBundle");
        if (!bundle) co_return;
        // With autoUnload the receiver has a quarter of a second to take what it needs out of the
        // bundle. It may also have unloaded the bundle itself by then, hence the IsUnloaded check.
        co_await TKHelper::GetWaitForSeconds(0.25f);
        if (autoUnload && !bundle->IsUnloaded()) TKAssetBundleManager::UnloadBundle(bundle);
        co_return;
    }

    auto pending = std::make_shared<Answer>();
    Debuglog(*this, "I_LoadRemoteAssetBundle Start" + url);
    GetBundleBytes(url, [pending](const engine::HttpResponse& r) {
        pending->response = r;
        pending->finished = true;
    });
    while (!pending->finished) co_await engine::NextFrame();
    const engine::HttpResponse& answer = pending->response;
    if (!answer.ok()) {
        engine::Log::Error("I_LoadRemoteAssetBundle " + url + ": " +
                           engine::ToString(answer.result) + " " + std::to_string(answer.status));
        Deliver(callback, nullptr, "I_LoadRemoteAssetBundle");
        co_return;
    }
    // Catches a refusal that arrives with a success status; without this check its text would be
    // saved under the bundle's path as if it were a bundle.
    if (answer.body.find("AccessDenied") != std::string::npos) {
        engine::Log::Error(url + " AccessDenied!");
        Deliver(callback, nullptr, "I_LoadRemoteAssetBundle");
        co_return;
    }
    if (TKCaching) {
        if (!SaveAssetBundleToLocal(answer.body, path)) {
            Deliver(callback, nullptr, "I_LoadRemoteAssetBundle");
            co_return;
        }
        // The saved file goes through the local loader, which registers the bundle with
        // TKAssetBundleManager and removes the file if it cannot be opened.
        LoadLocalAssetBundle(path, std::move(callback), false);
        co_return;
    }
    Deliver(callback, engine::AssetBundle::LoadFromMemory(answer.body, path),
            "I_LoadRemoteAssetBundle");
}

bool TKGameManager::SaveAssetBundleToLocal(const std::string& data, const std::string& path) {
    if (!SafeRelativePath(path)) return false;
    const fs::path root = engine::Paths::Current().data;
    fs::path folder = root;
    size_t start = 0;
    // Makes each parent folder in turn and leaves the last segment for the file: for
    // "FontAssets/x" only FontAssets is created, for "12s" nothing.
    for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1) {
        folder /= path.substr(start, slash - start);
        std::error_code ec;
        if (fs::is_directory(folder, ec)) continue;
        fs::create_directory(folder, ec);
        if (ec) {
            engine::Log::Error("SaveAssetBundleToLocal: cannot make " + folder.string() + ": " +
                               ec.message());
            return false;
        }
        Debuglog(*this, "CreateDirectory " + folder.string());
    }
    if (!engine::WriteFileAtomic(root / path, data)) {
        engine::Log::Error("SaveAssetBundleToLocal: cannot write " + (root / path).string());
        return false;
    }
    return true;
}

void TKGameManager::GetGraphData(const CGraphData& cGraph, BundleCallback callback) {
    // Picture "12" comes from the packaged "android/svg/svg/12s" when it is Local; with any other
    // location it is asked for as "12s", first in the data folder if TKCaching is on, then from
    // the server.
    if (cGraph.location == GraphLocation::Local)
        LoadLocalAssetBundle("android/svg/svg/" + cGraph.GraphID + "s", std::move(callback), true);
    else
        LoadRemoteAssetBundle(cGraph.GraphID + "s", false, std::move(callback), false, 0);
}

void TKGameManager::GetSpriteFromLocalAssetsBundle(
    const CGraphData& cGraph, std::function<void(engine::SpritePtr, const std::string&)> callback) {
    // Copied because the load may finish after cGraph is gone.
    const std::string id = cGraph.GraphID;
    LoadLocalAssetBundle(
        "android/svg/sprite/" + id + "@512",
        [id, callback = std::move(callback)](Torvesk::AssetBundle bundle) {
            if (!bundle) {
                if (callback) callback(nullptr, id);
                return;
            }
            const auto& names = bundle->GetAllAssetNames();
            // Takes the first asset the bundle names; an empty bundle gives a null sprite, and the
            // callback still runs.
            engine::SpritePtr sprite = names.empty() ? nullptr : bundle->LoadSprite(names[0]);
            if (sprite && sprite->texture())
                if (auto* t = dynamic_cast<engine::Texture2D*>(sprite->texture().get()))
                    t->wrapMode = engine::TextureWrapMode::Clamp;
            // Released before the callback, so the receiver gets the sprite alone and has no
            // bundle to unload.
            TKAssetBundleManager::UnloadBundle(bundle);
            if (callback) callback(sprite, id);
        },
        true);
}

void TKGameManager::InstallGraphSource() {
    engine::Ref<TKGameManager> self(this);
    // Both hooks hold a Ref, not a bare pointer: once the manager is gone, a lookup answers as if
    // the id were unknown.
    TKHelper::GraphSource.FindGraph = [self](const std::string& id) -> std::optional<TKGraphEntry> {
        CGraphDataPtr entry = self ? self->GetCGraphData(id) : nullptr;
        if (!entry) return std::nullopt;
        return TKGraphEntry{entry->GraphID, entry->location == GraphLocation::Internet};
    };
    TKHelper::GraphSource.GetGraphData = [self](const TKGraphEntry& entry,
                                                std::function<void(Torvesk::AssetBundle)> done) {
        if (!self) {
            // Answers with null, so a caller waiting for the bundle does not wait for ever.
            if (done) done(nullptr);
            return;
        }
        CGraphData data;
        data.GraphID = entry.GraphID;
        // FindGraph sets OnServer only for Internet, so an entry it found with any other location
        // is loaded from the packaged data.
        data.location = entry.OnServer ? GraphLocation::Internet : GraphLocation::Local;
        self->GetGraphData(data, std::move(done));
    };
}

void TKGameManager::GetFontAsset(TKFontAsset& fontAsset, int v, std::function<void()> callback) {
    // The record belongs to the caller's font table, which outlives the load.
    TKFontAsset* record = &fontAsset;
    engine::Ref<TKGameManager> self(this);
    LoadLocalAssetBundle(
        "android/" + fontAsset.Path,
        [self, record, v, callback = std::move(callback)](Torvesk::AssetBundle bundle) {
            if (!self) return;
            if (!bundle) {
                self->RequestFontAsset(*record, v, callback);
                return;
            }
            engine::Log::Info("GetFontAsset local " + record->ID + " " + std::to_string(v));
            const auto& names = bundle->GetAllAssetNames();
            if (!names.empty()) record->fontAsset = bundle->LoadFont(names[0]);
            TKAssetBundleManager::UnloadBundle(bundle);
            // The packaged font is already in the record here if it loaded. With Version 1 and v 2
            // it serves until the server's copy replaces it, and the callback waits for that copy.
            if (record->Version != v)
                self->RequestFontAsset(*record, v, callback);
            else if (callback)
                callback();
        },
        true);
}

void TKGameManager::RequestFontAsset(TKFontAsset& fontAsset, int v,
                                     std::function<void()> callback) {
    // The lambda keeps just this pointer, so the record must outlive the download.
    TKFontAsset* record = &fontAsset;
    const std::string path = "FontAssets/" + fontAsset.Path;
    LoadRemoteAssetBundle(
        path, true,
        [record, path, v, callback = std::move(callback)](Torvesk::AssetBundle bundle) {
            // A null bundle counts as one without assets, so no bundle, an empty bundle and an
            // unusable font all end in the one error below.
            const auto& names = bundle ? bundle->GetAllAssetNames() : std::vector<std::string>{};
            auto font = names.empty() ? nullptr : bundle->LoadFont(names[0]);
            // On failure the record keeps the font it had, and the callback is not run.
            if (!font) {
                engine::Log::Error(" RequestFontAsset " + path + " error");
                return;
            }
            engine::Log::Info("RequestFontAsset  Successed " + record->ID + " " +
                              std::to_string(v));
            record->fontAsset = std::move(font);
            if (callback) callback();
        },
        true, 0);
}
