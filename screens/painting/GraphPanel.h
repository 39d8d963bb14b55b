#pragma once
// The picture card: it takes a tapped thumbnail from its place in a list, grows it into a
// centred card over a dimmed background and runs one of four modes: start painting (a loading
// indicator while the painting engine opens the picture, then a flight onto the painting
// area), ad unlock (a rewarded video, then as start painting), the finished picture (a
// time-lapse replay with continue, restart, delete, share, download and watermark removal)
// and the just-finished picture (a flip, a celebration, the replay and the completion reward).
#include <functional>
#include <string>
#include <vector>

#include "data/CGraphData.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/Notification.h"
#include "painting/CWSVGFill.h"
#include "screens/painting/PaintingTypes.h"

// The card's size for an artwork: 512 wide, or 716.8 (512 x 1.4) high for a tall one.
struct CardGeometry {
    float w = 0, h = 0;
    engine::Vector2 MaskSize() const { return {w - 2, h - 2}; }
    float Holder() const { return w > h ? w : h; }
    engine::Vector2 FrameSize() const { return MaskSize() + engine::Vector2{100, 100}; }
    // A side of 0 (a catalogue entry without its size) counts as 2048.
    static CardGeometry Of(float svgWidth, float svgHeight);
};

class GraphPanel : public engine::Behaviour {
  public:
    static inline engine::Ref<GraphPanel> ShareInstance;
    static constexpr engine::Vector2 TP{0, 100};
    static constexpr float FrameExpand = 100;
    // A picture the engine has not opened after this long flies back home.
    static inline float LoadTimeLimit = 30;

    // ---- What the card asks of the layers above it (set by the UI root; unset, nothing).
    struct Hooks {
        // The painting engine opens the picture and answers once with whether it did.
        std::function<void(const CGraphDataPtr&, std::function<void(bool opened)>)> PlayGraph;
        // The painting area the card flies onto.
        std::function<engine::GameObject*()> GameTargetRoot;
        // Opens the painting screen on a picture through the fade mask.
        std::function<void(const CGraphDataPtr&)> PlayGraph2;
        std::function<void()> HideLoadingGraphPanel, ShowCoverPanel, CollectPanelReflash,
            CantGetNetWork;
        // 0 restart, 1 delete; the callback runs on confirm only.
        std::function<void(int confirmType, CallBackFunction onConfirm)> ShowConfirmPanel;
        // A plain notice tip by its tip number.
        std::function<void(int tipType)> ShowTip;
        // The completion reward: `multiplier` 0 offers no video; `credited` runs once the
        // reward has reached the counters.
        std::function<void(int tokens, int multiplier, CallBackFunction credited)>
            ShowCompleteReward;
        std::function<void(const std::string& sound)> PlaySound;
        // Rewarded videos; unset: through the ads mediation.
        std::function<void(IR_CALLBACK_RewardVideo, const std::string& scene,
                           const std::string& xScene)>
            RewardVideo;
        // The review prompt's questions and actions.
        std::function<bool()> NeedRate, NeedWriteReview;
        std::function<void()> Rate, ShowRateUs;
        // Opens the system share sheet with a file.
        std::function<void(const std::string& path, const std::string& subject,
                           const std::string& text)>
            ShareFile;
        // The picture's cached thumbnail (none when the cache has none).
        std::function<engine::TexturePtr(const std::string& GraphID)> GetTexture;
        std::function<CGraphDataPtr(const std::string& GraphID)> FindEntry;
        // Deletes the cached thumbnail and the snapshot; clears the bundle download cache.
        std::function<void(const std::string& GraphID)> DeleteCSpriteTexture2d;
        std::function<bool()> ReplayCleanCache;
        std::function<void()> ClearDownloadCache;
    };
    static inline Hooks hooks;

    // ---- Template references (each may be none).
    engine::Ref<engine::GameObject> GameTargetRoot;
    engine::Ref<engine::GameObject> TargetGraphMask, TargetGraphRoot;
    engine::Ref<engine::RawImage> GraphImage;
    // Library names: the thumbnails of server pictures, and the high-resolution render.
    std::string HSVMaterial = "HSVMaterial";
    engine::MaterialPtr SVGMaterial;
    engine::Ref<engine::Image> Bg;
    engine::Ref<engine::GameObject> BottomAnchors, LoadingRoot, AdsGetRoot, CompleteRoot;
    // The loading indicator, played by the template's spinner.
    std::function<void()> LoadingPlay;
    std::function<void(float seconds)> LoadingFadeInPlay, LoadingFadeOutStop;
    engine::Ref<engine::GameObject> BtnRemoveLogo, TargetSVGRoot;
    engine::Ref<engine::Image> TargetVelantrineFrame, CompleteFrame;
    engine::Texture2DPtr LogoWaterMark;
    // The celebration's animated graphic (an AnimatedGraphic on this object).
    engine::Ref<engine::GameObject> CompleteAnimation;
    engine::Ref<engine::GameObject> ImageCongratulation, CompletePS, TopPos, CompleteRootPos;
    std::vector<engine::Ref<engine::Graphic>> ListImage;
    std::vector<engine::Ref<engine::Text>> ListText;
    // The time-lapse player inside `TargetSVGRoot` and the area it fits the picture into.
    engine::Ref<Calderwyn::CWSVGFill> Replay;

