#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Runs onClick on a click while interactable.
class Button : public Selectable, public IPointerClickHandler {
  public:
    UIEvent<> onClick;
    void OnPointerClick(PointerEventData& e) override;
    // A click from code, under the same rules.
    void Press();
};

}  // namespace engine
