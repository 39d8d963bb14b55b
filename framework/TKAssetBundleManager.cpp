#include "framework/TKAssetBundleManager.h"

void TKAssetBundleManager::UnloadAllBundles() {}
