#pragma once
// The completion panel's replay: one vector sprite drawn as a UI mesh whose regions start
// white and fade in one after another in a fill order, over about FillTime seconds. It builds
// its regions like a painting layer (ids 0, 1, 2 ... without a layer offset, so only ids of a
// picture's first layer match) but has no labels, masks or taps.
#include <functional>
#include <limits>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "painting/SVGLayerModel.h"

namespace Calderwyn {

class CWSVGImageInPanel : public engine::MaskableGraphic {
  public:
    float SVGImageWidth = 0;
    float SVGMaxX = -std::numeric_limits<float>::infinity();
    float SVGMinX = std::numeric_limits<float>::infinity();
    bool flag_FirstRead = false;
    bool flag_StartFill = false;
    int blockIndex = 0;
    std::function<void()> ReadCallBack;
    // How long the fill order takes to start, whatever its length and the frame rate.
    float FillTime = 5;

    const engine::SpritePtr& sprite() const { return m_Sprite; }
    void SetSprite(engine::SpritePtr sprite);
    std::vector<SVGVertices>& ListVertices() { return model_.ListVertices; }
    std::vector<GroupPtr>& ListGroup() { return model_.ListGroup; }

    // Back to not read: the next mesh build reads the sprite and then calls the callback.
    void ReadData(std::function<void()> callBackFunction);
    // Replays `ListSort`; an empty list is first filled with every colourable region's id in
    // group then region order. A replay that still runs is ended first.
    void FillAllColor(std::vector<int>& ListSort);
    void Reflash() { SetVerticesDirty(); }
    // Whether the redraw routine runs (a replay is filling or fading).
    bool Replaying() const { return !redraw_.IsDone(); }

    SVGColorGroup* FindGroup(Color c) const;
    SVGColorBlock* FindBlockWithID(int id) const;
    SVGVertices* FindSVGTriangle(int index);

    engine::Texture* mainTexture() const override;

  protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

  private:
    engine::Routine Ie_Redraw();
    engine::Routine Ie_Fill(std::vector<SVGColorBlock*> order);
    void StopReplay();

    engine::SpritePtr m_Sprite;
    SVGLayerModel model_;
    std::vector<SVGColorGroup*> vertexGroup_;
    engine::RoutineHandle redraw_, fill_;
};

}  // namespace Calderwyn
