#pragma once
// The plain painting screen around the picture: a top bar with the back button and the
// progress, the canvas zoom view in the area between the bars, and the palette bar.
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/painting/PaintingTypes.h"

namespace Calderwyn {
class CWSVGManager;
}
class UBtnScroll;

class PaintingHud : public engine::Behaviour {
  public:
    // Back to the home screen (set by the UI root); unset, the painting screen only hides.
    static inline std::function<void()> OnBack;

    float TopBarHeight = 160;
    float PaletteHeight = 200;
    engine::Ref<Calderwyn::CWSVGManager> Manager;
    engine::Ref<UBtnScroll> Bar;
    engine::Ref<engine::GameObject> PaintArea;  // the picture's area between the bars
    engine::Ref<engine::Text> Progress;

    // Builds the bars under `panel` around the controller's object.
    static PaintingHud* Build(engine::GameObject* panel, Calderwyn::CWSVGManager* manager);
    void OnClickBack();
    void OnEnable() override;
    void LateUpdate() override;
};
