#pragma once
// A UI graphic made of named sprite parts in a tree, played by clips.
//
//   auto* g = CreateUIObject("Finger", parent)->AddComponent<AnimatedGraphic>();
//   g->spriteSource = &LookUpSprite;
//   PartSetup finger;
//   finger.name = "Finger";
//   finger.size = {160, 160};
//   finger.pose.sprite = "finger";
//   g->AddPart(finger);
//   g->LoadClips("Anim/DrawLineFinger");
//   g->SetAnimation(0, "draw", true);
//
// Each part is a child object (of its parent part, or of the graphic's own object) with a
// SpritePart, anchored at its parent's centre, so the UI's transforms compose the tree and the
// canvas draws it like any other graphic. The pose a part is given when it is added is its
// bind pose: what it shows wherever no playing clip keys it (no clips at all, or a clip file
// that was refused).
//
// Every frame the tracks move on by the frame's game time times `timeScale`, then every part
// takes its pose. The graphic's colour tints every part on top of the part's own colour; the
// tweens of engine/anim/AnimTweens.h fade it.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SpritePart.h"
#include "engine/core/Component.h"

namespace engine {

struct PartSetup {
    std::string name;
    std::string parent;  // empty: the graphic's own object
    Vector2 size{100, 100};
    Vector2 pivot{0.5f, 0.5f};
    PartPose pose;
};

class AnimatedGraphic : public Behaviour {
  public:
    // Sprite names to sprites (the game's atlases); names are looked up once. Unset, parts
    // draw nothing.
    std::function<SpritePtr(const std::string&)> spriteSource;
    float timeScale = 1;

    // Null, logged, for a name already taken or an unknown parent.
    SpritePart* AddPart(const PartSetup& setup);
    SpritePart* FindPart(const std::string& name) const;
    std::vector<std::string> PartNames() const;

    void SetClips(ClipSetPtr clips) { state_.SetClips(std::move(clips)); }
    // False, logged, when the file is missing or refused; the clips held so far stay.
    bool LoadClips(const std::string& resourcePath);

    AnimationState& state() { return state_; }
    // The state's calls, with the new pose shown at once.
    TrackEntryPtr SetAnimation(int track, const std::string& name, bool loop);
    TrackEntryPtr AddAnimation(int track, const std::string& name, bool loop, float delay);

    Color color() const { return color_; }
    void SetColor(Color c);
    float alpha() const { return color_.a; }
    void SetAlpha(float a) { SetColor({color_.r, color_.g, color_.b, a}); }

    // Every part in the pose of the current clips now.
    void ApplyPose();

    void OnEnable() override;
    void Update() override;

  private:
    struct Part {
        std::string name;
        Ref<SpritePart> graphic;
        PartPose bind;
        PartPose shown;
        bool spriteShown;
    };
    Part* Find(const std::string& name);
    void Show(Part& part, const PartPose& pose);
    SpritePtr SpriteNamed(const std::string& name);

    std::vector<Part> parts_;
    std::unordered_map<std::string, SpritePtr> sprites_;
    AnimationState state_;
    Color color_ = Color::white();
};

}  // namespace engine
