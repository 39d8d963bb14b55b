#pragma once
// The time-lapse replay of a painted picture inside the picture card: the picture's bundle is
// loaded again into layers of its own, every region shows grey, the regions colour in the
// order the player filled them over FillTime seconds, then the whole picture shows, the
// record button fades in and the watermark logo slides in. The layers draw; this only drives
// them. One replay at a time: a new one, a stop or closing the card ends the running one.
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "data/CGraphData.h"
#include "data/GraphData.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "painting/CWSVGIMAGE.h"

namespace Calderwyn {

class CWSVGFill : public engine::Behaviour {
  public:
    static inline engine::Ref<CWSVGFill> ShareInstance;

    // The replay's scene objects under `parent`: the layer root with the pool's anchor entry,
    // the record button and the logo.
    static CWSVGFill* Build(engine::GameObject* parent);

    engine::GameObject* TargetRoot = nullptr;
    engine::Ref<engine::Image> BtnRecord, ImageLogo;
    engine::MaterialPtr SVGMaterial;  // not used by the replay
    // The layer template: makes one layer object under `parent`.
    std::function<CWSVGIMAGE*(engine::GameObject* parent)> LayerTemplate;
    // Entry 0 only anchors the pool (layers go under its parent); layers use 1, 2, ...
    std::vector<CWSVGIMAGE*> ListAllSVG;
    std::vector<CWSVGIMAGE*> ListSVG;
    std::vector<GroupPtr> ListSVGColorGroup;
    int read_count = 0;
    GraphDataPtr graphData;
    CGraphData _cGraphData;
    engine::Vector2 _TargetSize;
    bool flag_GraphBG = false, flag_hasShowWin = false, flag_Stop = false;
    std::function<void()> Action_AfterFill;
    std::function<void()> CallBackFill;
    // How long the colouring takes, whatever the number of regions and the frame rate.
    float FillTime = 8;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    void ShowGraph(const CGraphData& data, engine::Vector2 TargetSize,
                   std::function<void()> showFillCallBack, std::function<void()> AfterFill);
    void OnClickFillColor();
    void StopFill();
    void ReadImage();
    SVGColorGroup* FindGroup(Color c) const;
    SVGColorBlock* FindBlock(int blockID) const;
    // Where the running replay is (for the card and tests).
    bool Coloring() const { return coloring_; }

  private:
    void OnBundle(engine::AssetBundlePtr bundle);
    void LoadLayers(engine::AssetBundle& bundle, bool line, int& poolIndex, float width,
                    float height);
    CWSVGIMAGE* PoolEntry(int index);
    void Merge();
    void StartFillPhase();
    engine::Routine Ie_Merge();
    engine::Routine Ie_FillColor(std::vector<SVGColorBlock*> order);
    void Halt();

    long serial_ = 0;
    bool coloring_ = false;
    std::unordered_map<int, SVGColorBlock*> blockById_;
};

}  // namespace Calderwyn
