#pragma once
// A visual-effect graph: named float and int properties that a program reads every frame to
// drive the particle system on the same object. The properties a graph has are the ones it
// was made with; setting one it lacks is ignored (callers ask Has first).
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class ParticleSystem3D;

class EffectGraph : public Behaviour {
  public:
    using Program = std::function<void(EffectGraph&, ParticleSystem3D&, float dt)>;

    void DeclareFloat(const std::string& name, float value) { floats_[name] = value; }
    void DeclareInt(const std::string& name, int value) { ints_[name] = value; }
    bool HasFloat(const std::string& name) const { return floats_.count(name) > 0; }
    bool HasInt(const std::string& name) const { return ints_.count(name) > 0; }
    void SetFloat(const std::string& name, float value);
    void SetInt(const std::string& name, int value);
    float GetFloat(const std::string& name) const;
    int GetInt(const std::string& name) const;

    Program program;
    float time() const { return time_; }
    void Update() override;

  private:
    std::map<std::string, float> floats_;
    std::map<std::string, int> ints_;
    float time_ = 0;
};

namespace EffectPrograms {
// A glowing cloud of points wound on the tree's cone that spreads out to a sphere as
// "MorphFactor" goes to 1 and spins with "SpinSpeedMultiplier"; declares "TreeHeight",
// "BaseRadius", "MorphFactor", "ScatterRadius" and "SpinSpeedMultiplier".
EffectGraph* AddTreeGlow(GameObject* object, int points = 400);
// Snow falling from a disc above the object: "SnowRate" (int, flakes a second) and
// "SnowTurbulence" (sideways drift).
EffectGraph* AddSnow(GameObject* object, float radius = 15, float height = 12);
}  // namespace EffectPrograms

}  // namespace engine
