#pragma once
// Gives the image on its object the height that keeps its sprite's aspect at the parent's width.
#include "engine/core/Component.h"

class ImageHeightAdjust : public engine::Behaviour {
  public:
    void Start() override { SetHeight(); }
    void OnEnable() override { SetHeight(); }
    void SetHeight();
};
