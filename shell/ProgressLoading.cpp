/*
 * Shows progress that trails the reported value: callers set a target and a description, and a
 * per-frame routine moves the bar towards it. StartProgress resets the parts and starts the
 * routine, and SetProgress and AddProgress feed it. When the fill reaches 1 the routine hands over
 * to backFunction and ends. EndProgress fades the parts and switches the object off shortly after.
 * The description images have no index of the one on show; their heights alone tell it.
 */
#include "shell/ProgressLoading.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"

namespace {

void SetLanguageSprite(engine::Image* image, const std::string& des) {
    if (!image || !ProgressLoading::GetSprite) return;
    if (auto sprite = ProgressLoading::GetSprite(des)) image->SetSprite(sprite);
}

float HeightOf(engine::Image* image) {
    return engine::RectOf(image)->rect().height;
}

}  // namespace

void ProgressLoading::Awake() {
    ShareInstance = this;
    if (auto* root = LoadingRoot.Get()) root->SetActive(false);
}

void ProgressLoading::OnDestroy() {
    // A newer instance may have taken the reference over, so an old one clears it only while it is
    // still its own.
    if (ShareInstance == this) ShareInstance.Reset();
}

void ProgressLoading::OnDisable() {
    EndProgress();
    ShowParts(false);
    if (auto* root = LoadingRoot.Get(); root && !root->IsDestroying()) root->SetActive(false);
}

void ProgressLoading::ShowParts(bool on) {
    auto set = [on](engine::Component* c) {
        // OnDisable comes through here too, possibly during teardown, so objects already being
        // destroyed are left alone.
        if (c && !c->gameObject()->IsDestroying()) c->gameObject()->SetActive(on);
    };
    set(ProgressBar.Get());
    set(TextProgress.Get());
    for (auto& d : ListDes) set(d.Get());
}

void ProgressLoading::StartProgress() {
    gameObject()->SetActive(true);
    if (auto* root = LoadingRoot.Get()) root->SetActive(true);
    if (auto* bar = ProgressBar.Get()) bar->SetFillAmount(0);
    Progress = 0;
    if (auto* text = TextProgress.Get()) text->SetText("");
    ShowParts(true);
    std::vector<engine::Graphic*> all = {BarSlot.Get(), ProgressBar.Get(), TextProgress.Get()};
    for (auto& d : ListDes) all.push_back(d.Get());
    for (auto* g : all) {
        if (!g) continue;
        // A fade begun by EndProgress may still be running and would pull the alpha back down, so
        // it is killed before the alpha is restored.
        engine::Tween::KillTarget(g);
        g->SetAlpha(1);
    }
    // Stacks the images upwards, at 0, 100 and 200 for a height of 100. ShowDes depends on this:
    // the one at 0 is showing, the others wait at least one height above.
    for (size_t i = 0; i < ListDes.size(); ++i)
        if (auto* image = ListDes[i].Get())
            engine::RectOf(image)->SetAnchoredPosition(
                {0, HeightOf(image) * static_cast<float>(i)});
    ListDesInt = {1, 2, 3, 4};
    dirtyDes = false;
    if (auto* text = TextProgress.Get()) text->SetText("0%");
    des = "Downloading Resources";
    if (!ListDes.empty()) SetLanguageSprite(ListDes[0].Get(), des);
    // A run still going from an earlier start would move the same bar alongside the new one.
    StopRoutine(UpdateCor);
    UpdateCor = StartRoutine(Ie_Update());
}

void ProgressLoading::SetDescription(const std::string& d) {
    // Repeating the same description leaves the flag alone, so callers may pass it with each
    // update without making the image roll again.
    if (d != des) dirtyDes = true;
    des = d;
}

void ProgressLoading::SetProgress(float f, const std::string& d) {
    Progress = f;
    SetDescription(d);
}

void ProgressLoading::AddProgress(float f, const std::string& d, bool Max) {
    // Max goes straight to 1 whatever `f` is. Otherwise the sum is capped: 0.9 plus 0.3 gives 1.
    Progress = Max ? 1 : std::min(Progress + f, 1.0f);
    SetDescription(d);
}

