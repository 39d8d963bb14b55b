/*
 * Checks the scattered form of the tree and the close-up that opens from it. Taps go through the
 * injected pointer, the camera and the colliders, and their effect is read from the controller's
 * UI state, panel and log. A tap opens something only when the tree is scattered, the item holds a
 * picture and no close-up is open. The opening and closing animations need frames to finish, so
 * tests step the clock before checking their end states.
 */
#include "TreeFixture.h"
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"

using namespace engine;

namespace {

TEST_F(TreeTest, ScatteredPosesStayInTheirShellsAboveTheFloor) {
    c->UpdateGallery(Pictures(12));
    Vector3 centre{0, c->height * 0.5f, 0};
    // No scattered item may lie lower than 1.5 above the stage.
    float floor = c->stageOffsetY + 1.5f;
    int checked = 0;
    for (auto& item : c->allItems) {
        EXPECT_GE(item.scatterPos.y, floor);
        // Raising an item to the floor changes its distance from the centre, so the shell radii
        // are checked only for items well above it.
        if (item.scatterPos.y > floor + 2) {  // surely not lifted
            float d = Vector3::Distance(item.scatterPos, centre);
            // Pictures fill the inner shell, from 4.5 to 7.5, and everything else the outer one,
            // from 7.5 to 15, so ornaments stay outside the pictures.
            if (item.isPhoto) {
                EXPECT_GE(d, 4.5f - 1e-3f);
                EXPECT_LE(d, 7.5f + 1e-3f);
            } else {
                EXPECT_GE(d, 7.5f - 1e-3f);
                EXPECT_LE(d, 15 + 1e-3f);
            }
            ++checked;
        }
        EXPECT_NEAR(item.spinAxis.Magnitude(), 1, 1e-4f);
    }
    // Guards against a loop that skipped nearly everything and so proved nothing.
    EXPECT_GT(checked, 10);
    // A morph of no duration still takes a tenth of a second.
    c->morphDuration = 0;
    c->targetMorph = 1;
    // Five frames at sixty a second are 0.083 s, short of the tenth; seven are 0.117 s, past it.
    harness->Step(5);
    EXPECT_LT(c->morphProgress, 1);
    harness->Step(2);
    EXPECT_EQ(c->morphProgress, 1);
    harness->Step();
    // At 1 every item sits at its scattered pose.
    for (auto& item : c->allItems)
        EXPECT_LT(Vector3::Distance(item.transform->localPosition(), item.scatterPos), 1e-4f);
}

TEST_F(TreeTest, TapOnAScatteredPhotoOpensItsCloseUp) {
    c->UpdateGallery(Pictures(5));
    // In the tree form a tap does nothing.
    auto photos = Photos();
    // Returns the first photo of the wanted kind that nothing covers from the camera, or null.
    // Without that test a click could hit another item in front.
    auto visiblePhoto = [&](bool filled) -> TreeVFXController::ItemData* {
        for (auto* p : Photos())
            if (p->isPhoto == filled && Visible(p->transform.Get(), p->transform->position()))
                return p;
        return nullptr;
    };
    c->rotationSpeed = 0;
    harness->Step();
    // Only a condition and not an assertion, since in the tree form every filled photo may be
    // covered from this side.
    if (auto* p = visiblePhoto(true)) {
        ClickAt(p->transform->position());
        EXPECT_EQ(c->currentUiState, TreeVFXController::UIState::Closed);
    }
    Scatter();
    // An empty slot: nothing.
    auto* empty = visiblePhoto(false);
    ASSERT_TRUE(empty);
    ClickAt(empty->transform->position());
    EXPECT_EQ(c->currentUiState, TreeVFXController::UIState::Closed);
    // An ornament and the star, given colliders: nothing.
    for (auto& item : c->allItems)
        if (!item.isPhoto && item.transform->gameObject()->name() != "Photo")
            item.transform->gameObject()->AddComponent<BoxCollider>();
    for (auto& item : c->allItems) {
        if (item.isPhoto || item.transform->gameObject()->name() == "Photo") continue;
        // Skips covered items: a click there would land on whatever is in front, perhaps a
        // picture.
        if (!Visible(item.transform.Get(), item.transform->position())) continue;
        ClickAt(item.transform->position());
        EXPECT_EQ(c->currentUiState, TreeVFXController::UIState::Closed);
    }
    // A picture: the close-up opens and grows in.
    auto* filled = visiblePhoto(true);
    ASSERT_TRUE(filled);
    // The capture starts just before the tap, so the later count of "opened" includes this opening
    // and nothing earlier.
    LogCapture log;
    ClickAt(filled->transform->position());
    EXPECT_TRUE(log.Contains("photo " + filled->texture->name() + " opened"));
    EXPECT_TRUE(c->isInspecting);
    EXPECT_EQ(c->inspectDisplayImage->texture(), filled->texture);
    EXPECT_TRUE(c->inspectUIRoot->activeSelf());
    // A square picture on a 1080 x 1920 canvas.
    EXPECT_EQ(c->inspectFrameRect->sizeDelta(), (Vector2{1040, 1030}));
    EXPECT_EQ(RectOf(c->inspectDisplayImage.Get())->sizeDelta(), (Vector2{960, 960}));
    harness->StepSeconds(0.6);
    EXPECT_EQ(c->currentUiState, TreeVFXController::UIState::Open);
    EXPECT_FLOAT_EQ(c->uiCanvasGroup->alpha(), 1);
    EXPECT_NEAR(c->activeAnimTarget->localScale().x, 1, 1e-4f);
    // While open, taps are ignored; the tree does not turn.
    c->rotationSpeed = 10;
    Quaternion before = Transform3D::Of(c->gameObject())->localRotation();
    ClickAt(filled->transform->position());
    EXPECT_EQ(log.Count("opened"), 1);
    EXPECT_EQ(Quaternion::Angle(before, Transform3D::Of(c->gameObject())->localRotation()), 0);
    c->rotationSpeed = 0;
    c->CloseInspectUI();
    // The flag drops at once, but the panel stays until its closing animation is over, hence the
    // wait before the state and the root are checked.
    EXPECT_FALSE(c->isInspecting);
    harness->StepSeconds(0.6);
    EXPECT_EQ(c->currentUiState, TreeVFXController::UIState::Closed);
    EXPECT_FALSE(c->inspectUIRoot->activeSelf());
}

TEST_F(TreeTest, ACollidersOnAPhotosChildCountsForThePhoto) {
    Templates::Get().Register("Test/PhotoChildHit", [](GameObject* parent) {
        GameObject* o = GameObject::Create("Photo", parent);
        Transform3D::Of(o);
        GameObject* canvas = GameObject::Create("Canvas", o);
        Transform3D::Of(canvas);
        // The collider sits on the child alone, so the controller has to get from the hit object
        // to the photo above it.
        canvas->AddComponent<BoxCollider>()->size = {0.5f, 0.6f, 0.05f};
        return o;
    });
    c->photoPrefab = "Test/PhotoChildHit";
    // Twelve pictures fill every slot, so whichever photo is visible below has a texture to show.
    c->UpdateGallery(Pictures(12));
    for (auto* p : Photos()) {
        auto* own = p->transform->gameObject()->GetComponent<BoxCollider>();
        ASSERT_TRUE(own);        // added so that taps can hit it
        own->SetEnabled(false);  // leave the child's to be hit
    }
    Scatter();
    TreeVFXController::ItemData* target = nullptr;
    for (auto* p : Photos())
        if (Visible(p->transform.Get(), p->transform->position())) {
            target = p;
            break;
        }
    ASSERT_TRUE(target);
    ClickAt(target->transform->position());
    EXPECT_EQ(c->inspectDisplayImage->texture(), target->texture);
    // The click takes only two frames, so the close-up is still growing in.
    EXPECT_EQ(c->currentUiState, TreeVFXController::UIState::Opening);
}

TEST_F(TreeTest, CloseUpWithoutItsPanelWarnsAndOpensNothing) {
    c->UpdateGallery(Pictures(1));
    LogCapture log;
    c->inspectUIRoot = nullptr;
    // Called directly, with no tap. The missing root must be noticed before the inspecting flag is
    // set, or the tree would count as being inspected with no panel to close.
    c->ShowInspectUI(*Photos()[0]);
    EXPECT_TRUE(log.Contains("Inspect UI Root or Image not assigned!"));
    EXPECT_FALSE(c->isInspecting);
}

}  // namespace
