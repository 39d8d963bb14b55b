/*
 * Keeps a light in the world's light list while it is enabled.
 */
#include "engine/scene3d/Light.h"

#include "engine/scene3d/World3D.h"

namespace engine {

void Light::OnEnable() {
    World3D::Join(World3D::Get().lights, this);
}

void Light::OnDisable() {
    World3D::Leave(World3D::Get().lights, this);
}

}  // namespace engine
