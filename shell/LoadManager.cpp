#include "shell/LoadManager.h"

#include "data/DataManager.h"

void LoadManager::Init() {
    if (flaginit) return;
    DataManager::LoadData();
    flaginit = true;
}
