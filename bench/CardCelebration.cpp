/*
 * Builds a four-part animated object under the given parent, with one white 64x64 sprite standing
 * for each part's picture, and starts its clips.
 */
#include "CardCelebration.h"

#include "engine/anim/AnimatedGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"

bool StartCardCelebration(engine::GameObject* parent) {
    auto tex = engine::Texture2D::Create(64, 64);
    tex->SetPixels32(std::vector<engine::Color32>(64 * 64, engine::Color32{255, 255, 255, 255}));
    tex->Apply();
    auto sprite = engine::Sprite::Create("part", tex, {0, 0, 64, 64}, {32, 32});
    engine::GameObject* o = engine::CreateUIObject("CompleteAnimation", parent);
    engine::RectOf(o)->SetSizeDelta({600, 420});
    auto* g = o->AddComponent<engine::AnimatedGraphic>();
    // The sprite is captured by value, so the graphic keeps it after this function returns; the
    // requested name is ignored.
    g->spriteSource = [sprite](const std::string&) { return sprite; };
    for (const char* part : {"Badge", "StarLeft", "StarRight", "StarTop"})
        g->AddPart({.name = part, .parent = "", .size = {160, 160}, .pose = {}});
    if (!g->LoadClips("Anim/CompleteAnimation")) return false;
    // "in" plays once on track 0, and "idle" is queued behind it on the same track.
    g->SetAnimation(0, "in", false);
    g->AddAnimation(0, "idle", true, 0);
    return true;
}
