#pragma once
// The road of a new player to the first picture: a random tutorial picture opened straight
// away, or the interest choice, whose chosen categories order the home screen's pages and
// pick the first picture.
#include <functional>
#include <string>
#include <vector>

#include "data/CGraphData.h"
#include "data/GraphCategory.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "framework/Notification.h"
#include "screens/painting/GuideItem.h"

class GuidePanel : public engine::Behaviour {
  public:
    static inline engine::Ref<GuidePanel> ShareInstance;
    // UIManager.ShowGraph and the home screen, set by the UI root.
    static inline std::function<void(const CGraphDataPtr&, engine::Vector2, engine::Vector2,
                                     engine::TexturePtr, engine::Vector2)>
        ShowGraph;
    static inline std::function<void()> ShowHome;
    // The packaged 512-pixel sprite of a picture; unset: from the content layer.
    static inline std::function<void(const CGraphDataPtr&, std::function<void(engine::SpritePtr)>)>
        LoadSprite;
    // A uniform index in [0, count); tests may fix it.
    static inline std::function<int(int count)> RandomIndex;
    // The UI root's layout values (unset: 0).
    static inline std::function<float()> SafeAreaTopHeight, SafeAreaBottomHeight, CanvasScale;

    engine::Ref<engine::RectTransform> TopFrame, Bottom, Scroll;
    engine::Ref<engine::RectTransform> ScrollContext;
    engine::Ref<engine::GameObject> BtnContinue;
    float GuideItemWidth = 300, GuideItemHeight = 380;
    float GuideItemPadWidth = 300, GuideItemPadHeight = 380;
    int DebugGuideIndex = -1;
    std::vector<CGraphDataPtr> ListGraph;
    std::vector<GraphCategory> ListCategories;
    // The tiles and what each shows, set up when the panel first shows (the content layer that
    // loads their covers is up by then).
    std::vector<std::pair<engine::Ref<GuideItem>, GuideItemData>> ListGuideItem;
    bool Choose_flag = false;

    void Awake() override { ShareInstance = this; }
    void Start() override;
    void OnDestroy() override;

    void PlayDefaultGraph();
    CGraphDataPtr GetCGraphData(const std::string& id) const;
    void OnClickContinue();
    void DoEventSelectCategory(const Torvesk::Notification& notification);
    void DoEventUnSelectCategory(const Torvesk::Notification& notification);
    // Every category after the chosen ones: the rest of the values, ascending as unsigned
    // 32-bit numbers (so None comes last).
    static std::vector<GraphCategory> CategoryOrder(const std::vector<GraphCategory>& chosen);

  private:
    // Opens `entry` from its packaged 512-pixel sprite, then hides this panel; a sprite that
    // does not load leaves the player at home.
    void OpenTutorialPicture(const CGraphDataPtr& entry);
    void PulseContinue();
    bool listening_ = false;
};
