#include "shell/LoadManager.h"

#include "data/AchievementConfigure.h"
#include "data/DataManager.h"

void LoadManager::Init() {
    if (flaginit) return;
    AchievmentConfigureManager::LoadAchievementConfigure();
    DataManager::LoadData();
    flaginit = true;
}
