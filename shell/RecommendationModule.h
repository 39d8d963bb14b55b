#pragma once
// Runs the picture recommender (of the content layer, which cannot know the start-up
// sequencer) as a start-up module: put it beside the recommender on one object.
#include "content/RecommendationSystem.h"
#include "engine/core/Component.h"
#include "framework/IInitializable.h"

class RecommendationModule : public engine::Behaviour, public IInitializable {
  public:
    engine::Routine Initialize(std::function<void(bool)> onComplete) override;
};
