#pragma once
// One paintable layer of a picture: a UI mesh graphic over one tessellated sprite. Its first
// mesh build turns the sprite into the region model (colour groups, regions, outlines); later
// builds draw each region by its state. A finished fill only recolours vertices of the built
// mesh, so the large mesh stays on the GPU.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "painting/LabelSearch.h"
#include "painting/SVGLayerModel.h"

namespace Calderwyn {

class CWSVGMask;
class SVGLayer;

class CWSVGIMAGE : public engine::MaskableGraphic {
  public:
    // Hooks the painting controller and the replay player set when they exist.
    // Whether the open picture has a background picture (filled regions then draw clear).
    static inline std::function<bool()> GraphHasBackground;
    // Whether fills skip their reveal.
    static inline std::function<bool()> ColorDirect;
    // Called when the palette should refresh its rings.
    static inline std::function<void()> UpdateButtonColor;
    // Whether colours are numbered per layer ("LayerColor").
    static inline std::function<bool()> NumberPerLayer;
    // Called once a first read has built the model.
    std::function<void(CWSVGIMAGE&)> ReadReport;

    const engine::SpritePtr& sprite() const { return m_Sprite; }
    void SetSprite(engine::SpritePtr sprite);

    SVGColorGroup* CurrentGroup = nullptr;
    int layerID = 0;
    int blockIndex = 0;
    float svgWidth = 2048, svgHeight = 2048;
    float SVGMaxX = -std::numeric_limits<float>::infinity();
    float SVGMinX = std::numeric_limits<float>::infinity();
    float SVGImageWidth = 0;
    bool flag_FirstRead = false;
    bool flag_Line = false;
    bool flag_Fill = false;
    bool flag_CompleteColor = false;
    bool flag_CompleteAllColor = false;
    bool flag_InitGeneralSprite = false;
    bool Detect_Blank = false;
    bool detect_Black = false;

    // The model of the current read; label searches share it.
    const LayerModelPtr& model() const { return model_; }
    std::vector<SVGVertices>& ListVertices() { return model_->ListVertices; }
    std::vector<GroupPtr>& ListGroup() { return model_->ListGroup; }
    // The first group of this layer whose colour equals `c`.
    SVGColorGroup* FindGroup(Color c) const;

    void ReadData(int index, int maskCount, bool firstRead, float SVGWidth, float SVGHeight,
                  bool FillFlag);
    bool SetCurrentGroup(SVGColorGroup* group);
    // Redraws region states: a colour-only update of the built mesh when its geometry stands.
    void Reflash();
    // The same for one region whose state changed: only its vertices are recoloured and only
    // their range of the mesh is uploaded.
    void Reflash(const SVGColorBlock& block);
    void FillAll();
    void StartCompleteColor();
    void EndCompleteColor();
    void OnClickDetectBlank();
    void Changedetect_Black();

    // The overlay masks (set by the layer object that owns this layer).
    SVGLayer* Layer = nullptr;
    std::vector<CWSVGMask*> ListMask;
    CWSVGMask* HighLightMask = nullptr;
    CWSVGMask* FillColorMask = nullptr;
    // Finished reveals of the selected colour not merged yet.
    std::vector<CWSVGMask*> ListCompletMask;
    static constexpr size_t kFoldCount = 10;
    void addMask(CWSVGMask& mask);
    void ShowHighLightMask(bool animation);
    // Takes a region out of the highlight when its fill starts, keeping the fade as it is.
    void LeaveHighLightMask(const SVGColorBlock& block);
    void ShowFillColorMask(Color c);
    // A reveal finished: every 10 of the selected colour fold into the merged mask.
    void CompleteMask(CWSVGMask& mask);
    void HideAllMask();

    // Starts the fill of one region at a point in layer coordinates: a pooled mask reveals
    // it, and it counts as filled when the reveal ends (at once over a background picture or
    // with direct fills).
    void ExpandFillCircle(SVGColorBlock& block, engine::Vector2 position, bool quickfill,
                          bool updateButton);
    // The region's own compact mesh in mask coordinates (layer + half the design size).
    void CalcBlockToMask(SVGColorBlock& block);
    // Appends the region's mask mesh to a combined one (32-bit indices).
    void AddBlockToMask(SVGColorBlock& block, std::vector<engine::Vector2>& refListVector,
                        std::vector<std::uint32_t>& refListTriangle);

    // Number labels. The production search is the fast form; the literal one is kept for
    // comparison.
    LabelForm labelForm = LabelForm::Fast;
    // Every region of every numbered group, in group and region order.
    std::vector<SVGColorBlock*> NumberedBlocks() const;
    // The mask meshes the search reads (the painting controller builds them at play start).
    void CalcNumberedMasks();
    // The body of a layer's worker thread, here on the calling thread.
    void CalcDot(float step, float minInterval);
    void CalcDotWithBlock(SVGColorBlock& block, float step, float minInterval, bool doubleStep);
    // Starts the search on one worker thread of its own; the thread shares this read's model,
    // so closing the picture while it runs is safe, and a cancelled search writes nothing.
    std::shared_ptr<LabelSearchToken> StartCalcDot(float step, float minInterval);
    // The same search as a parallel loop; returns when every region is done.
    void JobCalcDot(float step, float minInterval);
    // The search as the painting controller starts it: the parallel loop when the game
    // configuration exists and its job switch is on, else the layer's worker thread.
    std::shared_ptr<LabelSearchToken> StartLabelSearch(float step, float minInterval);
    // Labels from the cache where it has the region, else searched.
    void ReadDot(const class SVGGraphData* cache, float step, float minInterval);
    // Stops a running search from writing anything more (a new read does this too).
    void CancelLabelSearch();
    // Every numbered region has a radius.
    bool LabelsDone() const;

    void Update() override;
    void OnDestroy() override;

  protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

  private:
    // The highlight's geometry: the selected colour's regions neither filled nor running.
    void BuildHighLightMask();
    void PrepareGeometry();
    Color VertexColor(size_t i) const;
    engine::Vector2 VertexPosition(size_t i) const;
    Color DrawnColor(size_t i, Color computed, bool hasBg) const;
    void ReadTriangle(const std::uint32_t* corners);
    void FinishFirstRead();
    // A replay layer never has one: the replay loads no background picture.
    bool HasBackground() const { return !flag_Fill && GraphHasBackground && GraphHasBackground(); }

    engine::SpritePtr m_Sprite;
    LayerModelPtr model_ = std::make_shared<SVGLayerModel>();
    std::vector<SVGColorGroup*> vertexGroup_;  // first read: each vertex's group
    std::vector<engine::Color32> drawn_;       // the colours in the built mesh
    engine::Vector2 drawingSize_, drawOffset_, spriteBoundSize_;
    bool hasColorAttribute_ = false, hasTextCord2Attribute_ = false;
    bool replayRefresh_ = false;
    std::shared_ptr<LabelSearchToken> search_;
};

}  // namespace Calderwyn
