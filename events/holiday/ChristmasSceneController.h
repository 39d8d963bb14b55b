#pragma once
// The entry point of the tree showcase scene: it takes the event's painted pictures, in the
// event's order, and hangs them on the tree; the tree's lock-and-reward layer counts them.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

class TreeVFXController;
class ChristmasTreeGamification;

namespace GameAssets::ShowCase::_2025_Christmas::Scripts {

class ChristmasSceneController : public engine::Behaviour {
  public:
    static inline engine::Ref<ChristmasSceneController> ShareInstance;

    engine::Ref<TreeVFXController> treeVFXController;
    engine::Ref<ChristmasTreeGamification> gamification;

    void Awake() override;
    void OnDestroy() override;

    // The textures by picture id, in the event's order; ids without a texture are left out.
    void StartEventGame(const std::vector<std::pair<std::string, engine::TexturePtr>>& dict);
};

}  // namespace GameAssets::ShowCase::_2025_Christmas::Scripts
