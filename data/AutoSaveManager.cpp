#include "data/AutoSaveManager.h"

#include "data/DataManager.h"
#include "framework/GameLogger.h"

void AutoSaveManager::SetCurrentPainting(const GraphDataPtr& data) {
    if (_isDirty && _currentGraphData) PerformSaveImmediate();
    _currentGraphData = data;
    _isDirty = false;
    _timer = 0;
}

void AutoSaveManager::PerformSaveImmediate() {
    if (!_isDirty || !_currentGraphData) return;
    // The records are written only after the fill file, so the two never disagree; a failed
    // write stays dirty and is tried again.
    if (!DataManager::SaveSinglePainting(_currentGraphData)) {
        _timer = 0;
        return;
    }
    DataManager::SaveGraphData();
    GameLogger::Log(LogModule::AutoSave, "saved " + _currentGraphData->GraphID);
    _isDirty = false;
    _timer = 0;
}

void AutoSaveManager::Update() {
    if (!_isDirty) return;
    _timer += engine::Time::deltaTime();
    if (_timer >= SAVE_INTERVAL) PerformSaveImmediate();
}

void AutoSaveManager::OnApplicationPause(bool paused) {
    if (paused) PerformSaveImmediate();
}
