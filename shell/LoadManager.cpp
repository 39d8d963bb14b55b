#include "shell/LoadManager.h"

#include "data/AchievementConfigure.h"
#include "data/DataManager.h"
#include "tessera/BuildVersion.h"

void LoadManager::Init() {
    // Before anything can compare versions (compensations, the update check).
    DataManager::AppVersion = TESSERA_VERSION;
    if (flaginit) return;
    AchievmentConfigureManager::LoadAchievementConfigure();
    DataManager::LoadData();
    flaginit = true;
}
