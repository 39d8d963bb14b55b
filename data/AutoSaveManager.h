#pragma once
// Batches the saves of the picture being painted: 3 s after its first unsaved change, and at
// once when the app pauses, when this object goes and when another picture is set. A picture
// whose save failed stays pending, and is tried again with every save, until one succeeds.
#include <vector>

#include "data/GraphData.h"
#include "engine/core/Engine.h"

class AutoSaveManager : public engine::Behaviour {
  public:
    static inline engine::Ref<AutoSaveManager> Instance;
    float SAVE_INTERVAL = 3.0f;

    void SetCurrentPainting(const GraphDataPtr& data);
    void MarkDirty() { _isDirty = true; }
    void PerformSaveImmediate();
    // The open picture has unsaved changes.
    bool IsDirty() const { return _isDirty; }
    // The record has fills that are not in its fill file yet (open or pending).
    bool HasUnsaved(const GraphDataPtr& data) const;

    void Awake() override { Instance = this; }
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override { PerformSaveImmediate(); }

  private:
    GraphDataPtr _currentGraphData;
    bool _isDirty = false;
    float _timer = 0;
    // Pictures left while their save failed.
    std::vector<GraphDataPtr> _pending;
    // Fill files were written whose records are not saved yet.
    bool _listUnsaved = false;
};
