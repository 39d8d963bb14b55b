#pragma once

// The registry of loaded asset bundles.
class TKAssetBundleManager {
  public:
    static void UnloadAllBundles();
};
