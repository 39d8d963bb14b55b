/*
 * Checks for a primary button release every frame and passes the position of a "Puzzle" hit to the
 * shared manager.
 */
#include "painting/TouchColor.h"

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/EventSystem.h"
#include "painting/CWSVGManager.h"

namespace Calderwyn {

void TouchColor::Update() {
    engine::Input& input = engine::Input::Get();
    if (!input.GetMouseButtonUp(0)) return;
    engine::Log::Info("TouchColor  up" + std::to_string(engine::Time::time()));
    bool seen = false;
    engine::Vector2 at;
    for (const engine::RaycastResult& hit :
         engine::EventSystem::Get().RaycastAll(input.mousePosition())) {
        // An "Ignore" hit cancels the tap wherever it comes in the list, so the tap is sent only
        // after the loop has gone through all hits.
        if (hit.layer() == "Ignore") return;
        if (hit.name() == "Puzzle") {
            seen = true;
            at = hit.screenPosition;
        }
    }
    if (CWSVGManager* manager = CWSVGManager::ShareInstance.Get(); seen && manager)
        manager->TouchPosition(at, TapSource::TouchColor);
}

}  // namespace Calderwyn
