#pragma once
// The registry of loaded asset bundles, counted by the path each was loaded from. A loader
// asks GetBundle(path) first and loads and AddBundle()s only when it answers none; every user
// later calls UnloadBundle once, and the last one unloads the bundle. Unloading never takes
// assets away from whoever already loaded them. Main thread only.
#include <map>
#include <memory>
#include <string>

#include "engine/bundle/AssetBundle.h"

namespace Torvesk {

using AssetBundle = std::shared_ptr<engine::AssetBundle>;

struct BundleRef {
    AssetBundle Bundle;
    int RefCount = 1;
    std::string Path;
};

class TKAssetBundleManager {
  public:
    static void AddBundle(const std::string& path, const AssetBundle& bundle);
    static AssetBundle GetBundle(const std::string& path);
    static void UnloadBundle(const AssetBundle& bundle);
    static void UnloadAllBundles();

    // Both maps always hold the same records.
    static inline std::map<std::string, std::shared_ptr<BundleRef>> PathToBundle;
    static inline std::map<const engine::AssetBundle*, std::shared_ptr<BundleRef>> BundleToRef;
    static inline bool _flagLog = false;

    TKAssetBundleManager() = delete;
};

}  // namespace Torvesk

using Torvesk::TKAssetBundleManager;