// Closes a share of the gap each frame: from 0.2 towards 1 with dt 0.1, the step is 0.8 * 0.075,
// giving 0.26. Such steps alone would hardly ever reach the target, so a gap under 0.015 snaps to
// it, which lets the fill arrive at 1 and the routine end. The clamp stops a long frame from
// overshooting.
float ProgressLoading::NextFill(float fill, float target, float dt) {
    float gap = target - fill;
    if (gap < 0.015f) return target;
    return fill + gap * std::clamp(0.75f * dt, 0.0f, 1.0f);
}

engine::Routine ProgressLoading::Ie_Update() {
    for (;;) {
        engine::Image* bar = ProgressBar.Get();
        // A missing bar counts as full, so backFunction still gets its call, and the code after
        // this check can use `bar` without testing it.
        float fill = bar ? bar->fillAmount() : 1;
        if (fill >= 1) {
            // Cleared before the callback runs: if that calls StartProgress, its StopRoutine must
            // not hit the routine still executing here.
            UpdateCor = {};
            if (backFunction) {
                ShowDes("Ready to paint");
                // Moved out and emptied first, so it runs once and the callback is free to set a
                // new one.
                auto callBack = std::move(backFunction);
                backFunction = nullptr;
                callBack();
            } else {
                engine::Log::Info("backFunction is null~~~~~~~~~~");
            }
            co_return;
        }
        if (fill < Progress) {
            float next = NextFill(fill, Progress, engine::Time::deltaTime());
            bar->SetFillAmount(next);
            if (auto* text = TextProgress.Get()) text->SetText(fmt::format("{:.0f}%", next * 100));
            // A new description rolls in on a frame that moves the bar; until then the flag keeps
            // it waiting.
            if (dirtyDes) {
                dirtyDes = false;
                ShowDes(des);
            }
        }
        co_await engine::NextFrame();
    }
}

// Rolls the description down by one. With images of height 100 at 0 and 100, the first slides to
// -150 and then jumps to 150 to wait above, while the second slides to 0. If several images
// qualify, the last in the list is used.
void ProgressLoading::ShowDes(const std::string& d) {
    engine::Image *current = nullptr, *incoming = nullptr;
    for (auto& ref : ListDes) {
        engine::Image* image = ref.Get();
        if (!image) continue;
        float y = engine::RectOf(image)->anchoredPosition().y;
        if (y <= 0) current = image;
        if (y >= HeightOf(image)) incoming = image;
    }
    if (current) {
        auto* rt = engine::RectOf(current);
        float h = HeightOf(current);
        engine::Ref<engine::RectTransform> ref(rt);
        engine::UITweens::AnchorPosY(rt, -1.5f * h, 0.45f)
            ->SetEase(engine::Ease::InOutSine)
            ->OnComplete([ref, h] {
                if (ref) ref->SetAnchoredPositionY(1.5f * h);
            });
    } else {
        engine::Log::Info("CurrentImage is null");
    }
    if (incoming) {
        SetLanguageSprite(incoming, d);
        engine::UITweens::AnchorPosY(engine::RectOf(incoming), 0, 0.45f)
            ->SetEase(engine::Ease::InOutSine);
    }
}

void ProgressLoading::EndProgress() {
    std::vector<engine::Graphic*> all = {ProgressBar.Get(), TextProgress.Get(), BarSlot.Get()};
    for (auto& d : ListDes) all.push_back(d.Get());
    for (auto* g : all)
        if (g) engine::UITweens::Fade(g, 0, 0.15f);
    StopRoutine(UpdateCor);
    if (gameObject()->IsDestroying()) return;
    // The call comes 0.2 seconds later, after the 0.15 second fade, and the object may be gone by
    // then, so it is held by a Ref and tested.
    engine::Ref<engine::GameObject> self(gameObject());
    Invoke(
        [self] {
            if (self) self->SetActive(false);
        },
        0.2);
}
