#include "data/AutoSaveManager.h"

#include <algorithm>

#include "data/DataManager.h"
#include "framework/GameLogger.h"

void AutoSaveManager::SetCurrentPainting(const GraphDataPtr& data) {
    if (_isDirty && _currentGraphData) {
        PerformSaveImmediate();
        if (_isDirty) {
            _timer = 0;
            if (_currentGraphData == data) return;  // the same picture again: still unsaved
            _pending.push_back(_currentGraphData);
        }
    }
    // A picture opened again while it waits takes its unsaved state with it.
    auto waiting = std::find(_pending.begin(), _pending.end(), data);
    const bool unsaved = data && waiting != _pending.end();
    if (unsaved) _pending.erase(waiting);
    _currentGraphData = data;
    _isDirty = unsaved;
    _timer = 0;
}

bool AutoSaveManager::HasUnsaved(const GraphDataPtr& data) const {
    if (!data) return false;
    if (_isDirty && data == _currentGraphData) return true;
    return std::find(_pending.begin(), _pending.end(), data) != _pending.end();
}

void AutoSaveManager::PerformSaveImmediate() {
    bool failed = false;
    std::vector<GraphDataPtr> saved;
    auto save = [&](const GraphDataPtr& record) {
        if (DataManager::SaveSinglePainting(record)) {
            saved.push_back(record);
            _listUnsaved = true;
            return true;
        }
        failed = true;
        return false;
    };
    std::erase_if(_pending, save);
    if (_isDirty && _currentGraphData && save(_currentGraphData)) _isDirty = false;
    _timer = 0;
    // The records are written only once every fill file is, so that no record counts fills
    // its file does not hold; a failed write stays pending and is tried again.
    if (failed || !_listUnsaved) return;
    DataManager::SaveGraphData();
    _listUnsaved = false;
    for (auto& record : saved) GameLogger::Log(LogModule::AutoSave, "saved " + record->GraphID);
}

void AutoSaveManager::Update() {
    if (!_isDirty && _pending.empty()) return;
    _timer += engine::Time::deltaTime();
    if (_timer >= SAVE_INTERVAL) PerformSaveImmediate();
}

void AutoSaveManager::OnApplicationPause(bool paused) {
    if (paused) PerformSaveImmediate();
}
