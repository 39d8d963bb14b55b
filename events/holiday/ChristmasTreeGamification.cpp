/*
 * Drives the painting lock and the gift sequence from one count, two flags and three routine
 * handles. The count sets the star's look and the button's colour, and decides whether a press
 * gives a toast or toggles the tree. Opening starts a timed routine that grows the gift box;
 * Update then casts presses into the scene, and a hit on the box starts the lid routine, which
 * ends with the reward. Closing stops both gift routines before it puts the box and lid back, so
 * the next opening starts afresh.
 */
#include "events/holiday/ChristmasTreeGamification.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene3d/Camera3D.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ParticleSystem3D.h"
#include "engine/scene3d/Physics3D.h"
#include "engine/scene3d/Quaternion.h"
#include "engine/scene3d/Transform3D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/holiday/HolidayUI.h"
#include "events/holiday/TreeVFXController.h"
#include "framework/Localization.h"
#include "framework/TextIds.h"

using namespace engine;

namespace {

// Eases from 0 to 1 with no slope at either end: 0.25 gives about 0.156 and 0.5 gives 0.5. The
// clamp matters to the routines below, whose counter can pass 1 on its last frame; the result is
// then exactly 1.
float SmoothStep01(float t) {
    const float c = std::clamp(t, 0.0f, 1.0f);
    return 3 * c * c - 2 * c * c * c;
}

GameObject* RootOf(GameObject* o) {
    while (o && o->Parent()) o = o->Parent();
    return o;
}

}  // namespace

void ChristmasTreeGamification::Start() {
    currentCompletedCount = static_cast<int>(completedTextures.size());
    if (TreeVFXController* tree = treeController.Get()) tree->UpdateGallery(completedTextures);
    UpdateGamificationState();
    for (auto* o : {giftBoxRoot.Get(), rewardPopupUI.Get(), toastMessage.Get()})
        if (o) o->SetActive(false);
    if (Button* b = expandButton.Get()) {
        // Removes the listener of an earlier Start, so that one click can't toggle the tree twice;
        // 0 stands for none added yet.
        if (expandListener_) b->onClick.RemoveListener(expandListener_);
        Ref<ChristmasTreeGamification> self(this);
        expandListener_ = b->onClick.AddListener([self] {
            if (self) self->OnExpandButtonClicked();
        });
    }
}

void ChristmasTreeGamification::SetCompletedTextures(std::vector<TexturePtr> textures) {
    completedTextures = std::move(textures);
    currentCompletedCount = static_cast<int>(completedTextures.size());
    UpdateGamificationState();
}

// Derives the whole look from the count, so repeated calls give the same result. It has to run
// again after a rebuild of the tree, because the new star starts out dormant.
void ChristmasTreeGamification::UpdateGamificationState() {
    const bool unlocked = Unlocked();
    GameObject* star = starTopperObj.Get();
    if (!star)
        if (TreeVFXController* tree = treeController.Get()) star = tree->StarInstance.Get();
    if (star) {
        if (auto* r = star->GetComponentInChildren<MeshRenderer>(true)) {
            const MaterialPtr& m = unlocked ? starActiveMat : starDormantMat;
            if (m) r->SetSharedMaterial(m);
        }
        if (auto* light = star->GetComponentInChildren<Light>(true)) light->SetEnabled(unlocked);
    }
    if (Image* icon = expandButtonIcon.Get())
        icon->SetColor(unlocked ? buttonActiveColor : buttonLockedColor);
    Log::Info(fmt::format("ChristmasTreeGamification: {} of {} paintings, the star is {}",
                          currentCompletedCount, targetCount, unlocked ? "active" : "dormant"));
}

void ChristmasTreeGamification::OnExpandButtonClicked() {
    if (!Unlocked()) {
        std::string text = LocalizationManager::GetTranslation(TextIds::xmas_toast_locked)
                               .value_or("Collect {0} paintings to unlock the magic!");
        // With a target of 12 the fallback reads "Collect 12 paintings to unlock the magic!"; a
        // translation without the placeholder is shown as it is.
        if (auto at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, std::to_string(targetCount));
        ShowToast(text);
        return;
    }
    TreeVFXController* tree = treeController.Get();
    if (!tree) return;
    // An open close-up starts its closing animation from time 0, so that it doesn't stay over the
    // tree while the tree morphs.
    if (tree->isInspecting) {
        if (tree->currentUiState != TreeVFXController::UIState::Closed) {
            tree->currentUiState = TreeVFXController::UIState::Closing;
            tree->uiAnimTimer = 0;
        }
        tree->isInspecting = false;
    }
    isTreeOpen = !isTreeOpen;
    // Flipped from its own value: 0.3 goes to 1 and 0.7 goes to 0.
    tree->targetMorph = tree->targetMorph < 0.5f ? 1.0f : 0.0f;
    if (isTreeOpen) {
        showGift_.Stop();
        showGift_ = StartRoutine(ShowGiftBoxRoutine());
    } else {
        CloseTree();
    }
}

