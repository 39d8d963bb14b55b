// The tree's lock and gift in the real showcase scene, fed as the event feeds it.
#include "engine/core/GameObject.h"
#include "engine/input/InjectedInput.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene3d/Camera3D.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ParticleSystem3D.h"
#include "engine/scene3d/Transform3D.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "events/holiday/ChristmasSceneController.h"
#include "events/holiday/ChristmasTreeGamification.h"
#include "events/holiday/ShowCaseScene.h"
#include "events/holiday/TreeVFXController.h"
#include "gtest/gtest.h"

using namespace engine;
using GameAssets::ShowCase::_2025_Christmas::Scripts::ChristmasSceneController;

namespace {

// Runs each test in the showcase scene built by ShowCaseScene::Build under build index 2. The
// layer and tree pointers are taken from the scene's own controller, so a test drives the same
// objects that the buttons and pointer reach. The lock, the gift and the morph are then checked
// against the harness's clock.
class GamificationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        h.engine().Scenes().Register(2, "ShowCase", ShowCaseScene::Build);
        h.engine().Scenes().LoadScene(2);
        // The shared instance is read only after these frames, and the assertion ends the set-up
        // before a null controller could be dereferenced.
        h.Step(2);
        scene = ChristmasSceneController::ShareInstance.Get();
        ASSERT_TRUE(scene);
        layer = scene->gamification.Get();
        tree = scene->treeVFXController.Get();
    }
    void TearDown() override { Log::SetEcho(true); }
    // Starts the event with n blank textures named g0, g1 and so on. The painting count that the
    // lock compares with targetCount follows from n alone, and the content of the textures plays
    // no part.
    void Give(int n) {
        std::vector<std::pair<std::string, TexturePtr>> table;
        for (int i = 0; i < n; ++i) {
            auto t = Texture2D::Create(8, 8, TextureFormat::RGBA32, "g" + std::to_string(i));
            table.emplace_back(t->name(), t);
        }
        scene->StartEventGame(table);
    }
    MeshRenderer* Star() { return tree->StarInstance->GetComponentInChildren<MeshRenderer>(true); }
    Light* StarGlow() { return tree->StarInstance->GetComponentInChildren<Light>(true); }
    GameObject* Box() { return layer->giftBoxRoot.Get(); }
    void Expand() { layer->expandButton->Press(); }
    // A press of the primary pointer on the gift box's body.
    void TapGift() {
        // The box's world position is projected at the moment of the tap, so the press lands on it
        // wherever it currently stands. Press and release each get a frame of their own, so that
        // the input is seen in both states.
        Vector3 s = Camera3D::main()->WorldToScreenPoint(Transform3D::Of(Box())->position());
        auto& in = Input::Get().UseInjected();
        in.Press({s.x, s.y});
        h.Step();
        in.Release();
        h.Step();
    }

    test::Harness h;
    LogCapture log;
    ChristmasSceneController* scene = nullptr;
    ChristmasTreeGamification* layer = nullptr;
    TreeVFXController* tree = nullptr;
};

TEST_F(GamificationTest, ElevenPaintingsKeepTheStarDormantAndTheButtonOnlyToasts) {
    Give(11);
    EXPECT_EQ(Star()->sharedMaterial(), layer->starDormantMat);
    EXPECT_FALSE(StarGlow()->enabled());
    EXPECT_EQ(layer->expandButtonIcon->color(), layer->buttonLockedColor);
    Expand();
    EXPECT_TRUE(layer->toastMessage->activeSelf());
    EXPECT_TRUE(log.Contains("Toast: Collect 12 paintings to unlock the magic!"));
    EXPECT_EQ(tree->targetMorph, 0);
    // A second toast within the two seconds keeps it two seconds after that one.
    h.StepSeconds(1.5);
    // The first toast came 1.5 s earlier. At the next check 3.3 s have passed since that one but
    // only 1.8 s since this one, so the message must still show; 0.3 s later, at 2.1 s, it must be
    // gone.
    Expand();
    h.StepSeconds(1.8);
    EXPECT_TRUE(layer->toastMessage->activeSelf());
    h.StepSeconds(0.3);
    EXPECT_FALSE(layer->toastMessage->activeSelf());
    EXPECT_FALSE(layer->isTreeOpen);
    // The toast names the goal the scene sets.
    layer->targetCount = 5;
    // Four against a goal of five keeps the tree locked, so the press leads to the toast again and
    // not to the opening.
    Give(4);
    Expand();
    EXPECT_TRUE(log.Contains("Toast: Collect 5 paintings"));
}

