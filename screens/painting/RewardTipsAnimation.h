#pragma once
// The touch-reward star: it shows up at a source, pops, flies to the screen centre and then
// opens the reward pop-up.
#include <functional>
#include <string>

#include "engine/core/Engine.h"

class RewardTipsAnimation : public engine::Behaviour {
  public:
    // Called with the reward's id when the star has arrived.
    std::function<void(const std::string& rewardId)> OnArrived;
    float FlySeconds = 0.8f;

    void StarFly(engine::GameObject* SrcTransform, const std::string& rewardId);
};
