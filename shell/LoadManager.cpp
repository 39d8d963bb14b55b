#include "shell/LoadManager.h"

void LoadManager::Init() {
    if (flaginit) return;
    flaginit = true;
}
