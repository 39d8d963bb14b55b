#pragma once
// A finished-picture view: one replay graphic that fades a picture's regions in, in the order
// the player painted them. Ten spare copies of its image are pooled under the picture's root.
#include <string>
#include <vector>

#include "data/GraphData.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "painting/CWSVGImageInPanel.h"

class CompletePanel : public engine::Behaviour {
  public:
    static constexpr int kPoolSize = 10;

    engine::Ref<engine::RectTransform> GraphRoot;
    std::string ImageTemplate;  // an object that carries a CWSVGImageInPanel
    engine::Ref<Calderwyn::CWSVGImageInPanel> iHSVGImage;
    std::vector<engine::Ref<Calderwyn::CWSVGImageInPanel>> ListImage;
    GraphDataPtr graphData;

    void Start() override;
    // Re-reads the picture, then replays `data`'s fill order.
    void FillGraph(GraphDataPtr data);
    void FillImage();

  private:
    engine::Routine Ie_Fill();
};