TEST_F(GamificationTest, TwelvePaintingsOpenTheTreeAndTheGiftOnce) {
    Give(12);
    EXPECT_EQ(Star()->sharedMaterial(), layer->starActiveMat);
    EXPECT_TRUE(StarGlow()->enabled());
    EXPECT_EQ(layer->expandButtonIcon->color(), layer->buttonActiveColor);
    // Keeps the tree from turning while the gift is timed and tapped.
    tree->rotationSpeed = 0;
    Expand();
    EXPECT_EQ(tree->targetMorph, 1);
    // The box is still hidden after 0.45 s and visible after 0.55 s, which brackets its delay. By
    // 1.05 s it has grown to full scale.
    h.StepSeconds(0.45);
    EXPECT_FALSE(Box()->activeSelf());
    h.StepSeconds(0.1);
    EXPECT_TRUE(Box()->activeSelf());
    h.StepSeconds(0.5);
    EXPECT_NEAR(Transform3D::Of(Box())->localScale().x, 1, 1e-4f);

    TapGift();
    EXPECT_TRUE(layer->isGiftOpened);
    EXPECT_TRUE(layer->openGiftVFX->isPlaying());
    // The lid has risen to 2 by 0.7 s while the reward is still held back; the reward shows by
    // 0.95 s. The two checks keep that order: lid first, pop-up after.
    h.StepSeconds(0.7);
    EXPECT_NEAR(layer->giftBoxLid->localPosition().y, 2, 1e-3f);
    EXPECT_FALSE(layer->rewardPopupUI->activeSelf());
    h.StepSeconds(0.25);
    EXPECT_TRUE(layer->rewardPopupUI->activeSelf());
    // A second tap: nothing more.
    layer->rewardPopupUI->SetActive(false);
    // The pop-up was hidden by hand just before, so it would reappear if this tap ran the opening
    // again. The 1.5 s that follow are longer than the 0.95 s the first opening needed.
    TapGift();
    h.StepSeconds(1.5);
    EXPECT_FALSE(layer->rewardPopupUI->activeSelf());

    // Closing hides the box and rests the lid; opening again allows a new opening.
    Expand();
    // No frame is stepped between the press and these checks, so closing has to reset the morph
    // target, the box, the lid and the opened flag within the press itself.
    EXPECT_EQ(tree->targetMorph, 0);
    EXPECT_FALSE(Box()->activeSelf());
    EXPECT_EQ(layer->giftBoxLid->localPosition(), Vector3(0, 0, 0));
    EXPECT_FALSE(layer->isGiftOpened);
    Expand();
    // Waits past the 1.05 s in which the box appears and grows, so that the tap finds it in place.
    h.StepSeconds(1.1);
    TapGift();
    EXPECT_TRUE(layer->isGiftOpened);
}

TEST_F(GamificationTest, ClosingTheTreeBeforeTheGiftArrivesCancelsIt) {
    Give(12);
    Expand();
    // At 0.3 s the gift is still pending, since it shows between 0.45 and 0.55 s. The second press
    // closes the tree, and one more second carries the clock well past the time at which an
    // uncancelled gift would have appeared.
    h.StepSeconds(0.3);
    Expand();
    h.StepSeconds(1);
    EXPECT_FALSE(Box()->activeSelf());
}

TEST_F(GamificationTest, ExpandingClosesAnOpenCloseUp) {
    Give(12);
    // The close-up's state is written directly in place of tapping a photo, so the test depends
    // neither on the layout nor on picking.
    tree->isInspecting = true;
    tree->currentUiState = TreeVFXController::UIState::Open;
    tree->uiAnimTimer = 0.3f;
    // One press does both jobs: it starts closing the close-up and still sends the tree towards
    // its scattered form.
    Expand();
    EXPECT_FALSE(tree->isInspecting);
    EXPECT_EQ(tree->currentUiState, TreeVFXController::UIState::Closing);
    EXPECT_EQ(tree->targetMorph, 1);
}

}  // namespace
