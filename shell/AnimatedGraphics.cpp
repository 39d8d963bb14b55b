/*
 * Builds two small animated graphics from one part each: a shared helper makes the sized object
 * and sets its sprite lookup, then each builder adds its part, loads its clips and starts them.
 */
#include "shell/AnimatedGraphics.h"

#include "engine/ui/RectTransform.h"
#include "shell/LoadManager.h"

namespace {

engine::AnimatedGraphic* Graphic(const std::string& name, engine::GameObject* parent,
                                 engine::Vector2 size) {
    engine::GameObject* o = engine::CreateUIObject(name, parent);
    engine::RectOf(o)->SetSizeDelta(size);
    auto* graphic = o->AddComponent<engine::AnimatedGraphic>();
    // Parts name their sprites by string, and this function resolves them.
    graphic->spriteSource = &LoadManager::GetSpriteWithName;
    return graphic;
}

}  // namespace

engine::AnimatedGraphic* BuildLogoBrush(engine::GameObject* logo) {
    engine::AnimatedGraphic* g = Graphic("LogoBrush", logo, {560, 560});
    // Pivoted on the tip of the bristles, which rests on the white tile (lower right).
    g->AddPart({.name = "Brush",
                .parent = "",
                .size = {240, 240},
                .pivot = {0.2f, 0.19f},
                .pose = {.position = {95, -150}, .rotation = 8, .sprite = "brush"}});
    g->LoadClips("Anim/LogoBrush");
    g->SetAnimation(0, "in", false);
    // Queued behind "in", which plays once; "idle" then loops.
    g->AddAnimation(0, "idle", true, 0);
    return g;
}

// The pivot comes from a point 50 across and 10 down in a 128 square: 50/128 is about 0.39, and 1
// - 10/128 about 0.92, as y runs upward.
engine::AnimatedGraphic* BuildDrawLineFinger(engine::GameObject* parent) {
    engine::AnimatedGraphic* g = Graphic("DrawLineFingerAnimation", parent, {600, 600});
    engine::RectOf(g)->SetAnchoredPosition({0, 100});
    // Pivoted on the fingertip, so the clip moves the point that draws.
    g->AddPart({.name = "Finger",
                .parent = "",
                .size = {180, 180},
                .pivot = {50 / 128.0f, 1 - 10 / 128.0f},
                .pose = {.position = {0, 0}, .sprite = "finger"}});
    g->LoadClips("Anim/DrawLineFinger");
    g->SetAnimation(0, "draw", true);
    // Returned hidden; the caller activates it.
    g->gameObject()->SetActive(false);
    return g;
}
