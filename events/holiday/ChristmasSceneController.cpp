/*
 * Publishes the showcase's controller through ShareInstance while it lives, and passes one list of
 * paintings to both the tree and its reward layer.
 */
#include "events/holiday/ChristmasSceneController.h"

#include "engine/log/Log.h"
#include "events/holiday/ChristmasTreeGamification.h"
#include "events/holiday/TreeVFXController.h"

namespace GameAssets::ShowCase::_2025_Christmas::Scripts {

void ChristmasSceneController::Awake() {
    ShareInstance = this;
}

void ChristmasSceneController::OnDestroy() {
    // Cleared only while it still points here, so destroying an old controller cannot wipe out a
    // newer one.
    if (ShareInstance.Get() == this) ShareInstance.Reset();
}

void ChristmasSceneController::StartEventGame(
    const std::vector<std::pair<std::string, engine::TexturePtr>>& dict) {
    // Missing textures are dropped and the order is kept, so the tree and the lock work from the
    // same count.
    std::vector<engine::TexturePtr> list;
    for (const auto& [id, texture] : dict)
        if (texture) list.push_back(texture);
    engine::Log::Info("ChristmasSceneController: " + std::to_string(list.size()) +
                      " paintings for the tree");
    if (TreeVFXController* tree = treeVFXController.Get()) tree->UpdateGallery(list);
    // The lock counts the paintings the event hands over.
    if (ChristmasTreeGamification* layer = gamification.Get()) layer->SetCompletedTextures(list);
}

}  // namespace GameAssets::ShowCase::_2025_Christmas::Scripts
