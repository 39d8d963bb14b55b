#pragma once
// The running engine's 3D scene: the enabled cameras, lights, renderers, colliders and
// particle systems, each list in the order they were enabled. Components join in OnEnable
// and leave in OnDisable; the lists hold Refs, so a destroyed one simply reads null.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class BoxCollider;
class Camera3D;
class Engine;
class Light;
class MeshRenderer;
class ParticleSystem3D;
class Scene3DRenderer;

class World3D {
  public:
    explicit World3D(Engine& engine);
    ~World3D();
    static World3D& Get();

    template <class T>
    static void Join(std::vector<Ref<T>>& list, T* item) {
        Leave(list, item);
        list.push_back(item);
    }
    template <class T>
    static void Leave(std::vector<Ref<T>>& list, T* item) {
        std::erase_if(list, [item](const Ref<T>& r) { return !r || r.Get() == item; });
    }

    std::vector<Ref<Camera3D>> cameras;
    std::vector<Ref<Light>> lights;
    std::vector<Ref<MeshRenderer>> renderers;
    std::vector<Ref<BoxCollider>> colliders;
    std::vector<Ref<ParticleSystem3D>> particles;
    Color ambient{0.22f, 0.23f, 0.28f, 1};

  private:
    Engine& engine_;
};

}  // namespace engine