    // ---- State.
    enum class View { None, Loading, Complete, AdsGet, AnimationComplete };
    View Current = View::None;
    std::string GraphID;
    CGraphDataPtr GraphData;
    engine::TexturePtr Texture;  // the picture's thumbnail on the card, or none
    CardGeometry Geometry;
    engine::Vector2 SourcePosition, SourceSize, SourceMaskSize, SourceBottomAnchors;
    float MoveTime = 0.2f;
    bool flag_ShowAnimationComplete = false, flag_ShowComplete = false, flag_ShowLoading = false,
         flag_ShowAds = false;
    bool flag_init = false;
    engine::SequencePtr sequence;
    // Celebration clip events as they came ("init:start", "in:complete", ...), for the
    // debug log and the tests.
    std::vector<std::string> AnimationEvents;

    void Awake() override;
    void Start() override { Init(); }
    void OnDisable() override;
    void OnDestroy() override;

    // `RawPosition`: the thumbnail's world position; `RawSize`: its image size;
    // `MaskRawSize`: its mask size.
    void ShowLoading(const CGraphDataPtr& cGraphData, engine::Vector2 RawPosition,
                     engine::Vector2 RawSize, engine::TexturePtr texture,
                     engine::Vector2 MaskRawSize, CallBackFunction callBackFunction);
    void ShowAdsGet(const CGraphDataPtr& cGraphData, engine::Vector2 RawPosition,
                    engine::Vector2 RawSize, engine::TexturePtr texture,
                    engine::Vector2 MaskRawSize, CallBackFunction callBackFunction);
    void ShowComplete(const CGraphDataPtr& cGraphData, engine::Vector2 RawPosition,
                      engine::Vector2 RawSize, engine::TexturePtr texture,
                      engine::Vector2 MaskRawSize, CallBackFunction callBackFunction);
    // The callback runs when the player closes the card.
    void ShowAnimationComplete(const CGraphDataPtr& cGraphData, CallBackFunction callBackFunction);

    // Controls.
    void ClosedPanel();
    void OnClickAdsGetGraph();
    void OnClickConitnue();
    void OnClickResetContinue();
    void OnClickDelete();
    void OnClickShare();
    void OnClickDownLoad();
    void OnClickRemoveLogo();
    // The old name of the close control.
    void Close() { ClosedPanel(); }

    void Init();
    void AddImage(engine::GameObject* parent);
    void ClosedAnimation();
    void AnimationImage(float TargetAlpha, float time, engine::SequencePtr seq, bool first,
                        CallBackFunction callBackFunction);
    void doEventRemoveLogo(const Torvesk::Notification& notification);
    void CheckCompleteGraphReward();

    // Renders the high-resolution image to `path` (replacing it) and hands the texture over;
    // `failedCallBack` when it cannot be rendered or written.
    void GeneralHD(const std::string& id, const std::string& path, bool withlogo,
                   std::function<void(engine::Texture2DPtr)> callBackFunctionAfterGetSprite,
                   CallBackFunction failedCallBack);
    void DownloadHD(const std::string& id, const std::string& path, bool withlogo);
    // "<id>hdlogo.png" with the watermark, else "<id>hd.png", in the data folder.
    static std::string HDPath(const std::string& id, bool withlogo);
    // "image" + id + day, hour, minute, second (no leading zeros) + "_hdlogo.png" / "_hd.png".
    static std::string GalleryName(const std::string& id, const std::tm& local, bool withlogo);

    // Distance of the mask's anchored position from (0, 20) over 2000, within 0.2..0.4 s.
    static float FlightTime(engine::Vector2 from);

  private:
    void ShowGraph(const CGraphDataPtr& data, engine::Vector2 RawPosition, engine::Vector2 RawSize,
                   engine::TexturePtr texture, engine::Vector2 MaskRawSize);
    void ChooseTexture(const CGraphDataPtr& data, engine::Vector2& RawSize,
                       engine::TexturePtr& texture, bool loading);
    void SetMode(bool& flag, CallBackFunction callBack);
    // The start-painting and ad-unlock openings: their mode, texture and material choice.
    void OpenWithThumbnail(bool& flag, const CGraphDataPtr& cGraphData, engine::Vector2 RawPosition,
                           engine::Vector2 RawSize, engine::TexturePtr texture,
                           engine::Vector2 MaskRawSize, CallBackFunction callBackFunction);
    void CallOnce();
    void MoveIn();
    void MoveTo(const engine::SequencePtr& seq, engine::Vector2 holder, engine::Vector2 mask);
    void ShowFrame(const engine::SequencePtr& seq);
    void CompleteBody();
    void AnimationCompleteBody();
    void StartCelebration();
    void StartReplay(bool reward);
    void OpenPicture(bool hideOverlay);
    void FlyOntoPainting(bool hideOverlay);
    void LoadFailed(long serial);
    bool RewardVideo(const std::string& scene, const std::string& xScene,
                     std::function<void(bool)> done);
    engine::RectTransform* Mask() const;

    CallBackFunction CallBackComplete;
    long serial_ = 0;  // one per opening: late answers of an earlier opening are dropped
    bool videoPending_ = false;
};
