#pragma once
// The difficulty row: dots filled whole or by half.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

class UDifDot : public engine::Behaviour {
  public:
    engine::Ref<engine::Image> Dot;  // a filled image
    void SetFill(float amount);
    void ResetAll() { SetFill(0); }
};

class UDif : public engine::Behaviour {
  public:
    std::vector<engine::Ref<UDifDot>> ListDifDots;
    // Difficulty 0 shows one and a half dots, each step half a dot more.
    void SetDif(int dif);
};
