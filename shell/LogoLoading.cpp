/*
 * Animates the start screen until it has faded out. Awake lines up the flow lights, Start launches
 * the logo's tweens, the spinner and the sound, and Update moves the lights in an endless band.
 * Cloded hands the object to ShowAnimation, which walks the subtree and fades the graphics it
 * finds, and switches the object off once the longest fade is over.
 */
#include "shell/LogoLoading.h"

#include "engine/anim/AnimTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "shell/TKAudio.h"

namespace {

float WidthOf(engine::Image* image) {
    return engine::RectOf(image)->rect().width;
}

}  // namespace

void LogoLoading::Awake() {
    // The lights lie side by side to the left of the first.
    for (size_t i = 0; i < ListFlowLight.size(); ++i) {
        engine::Image* light = ListFlowLight[i].Get();
        if (!light) continue;
        auto* rt = engine::RectOf(light);
        // With lights 480 wide they start at 0, -480, -960 and so on, leaving no gap.
        rt->SetAnchoredPositionX(-static_cast<float>(i) * WidthOf(light));
    }
}

void LogoLoading::Start() {
    if (auto* text = Text_ScanCompressTexture.Get()) text->gameObject()->SetActive(false);
    if (engine::Image* logo = LogoImage.Get()) {
        auto* rt = engine::RectOf(logo);
        if (const auto& sprite = logo->sprite()) {
            // Keeps the width and fits the height to the sprite: 560 wide with an 800 x 600 sprite
            // gives 420. The test on the width avoids a division by zero.
            engine::Rect r = sprite->rect();
            if (r.width > 0)
                rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                              rt->rect().width * r.height / r.width);
        }
        rt->SetLocalScale({0.85f, 0.85f, 0.85f});
        // Both sequences wait half a second first; the fade is done at 1 s, the growth at 2 s.
        engine::Sequence::Create()->AppendInterval(0.5f)->Append(
            engine::UITweens::Scale(rt, 1.0f, 1.5f)->SetEase(engine::Ease::InOutSine));
        logo->SetColor({1, 1, 1, 0});
        engine::Sequence::Create()->AppendInterval(0.5f)->Append(
            engine::UITweens::Fade(logo, 1, 0.5f));
    }
    if (auto* spinner = wait.Get()) spinner->Play();
    if (auto* audio = Torvesk::TKAudio::Instance.Get()) audio->Play("begin", false, 1, 1);
}

void LogoLoading::Update() {
    if (ListFlowLight.empty()) return;
    const float dx = engine::Time::deltaTime() * FLOffsetSpeed;
    engine::Image *right = nullptr, *left = nullptr;
    for (auto& ref : ListFlowLight) {
        engine::Image* light = ref.Get();
        if (!light) continue;
        auto* rt = engine::RectOf(light);
        rt->SetAnchoredPositionX(rt->anchoredPosition().x + dx);
        float x = rt->anchoredPosition().x;
        if (!right || x > engine::RectOf(right)->anchoredPosition().x) right = light;
        if (!left || x < engine::RectOf(left)->anchoredPosition().x) left = light;
    }
    if (!right) return;
    auto* rightRt = engine::RectOf(right);
    const float width = WidthOf(right);
    // At most one light wraps in a frame, to one width left of the leftmost. With width 480,
    // lights at 721, 241, -239 and -719 become -1199, 241, -239 and -719, so the spacing holds.
    if (rightRt->anchoredPosition().x > 1.5f * width)
        rightRt->SetAnchoredPositionX(engine::RectOf(left)->anchoredPosition().x - width);
}

void LogoLoading::Show() {
    gameObject()->SetActive(true);
}

void LogoLoading::Cloded() {
    // The background stops taking touches at once, though it stays visible while it fades.
    if (auto* own = gameObject()->GetComponent<engine::Image>()) own->raycastTarget = false;
    ShowAnimation(gameObject(), false);
    engine::Ref<engine::GameObject> self(gameObject());
    // The root image fades longest, fadeOutTime + 0.5 = 1.75 s, so 2 s leaves it time to finish;
    // with a fadeOutTime above 1.5 the fade would be cut off.
    Invoke(
        [self] {
            if (self) self->SetActive(false);
        },
        2.0);
    if (auto* spinner = wait.Get()) spinner->Stop();
}

void LogoLoading::ShowScaneCompressText() {
    if (auto* text = Text_ScanCompressTexture.Get()) text->gameObject()->SetActive(true);
}

void LogoLoading::UpdateText_ScanCompressTexture(const std::string& s) {
    if (auto* text = Text_ScanCompressTexture.Get()) text->SetText(s);
}

void LogoLoading::ShowAnimation(engine::GameObject* target, bool fadeIn) {
    if (!target || !target->activeSelf()) return;
    auto* image = target->GetComponent<engine::Image>();
    if (fadeIn) {
        // The logo keeps its own look; only what hangs below it fades in.
        if (image && target->name() == "Logo") {
            for (int i = 0; i < target->ChildCount(); ++i) ShowAnimation(target->Child(i), true);
            return;
        }
        if (image) {
            image->SetAlpha(0);
            auto tween = engine::UITweens::Fade(image, 1, 0.25f)->SetEase(engine::Ease::InSine);
            if (target->name() == "graph") tween->SetDelay(0.15f);
        }
        if (auto* text = target->GetComponent<engine::Text>()) {
            text->SetAlpha(0);
            engine::UITweens::Fade(text, 1, 0.25f)->SetEase(engine::Ease::InSine);
        }
        if (auto* animated = target->GetComponent<engine::AnimatedGraphic>()) {
            animated->SetAlpha(0);
            engine::UITweens::Fade(animated, 1, 0.25f)->SetEase(engine::Ease::InSine);
        }
    } else {
        if (image) {
            // The background outlasts what lies on it by half a second, so the contents are gone
            // before it is.
            float seconds = target == gameObject() ? fadeOutTime + 0.5f : fadeOutTime;
            engine::UITweens::Fade(image, 0, seconds)->SetEase(engine::Ease::OutSine);
        }
        if (auto* text = target->GetComponent<engine::Text>())
            engine::UITweens::Fade(text, 0, fadeOutTime)->SetEase(engine::Ease::InSine);
        if (auto* animated = target->GetComponent<engine::AnimatedGraphic>())
            engine::UITweens::Fade(animated, 0, fadeOutTime * 0.5f)->SetEase(engine::Ease::InSine);
    }
    for (int i = 0; i < target->ChildCount(); ++i) ShowAnimation(target->Child(i), fadeIn);
}
