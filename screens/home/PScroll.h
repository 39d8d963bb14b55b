#pragma once
// The waterfall list of picture covers: the recycling list's shortest-column placement and
// visibility band over entries naming a picture, whose cells follow each picture's aspect
// ratio. An entry may instead show its own extra object, or span the whole width.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/CGraphData.h"
#include "data/GraphCategory.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/home/ConverItem.h"

struct PScrollItemData {
    float Width = 0, Height = 0;
    std::string GraphID;  // empty: a free entry
    bool OneLine = false;
    bool IgnoreLastSpaceY = false;
    bool CalcSizeWithContentWidth = true;
    engine::Ref<engine::GameObject> ItemExtraObject;
    int MonthDailyIndex = -1;
};

struct PScrollItemBound {
    float UpPos = 0, DownPos = 0;
    engine::Vector2 pos;
    PScrollItemData* ItemData = nullptr;
    engine::Ref<ConverItem> converItem;
};

class PScroll : public engine::Behaviour {
  public:
    // The catalogue entry of a picture id: the catalogue, then the tutorial's pictures, then
    // the themes'. Tests and the screens may replace it.
    static inline std::function<CGraphDataPtr(const std::string&)> FindGraph;
    // The tutorial's own picture list (set by the painting screens).
    static inline std::function<CGraphDataPtr(const std::string&)> FindGuideGraph;
    // Square 512-pixel covers instead of the artwork's aspect (set by the content client).
    static inline std::function<bool()> ShowGraph512;

    int ColCount = 2;
    float SpacingX = 20, SpacingY = 20, TopPadding = 0, BottomPadding = 0;
    bool AutoSpaceX = false;
    float ItemWidth = 300;
    std::string ItemObject;  // the cover template's path
    bool HideShadow = false;
    engine::Color ItemFrameColor{255, 255, 255, 1};
    bool IsThemeITem = false;
    GraphCategory graphCategory = GraphCategory::None;
    std::vector<PScrollItemData*> ListData;
    std::vector<std::unique_ptr<PScrollItemData>> ListItemDataPool;
    std::vector<std::unique_ptr<PScrollItemBound>> ListItemBoundPool;
    std::vector<PScrollItemBound*> ListItemBound;
    std::vector<engine::Vector2> ListColVerctor;
    std::vector<engine::Ref<ConverItem>> ListItemObject;
    engine::Ref<engine::RectTransform> content;
    float viewTopPos = 0, viewBottomPos = 0;
    float contentWidth = 0;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> ShadowLayer, ImageLayer, ContentLayer, LoadingLayer;
    std::vector<engine::Ref<engine::RectTransform>> ListLayer;

    void Awake() override;
    void InitPool();
    void AddData(const std::string& GraphID, bool compare);
    void AddGraphData(const CGraphDataPtr& cdata, bool compare, int MonthDailyIndex);
    // A one-line entry (or any entry) made by the caller.
    PScrollItemData* AddItemData();
    void SetData(std::vector<PScrollItemData*> list);
    void SetCategory(GraphCategory category);
    void Reflash();
    void CleanData();
    void InitData();
    void OnValueChange();
    void HideUpdate();

    void SetContextWidth(float w);
    void SetTopPadding(float v) { TopPadding = v; }
    void SetBottomPadding(float v) { BottomPadding = v; }
    void SetViewBottomPos(float v) { viewBottomPos = v; }
    void SetColCount(int n) { ColCount = n; }
    void SetContextOffset(float y);
    float GetContextOffset() const;
    void SetMoreThanTopBannerHeight(float dotHeight);
    void ShowHideView(bool f);
    void SetScrollTop(float time);
    void AddTopBanner(engine::RectTransform* banner);
    // The world point of (UpPos + content height, 0) of the entry carrying `object`, taken as
    // a screen point in the content rect; (0, 0) when no entry carries it.
    engine::Vector3 FindItemExtraObjectBoundUpDownWorldPos(const engine::GameObject* object) const;
    engine::Vector2 RawSpriteSize(const PScrollItemData& entry) const {
        return {entry.Width, entry.Height};
    }
    // The cell size of an entry; a zero artwork width gives a square cell.
    engine::Vector2 CalcItem(const PScrollItemData& entry) const;

  private:
    static CGraphDataPtr Lookup(const std::string& id);
    bool Listed(const std::string& id) const;
    PScrollItemData* GetItemData();
    PScrollItemBound* GetItemBound();
    ConverItem* GetNewConverItem();
    void MakeLayers();
    engine::RectTransform* ViewRect() const;
    bool wired_ = false;
};
