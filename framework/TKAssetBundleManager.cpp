/*
 * Keeps one shared record per path in two maps, so a bundle is found by path when taken and by
 * pointer when given back. Adding and getting both raise the record's count and unloading lowers
 * it; at zero the record leaves both maps before its bundle is unloaded.
 */
#include "framework/TKAssetBundleManager.h"

#include <vector>

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace Torvesk {
namespace {

void Info(const std::string& line) {
    if (TKAssetBundleManager::_flagLog) engine::Log::Info(line);
}

}  // namespace

void TKAssetBundleManager::AddBundle(const std::string& path, const AssetBundle& bundle) {
    if (path.empty()) {
        engine::Log::Error("AddBundle  AssetBundle path cannot be null or empty.");
        return;
    }
    if (!bundle) {
        engine::Log::Error("Trying to add null AssetBundle at " + path);
        return;
    }
    auto found = PathToBundle.find(path);
    if (found == PathToBundle.end()) {
        try {
            // A new record starts at 1, which stands for the caller that loaded the bundle.
            auto record = std::make_shared<BundleRef>(BundleRef{bundle, 1, path});
            PathToBundle[path] = record;
            BundleToRef[bundle.get()] = record;
        } catch (const std::exception& e) {
            // Keep both maps equal before the caller sees the failure.
            PathToBundle.erase(path);
            // Erasing a missing key does nothing, so this works whichever insertion threw.
            BundleToRef.erase(bundle.get());
            engine::Log::Error(std::string("AddBundle failed for ") + path + ": " + e.what());
            throw;
        }
        found = PathToBundle.find(path);
    } else {
        // A known path only gains a count; the record keeps the bundle it was first given.
        found->second->RefCount += 1;
    }
    Info(fmt::format("Bundle loaded from {0}, current refCount: {1}", path,
                     found->second->RefCount));
}

AssetBundle TKAssetBundleManager::GetBundle(const std::string& path) {
    if (path.empty()) {
        Info("GetBundle  AssetBundle path cannot be null or empty.");
        return nullptr;
    }
    auto found = PathToBundle.find(path);
    if (found == PathToBundle.end()) {
        Info("AssetBundle not loaded for path: " + path);
        return nullptr;
    }
    // Each successful call adds a use that has to be matched by one UnloadBundle.
    found->second->RefCount += 1;
    Info(fmt::format("RefCount for bundle {0} increased to {1}", path, found->second->RefCount));
    return found->second->Bundle;
}

void TKAssetBundleManager::UnloadBundle(const AssetBundle& bundle) {
    if (!bundle) {
        Info("Attempting to unload null AssetBundle");
        return;
    }
    auto found = BundleToRef.find(bundle.get());
    if (found == BundleToRef.end()) {
        // With no record there is no count to wait for, so the bundle is unloaded at once.
        bundle->Unload();
        Info(fmt::format("Trying to unload an AssetBundle that is not tracked: {0}",
                         bundle->name()));
        return;
    }
    // Copies the shared pointer, because the erasures below drop the maps' references while Path
    // and Bundle are still needed.
    auto record = found->second;
    record->RefCount -= 1;
    Info(fmt::format("RefCount for bundle decreased to {0}", record->RefCount));
    if (record->RefCount <= 0) {
        BundleToRef.erase(found);
        PathToBundle.erase(record->Path);
        record->Bundle->Unload();
        Info("AssetBundle from path " + record->Path + " unloaded.");
    }
}

void TKAssetBundleManager::UnloadAllBundles() {
    // UnloadBundle can erase from PathToBundle, which would invalidate an iterator over it, so the
    // records are copied out first. Each record then gives up one count.
    std::vector<std::shared_ptr<BundleRef>> records;
    for (auto& [path, record] : PathToBundle) records.push_back(record);
    for (auto& record : records) UnloadBundle(record->Bundle);
}

}  // namespace Torvesk
