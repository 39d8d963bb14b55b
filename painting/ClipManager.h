#pragma once
// The clipping prototype's controller: cleans the records of its two graphics and copies the
// shape's record into the mesh. The prototype scene binds both to its controls.
#include "engine/core/Component.h"
#include "painting/CWSVGCult.h"
#include "painting/MeshFill.h"

namespace Calderwyn {

class ClipManager : public engine::Behaviour {
  public:
    engine::Ref<CWSVGCult> mask, shape;
    engine::Ref<MeshFill> mf;

    void Clean();
    // False, with a log line, when the shape or the mesh is missing or the copy fails.
    bool TextClipping();
};

}  // namespace Calderwyn
