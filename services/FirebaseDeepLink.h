#pragma once
// Fields set on its scene object for deep links into the theme page; it has no behaviour of
// its own. The panels are held as plain behaviours: the screens sit above this layer.
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"

class FirebaseDeepLink : public engine::Behaviour {
  public:
    std::string TestLink;
    engine::Ref<engine::Button> ThemeButton;
    engine::Ref<engine::Behaviour> themePanel;  // ThemePanel
    engine::Ref<engine::Behaviour> Cover;       // CoverPanel
};
