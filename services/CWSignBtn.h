#pragma once
// A provider's button on the sign-in pop-up: a click asks the manager to sign in with its
// provider (and, for the development provider, the id typed into `Editor_Input`).
#include "engine/core/Engine.h"
#include "services/CWSignUserData.h"

namespace engine {
class Text;
}

class CWSignBtn : public engine::Behaviour {
  public:
    CWSignProvider Provider = CWSignProvider::None;
    engine::Ref<engine::Text> Editor_Input;

    void Awake() override;
};
