/*
 * Looks up its references afresh on each call: Clean skips a missing graphic and still cleans the
 * other, while TextClipping needs both shape and mesh.
 */
#include "painting/ClipManager.h"

#include "engine/log/Log.h"

namespace Calderwyn {

void ClipManager::Clean() {
    if (CWSVGCult* m = mask.Get()) m->Clean();
    if (CWSVGCult* s = shape.Get()) s->Clean();
}

bool ClipManager::TextClipping() {
    CWSVGCult* s = shape.Get();
    MeshFill* m = mf.Get();
    if (!s || !m) {
        engine::Log::Warning("ClipManager: needs a shape and a mesh");
        return false;
    }
    return m->SetClipping(s->ListLocalVert, s->ListLocalTriangle);
}

}  // namespace Calderwyn
