/*
 * Builds the part objects and, each frame, moves the animation state on and copies the resulting
 * pose to them. Poses do not build on the last frame: ApplyPose starts each part from its bind
 * pose, lays the current clip of every track over it and hands the result to Show, the one place
 * that writes position, rotation and scale. Show remembers what it wrote, which lets SetColor tint
 * again without sampling.
 */
#include "engine/anim/AnimatedGraphic.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Points into parts_, so the result can go stale when AddPart adds another part.
AnimatedGraphic::Part* AnimatedGraphic::Find(const std::string& name) {
    for (Part& p : parts_)
        if (p.name == name) return &p;
    return nullptr;
}

SpritePart* AnimatedGraphic::FindPart(const std::string& name) const {
    for (const Part& p : parts_)
        if (p.name == name) return p.graphic.Get();
    return nullptr;
}

std::vector<std::string> AnimatedGraphic::PartNames() const {
    std::vector<std::string> names;
    for (const Part& p : parts_) names.push_back(p.name);
    return names;
}

SpritePart* AnimatedGraphic::AddPart(const PartSetup& setup) {
    const std::string& owner = gameObject()->name();
    if (setup.name.empty() || Find(setup.name)) {
        Log::Error("Animated graphic " + owner + ": a part needs a name of its own, \"" +
                   setup.name + "\" is not one");
        return nullptr;
    }
    GameObject* parent = gameObject();
    if (!setup.parent.empty()) {
        // A parent has to be added before its children, which also rules out cycles.
        Part* p = Find(setup.parent);
        if (!p || !p->graphic) {
            Log::Error("Animated graphic " + owner + ": part \"" + setup.name +
                       "\" hangs on an unknown part \"" + setup.parent + "\"");
            return nullptr;
        }
        parent = p->graphic->gameObject();
    }
    GameObject* o = CreateUIObject(setup.name, parent);
    auto* rt = RectOf(o);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot(setup.pivot);
    rt->SetSizeDelta(setup.size);
    auto* graphic = o->AddComponent<SpritePart>();
    // The false makes Show set the sprite the first time, even when its name equals the empty one
    // in the fresh PartPose.
    parts_.push_back({setup.name, Ref<SpritePart>(graphic), setup.pose, PartPose{}, false});
    Show(parts_.back(), setup.pose);
    return graphic;
}

bool AnimatedGraphic::LoadClips(const std::string& resourcePath) {
    ClipSetPtr clips = ClipSet::Load(resourcePath);
    if (!clips) return false;
    SetClips(std::move(clips));
    return true;
}

TrackEntryPtr AnimatedGraphic::SetAnimation(int track, const std::string& name, bool loop) {
    TrackEntryPtr entry = state_.SetAnimation(track, name, loop);
    // Comes after the state call, so changes that callbacks made during it show too.
    if (entry) ApplyPose();
    return entry;
}

TrackEntryPtr AnimatedGraphic::AddAnimation(int track, const std::string& name, bool loop,
                                            float delay) {
    TrackEntryPtr entry = state_.AddAnimation(track, name, loop, delay);
    if (entry) ApplyPose();
    return entry;
}

void AnimatedGraphic::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    for (Part& part : parts_)
        if (SpritePart* g = part.graphic.Get()) g->SetColor(part.shown.color * color_);
}

void AnimatedGraphic::ApplyPose() {
    for (Part& part : parts_) {
        PartPose pose = part.bind;
        // Tracks apply in rising order, so where two clips key the same channel the higher track
        // wins. An entry still waiting out its delay counts as time 0 and already shows its first
        // keys.
        for (int t = 0; t < state_.trackCount(); ++t) {
            TrackEntryPtr entry = state_.GetCurrent(t);
            if (!entry) continue;
            if (const PartChannels* channels = entry->clip->ChannelsOf(part.name))
                SampleChannels(*channels, entry->ClipTime(), pose);
        }
        Show(part, pose);
    }
}

void AnimatedGraphic::Show(Part& part, const PartPose& pose) {
    SpritePart* g = part.graphic.Get();
    if (!g) return;
    RectTransform* rt = g->rectTransform();
    rt->SetAnchoredPosition(pose.position);
    rt->SetLocalRotation(pose.rotation);
    rt->SetLocalScale({pose.scale.x, pose.scale.y, 1});
    g->SetColor(pose.color * color_);
    // Assigned only when the name changes, so spriteSource has to be set before parts are added: a
    // sprite that came out null is not asked for again while the name stays.
    if (!part.spriteShown || pose.sprite != part.shown.sprite)
        g->SetSprite(SpriteNamed(pose.sprite));
    part.shown = pose;
    part.spriteShown = true;
}

SpritePtr AnimatedGraphic::SpriteNamed(const std::string& name) {
    if (name.empty() || !spriteSource) return nullptr;
    auto it = sprites_.find(name);
    // A null result is cached too, so each name is asked for once.
    if (it == sprites_.end()) it = sprites_.emplace(name, spriteSource(name)).first;
    return it->second;
}

void AnimatedGraphic::OnEnable() {
    ApplyPose();
}

void AnimatedGraphic::Update() {
    // The state takes a negative step as 0, so a negative timeScale holds the animation still.
    state_.Update(Time::deltaTime() * timeScale);
    ApplyPose();
}

}  // namespace engine
