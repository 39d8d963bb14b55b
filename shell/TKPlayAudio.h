#pragma once
// Plays one clip of the app's audio player each time its object is shown.
#include <string>

#include "engine/core/Component.h"

namespace Torvesk {

class TKPlayAudio : public engine::Behaviour {
  public:
    std::string AudioID;
    void OnEnable() override;
};

}  // namespace Torvesk
