#pragma once
// Colours a fill bar by its fill amount, blending between colours at even steps:
// ListColor[0] for a full bar, the last one for an empty bar.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

class UIBarColor : public engine::Behaviour {
  public:
    std::vector<engine::Color> ListColor;
    engine::Ref<engine::Image> TargetImage;
    int Group = 0;
    std::vector<float> ListGroup;  // thresholds from full to empty

    void Start() override;
    void Update() override;
};
