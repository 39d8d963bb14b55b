#pragma once
// The tree showcase scene (build index 2): the tree with its camera, lights, snow and glow,
// the gift box with its lid and particles, the lock-and-reward layer with its expand button,
// toast and reward pop-up, and the "Closed" button that the event hooks to leave.
namespace engine {
class Scene;
}

namespace ShowCaseScene {

inline constexpr int kBuildIndex = 2;
inline constexpr const char* kName = "ShowCase";

void Build(engine::Scene& scene);

}  // namespace ShowCaseScene
