#pragma once
// Alpha, interactivity and raycast blocking for a whole subtree. Values multiply (alpha) or
// combine (the flags) with groups above, up to one that ignores its parents.
#include "engine/core/Component.h"
#include "engine/ui/RaycastFilter.h"

namespace engine {

class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
  public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    bool IsRaycastLocationValid(Vector2, const Camera*) const override { return blocksRaycasts; }
    void OnEnable() override;
    void OnDisable() override;

    // What the groups above (and on) an object add up to.
    static float GroupAlpha(const GameObject* object);
    static bool GroupsAllowInteraction(const GameObject* object);
    static bool GroupsBlockRaycasts(const GameObject* object);

  private:
    float alpha_ = 1;
};

}  // namespace engine
