#include "engine/scene3d/World3D.h"

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene3d/MaterialPropertyBlock.h"
#include "engine/scene3d/Scene3DRenderer.h"

namespace engine {

World3D::World3D(Engine& engine) : engine_(engine) {
    LitMaterial::RegisterShaders();
    // The drawer is a service of its own so that it goes after the world, before the renderer.
    engine_.Service<Scene3DRenderer>();
}

World3D::~World3D() = default;

World3D& World3D::Get() {
    return Engine::Get().Service<World3D>();
}

}  // namespace engine
