// UI helpers of TKHelper: fades, pivots and the pointer's world position.
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "framework/TKHelper.h"

namespace {

// Fades one object and, with tochild, its active descendants. A null target or one named "-" ends
// the walk there, so nothing below it is faded either.
void Fade(engine::GameObject* target, float alpha, float time, float delay, bool tochild,
          const std::vector<UProtectImage>& protect) {
    if (!target || target->name() == "-") return;
    for (const UProtectImage& entry : protect) {
        engine::Image* image = entry.Target.Get();
        // A protected image never fades to more than its source alpha: with a source alpha of 0.4,
        // a target of 1 becomes 0.4, while a target of 0 stays 0.
        if (image && image->gameObject() == target && alpha >= entry.SourceColor.a) {
            alpha = entry.SourceColor.a;
            break;
        }
    }
    if (auto* image = target->GetComponent<engine::Image>())
        engine::UITweens::Fade(image, alpha, time)->SetDelay(delay);
    if (auto* text = target->GetComponent<engine::Text>())
        engine::UITweens::Fade(text, alpha, time)->SetDelay(delay);
    if (!tochild) return;
    // The capped alpha goes down, so a protected parent's cap holds for its children too.
    for (int i = 0; i < target->ChildCount(); ++i) {
        engine::GameObject* child = target->Child(i);
        // An inactive child is skipped with its whole subtree. `alpha` is passed by value, so a
        // cap met inside one child does not reach its siblings.
        if (child && child->activeSelf()) Fade(child, alpha, time, delay, tochild, protect);
    }
}

}  // namespace

void TKHelper::FadeColor(engine::GameObject* Target, float TargetAlpah, float Time, float Delay,
                         bool tochild, const std::vector<UProtectImage>& ListProtectImage) {
    Fade(Target, TargetAlpah, Time, Delay, tochild, ListProtectImage);
}

void TKHelper::SetPivot(engine::RectTransform* target, float x, float y) {
    if (target) target->SetPivotKeepPosition({x, y});
}

engine::Vector3 TKHelper::GetMousePos() {
    engine::Vector2 screen = engine::Input::Get().mousePosition();
    engine::Vector3 world{screen.x, screen.y, 0};
    // Without a main camera the screen position itself is returned.
    if (engine::Camera* camera = engine::Camera::main())
        world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    // Whatever depth the camera gives, the result is put on the plane z = 0.
    world.z = 0;
    return world;
}
