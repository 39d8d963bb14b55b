#pragma once
// The picture card over the home screen: loading, completed and ad-unlock views, and the
// completion celebration of a finished picture, where the card replays the player's painting
// as a time-lapse.
#include <functional>
#include <string>

#include "data/CGraphData.h"
#include "engine/core/Engine.h"
#include "engine/render/Texture.h"
#include "painting/CWSVGFill.h"
#include "screens/painting/PaintingTypes.h"

class GraphPanel : public engine::Behaviour {
  public:
    static inline engine::Ref<GraphPanel> ShareInstance;
    // Opens the picture in the painting engine once the loading view shows (set by the UI
    // root); the loaded picture hides the card.
    static inline std::function<void(const std::string& GraphID)> StartPainting;

    // Where the finished image flies to.
    engine::Ref<engine::GameObject> CompleteRootPos;
    // The celebration's confetti, shown at `TopPos` when a picture has just been finished.
    engine::Ref<engine::GameObject> CompletePS, TopPos;

    // The content client's texture cache: a picture's texture, or none.
    static inline std::function<engine::TexturePtr(const std::string& GraphID)> GetTexture;
    // The catalogue entry of a picture id (set by the UI root); unset or unknown, the card
    // replays the id as a packaged picture.
    static inline std::function<CGraphDataPtr(const std::string& GraphID)> FindEntry;

    // The time-lapse of a finished picture (built by the card's template) and the size of
    // the area it fits the picture into. It shows only in the two finished views; hiding or
    // closing the card stops it.
    engine::Ref<Calderwyn::CWSVGFill> Replay;
    engine::Vector2 ReplaySize{760, 760};

    enum class View { None, Loading, Complete, AdsGet, AnimationComplete };
    View Current = View::None;
    std::string GraphID;
    engine::TexturePtr Texture;  // the picture shown by the card

    void Awake() override { ShareInstance = this; }
    void OnDestroy() override {
        if (ShareInstance == this) ShareInstance.Reset();
    }

    // Each opens its view for the picture, animating from the cell's picture rectangle, and
    // calls `callBackFunction` (the UI root closes the home screen there).
    void ShowLoading(const std::string& cGraphData, engine::Vector2 RawPosition,
                     engine::Vector2 RawSize, engine::TexturePtr texture,
                     engine::Vector2 MaskRawSize, CallBackFunction callBackFunction);
    void ShowComplete(const std::string& cGraphData, engine::Vector2 RawPosition,
                      engine::Vector2 RawSize, engine::TexturePtr texture,
                      engine::Vector2 MaskRawSize, CallBackFunction callBackFunction);
    void ShowAdsGet(const std::string& cGraphData, engine::Vector2 RawPosition,
                    engine::Vector2 RawSize, engine::TexturePtr texture,
                    engine::Vector2 MaskRawSize, CallBackFunction callBackFunction);
    // The celebration; the callback runs when the card is closed.
    void ShowAnimationComplete(const std::string& cGraphData, CallBackFunction callBackFunction);
    // The same for the finished picture, showing its texture from the texture cache (after a
    // snapshot, the finished image).
    void ShowAnimationComplete(const CGraphData& cGraphData, CallBackFunction callBackFunction);
    void Close();

  private:
    void Open(View view, const std::string& id, CallBackFunction& callBack);
    void StartReplay(const CGraphData& entry);
    CGraphData EntryOf(const std::string& id) const;
    CallBackFunction onClosed_;
};
