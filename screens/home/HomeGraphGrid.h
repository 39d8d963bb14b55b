#pragma once
// The plain home screen: a scrolling grid of the catalogue's pictures, each cell its preview
// and the player's progress. A tap hands the picture to the UI root, which opens it.
#include <functional>
#include <string>
#include <vector>

#include "data/CGraphData.h"
#include "data/GraphData.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

class HomeGraphGrid : public engine::Behaviour {
  public:
    // The UI root's ShowGraph: the entry, the picture's world position and size, its texture
    // and the size of its mask.
    static inline std::function<void(const CGraphDataPtr&, engine::Vector2, engine::Vector2,
                                     engine::TexturePtr, engine::Vector2)>
        OpenGraph;
    // A picture's preview; unset or null: the cell shows a plain frame.
    static inline std::function<engine::SpritePtr(const std::string& GraphID)> PreviewSprite;

    int Columns = 3;
    float Spacing = 24;
    float TopBarHeight = 160;

    struct Cell {
        CGraphDataPtr entry;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> picture;
        engine::Ref<engine::Text> progress;
    };
    std::vector<Cell> Cells;
    engine::Ref<engine::ScrollRect> Scroll;
    engine::Ref<engine::GridLayoutGroup> Grid;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Makes cells for entries not shown yet, in catalogue order, and refreshes every cell's
    // progress text.
    void Reflash();
    void OnClickCell(size_t index);
    // "New", "42%" or "Done".
    static std::string ProgressText(const GraphData* record);

  private:
    void Build();
    void AddCell(const CGraphDataPtr& entry);
    void FitCells();
    float fittedWidth_ = -1;
};