void ChristmasTreeGamification::CloseTree() {
    // A gift box still on its way, or a lid still rising, stops with the tree.
    showGift_.Stop();
    // Must come before the lid is reset below, or the running routine would move the lid again on
    // its next frame.
    openGift_.Stop();
    if (GameObject* box = giftBoxRoot.Get()) box->SetActive(false);
    isGiftOpened = false;
    if (Transform3D* lid = giftBoxLid.Get()) lid->SetLocalPose({0, 0, 0}, Quaternion::Identity());
}

void ChristmasTreeGamification::ShowToast(const std::string& msg) {
    if (GameObject* toast = toastMessage.Get()) {
        if (Text* t = toastText.Get()) t->SetText(msg);
        toast->SetActive(true);
        // Restarts the countdown: without this, a second toast 1.5 seconds after the first would
        // vanish after half a second.
        hideToast_.Stop();
        hideToast_ = StartRoutine(HideToast());
    }
    Log::Info("Toast: " + msg);
}

Routine ChristmasTreeGamification::HideToast() {
    co_await WaitSeconds(kToastSeconds);
    if (GameObject* toast = toastMessage.Get()) toast->SetActive(false);
}

Routine ChristmasTreeGamification::ShowGiftBoxRoutine() {
    co_await WaitSeconds(kGiftDelay);
    GameObject* box = giftBoxRoot.Get();
    if (!box) co_return;
    Transform3D* t = Transform3D::Of(box);
    t->SetLocalScale({0, 0, 0});
    box->SetActive(true);
    Log::Info("ChristmasTreeGamification: the gift box appears");
    for (float k = 0; k < 1;) {
        co_await NextFrame();
        // Gives half a second of growth at any frame rate. The box is looked up on each pass
        // because it may be gone after a wait.
        k += 2 * Time::deltaTime();
        if (Transform3D* tt = giftBoxRoot ? Transform3D::Of(giftBoxRoot.Get()) : nullptr)
            tt->SetLocalScale(Vector3::one() * SmoothStep01(k));
    }
    // Where a tap finds it, in window pixels from the top-left.
    if (Camera3D* cam = Camera3D::main(); cam && giftBoxRoot) {
        const Vector3 s = cam->WorldToScreenPoint(Transform3D::Of(giftBoxRoot.Get())->position());
        Log::Info(fmt::format("ChristmasTreeGamification: the gift box is at {} {}",
                              static_cast<int>(s.x),
                              cam->pixelHeight() - 1 - static_cast<int>(s.y)));
    }
}

void ChristmasTreeGamification::Update() {
    if (!isTreeOpen || isGiftOpened) return;
    Vector2 at;
    if (!HolidayUI::PrimaryPress(at)) return;
    Camera3D* cam = Camera3D::main();
    if (!cam) return;
    auto hit = Physics3D::Raycast(cam->ScreenPointToRay(at));
    // The body, ribbons and lid have colliders of their own, so the hit is traced up to its root.
    // This works only while giftBoxRoot has no parent.
    if (hit && hit->transform && giftBoxRoot &&
        RootOf(hit->transform->gameObject()) == giftBoxRoot.Get())
        OnGiftBoxClicked();
}

void ChristmasTreeGamification::OnGiftBoxClicked() {
    if (isGiftOpened) return;
    openGift_ = StartRoutine(OpenGiftRoutine());
}

Routine ChristmasTreeGamification::OpenGiftRoutine() {
    // Set before the first wait, so that further presses are ignored while the lid moves;
    // CloseTree clears it.
    isGiftOpened = true;
    Log::Info("ChristmasTreeGamification: the gift opens");
    if (ParticleSystem3D* vfx = openGiftVFX.Get()) vfx->Play();
    Transform3D* lid = giftBoxLid.Get();
    if (!lid) {
        Log::Error("ChristmasTreeGamification: the gift box has no lid");
        co_return;
    }
    const Vector3 p0 = lid->localPosition();
    const Quaternion r0 = lid->localRotation();
    // 20 degrees about z, then 45 about x, about the parent's axes.
    const Quaternion open = Quaternion::Euler(45, 0, 20);
    // Takes two thirds of a second. Each step is worked out from the starting pose, so rounding
    // doesn't add up: halfway through, the lid is 1 unit up.
    for (float k = 0; k < 1;) {
        co_await NextFrame();
        k += 1.5f * Time::deltaTime();
        const float s = SmoothStep01(k);
        if (Transform3D* l = giftBoxLid.Get())
            l->SetLocalPose(p0 + Vector3{0, 2, 0} * s, Quaternion::Slerp(r0, open, s));
    }
    co_await WaitSeconds(0.2);
    if (GameObject* reward = rewardPopupUI.Get()) {
        reward->SetActive(true);
        Log::Info("ChristmasTreeGamification: the reward shows");
    }
}
