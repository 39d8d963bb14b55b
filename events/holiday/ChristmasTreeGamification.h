#pragma once
// The tree's lock and reward: the star and its glow come on, and the expand button works, only
// once the tree holds the goal's count of paintings. Expanding scatters the tree into its
// gallery and brings in a gift box; a tap on the box lifts its lid and shows the reward.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ParticleSystem3D;
class Text;
class Transform3D;
}  // namespace engine
class TreeVFXController;

class ChristmasTreeGamification : public engine::Behaviour {
  public:
    static constexpr float kGiftDelay = 0.5f;
    static constexpr float kToastSeconds = 2;

    engine::Ref<TreeVFXController> treeController;
    int targetCount = 12;
    int currentCompletedCount = 0;
    std::vector<engine::TexturePtr> completedTextures;
    // Unset: the tree's own star, which each rebuild of the tree makes anew.
    engine::Ref<engine::GameObject> starTopperObj;
    engine::Ref<engine::GameObject> giftBoxRoot;  // a root object with colliders
    engine::Ref<engine::Transform3D> giftBoxLid;
    engine::Ref<engine::ParticleSystem3D> openGiftVFX;
    engine::Ref<engine::Button> expandButton;
    engine::Ref<engine::Image> expandButtonIcon;
    engine::Ref<engine::GameObject> toastMessage;
    engine::Ref<engine::Text> toastText;  // the toast's line, when it has one
    engine::Ref<engine::GameObject> rewardPopupUI;
    engine::MaterialPtr starDormantMat, starActiveMat;
    engine::Color buttonLockedColor{0.5f, 0.5f, 0.5f, 1};
    engine::Color buttonActiveColor{1, 1, 1, 1};
    bool isTreeOpen = false;
    bool isGiftOpened = false;

    void Start() override;
    void Update() override;

    // The paintings the tree now holds: they decide the lock.
    void SetCompletedTextures(std::vector<engine::TexturePtr> textures);
    void UpdateGamificationState();
    bool Unlocked() const { return currentCompletedCount >= targetCount; }
    void OnExpandButtonClicked();
    void ShowToast(const std::string& msg);
    engine::Routine HideToast();
    engine::Routine ShowGiftBoxRoutine();
    engine::Routine OpenGiftRoutine();
    void OnGiftBoxClicked();

  private:
    void CloseTree();
    engine::RoutineHandle hideToast_, showGift_, openGift_;
    int expandListener_ = 0;
};
