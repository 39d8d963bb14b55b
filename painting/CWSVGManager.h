#pragma once
// The painting controller: owns the open picture. It opens a picture from its layer bundle into
// the pooled layers, numbers the colours, places the labels, restores progress, turns taps into
// fills and feeds the palette. The screens and the content layer reach it through the hooks
// below, which they set when they exist; an unset hook does nothing.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/CGraphData.h"
#include "data/GraphData.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "painting/CWSVG.h"
#include "painting/SVGGraphData.h"
#include "painting/SVGLayer.h"
#include "painting/SVGRecords.h"
#include "painting/ToolPanel.h"
#include "painting/UBtnData.h"

namespace Calderwyn {

class ScorllZoom;

// Who turned a pointer release into a tap: only the active source may fill.
enum class TapSource { Zoom, TouchColor };

class CWSVGManager : public engine::Behaviour {
  public:
    static inline engine::Ref<CWSVGManager> ShareInstance;

    // The content layer's bundle service: calls back with the picture's layer bundle
    // "<GraphID>s", or none.
    static inline std::function<void(const CGraphData&,
                                     std::function<void(engine::AssetBundlePtr)>)>
        LoadPictureBundle;
    // The UI root's no-network path for a server picture without a bundle.
    static inline std::function<void()> CantGetNetWork;
    // The painting screen: put on the UI canvas, told after every fill.
    static inline std::function<void()> PanelInUICanvas;
    static inline std::function<void()> GamePanelTouchColor;
    // The screen's reactions to one fill (tutorial, touch rewards, tool guide).
    static inline std::function<void(SVGColorBlock&, float fraction)> OnRegionFilled;
    // The palette bar: it makes the slot records (none without a bar: the controller makes
    // its own), scrolls to the left end once they are all in, and drops a finished slot.
    static inline std::function<void()> PaletteReset;
    static inline std::function<SlotPtr(int number, SVGColorGroup*)> PaletteAdd;
    static inline std::function<void()> PaletteFilled;
    static inline std::function<void(SVGColorGroup*)> PaletteRemove;
    // The tool guide, told the region count of the selected colour.
    static inline std::function<void(int blocks)> ColorBlockHelper;
    // The completion sequence, asked for at most once per opening.
    static inline std::function<void(float delay)> OnWinAnimation;
    // The screen's steps once the labels are placed (the HUD slides in by itself): the
    // tutorial restarts and shows its next step, a tool guide whose condition holds shows.
    static inline std::function<void()> ResetGuide;
    static inline std::function<void()> ShowNextGuide;
    static inline std::function<void(float delay)> ShowToolGuide;
    // The opening's interstitial: shows one when it is ready, else nothing.
    static inline std::function<void()> ShowInterstitial;

    using OpenCallback = std::function<void(bool opened)>;

    static constexpr int kLayerPool = 15;
    static constexpr int kMaxAssetIndex = 99;

    // Settings of the scene object.
    bool MoreMaskForever = true;
    bool ColorDirect = false;
    bool AutoChangeColor = true;
    bool Flag_CalcDot = true;
    float step = 40, minInterval = 2;
    float ImageWidth = 2048;
    int InitBtnCount = 50;
    float CompleteDrawTime = 8;
    float TouchSensitive_MinRadius = 10, TouchSensitive_MaxRadius = 50;
    int TouchSensitive_Sengment = 4, TouchSensitive_angleCount = 8;
    bool DebugLog = false;
    int LabelPoolSize = 1500;
    // The canvas zoom view's state (it sets these when it exists).
    float currentZoom = 1, minZoom = 1, maxZoom = 1;
    TapSource ActiveTapSource = TapSource::Zoom;
    // The area fill's probe disc.
    float Tool_Bomb_Radius = 64;
    int Tool_Bomb_Segment = 8, Tool_Bomb_AngleCount = 8;

    // Scene objects, made on creation.
    engine::GameObject* TargetRoot = nullptr;
    engine::GameObject* GraphRoot = nullptr;
    engine::GameObject* NumberParent = nullptr;
    engine::Image* SVGBgImage = nullptr;  // the full-colour background picture "bg"
    std::string TextProgress;
    // Set by the painting screen's layout; each may be none.
    engine::Ref<Calderwyn::ScorllZoom> ScorllZoom;
    std::vector<engine::Ref<ToolPanel>> ListToolPanel;
    engine::Ref<engine::GameObject> UseToolPanel;
    engine::Ref<engine::GameObject> BucketCompleteParticle;
    // When none is set, the bucket takes this one's (the UI root's) at its first use.
    static inline std::function<engine::GameObject*()> DefaultBucketCompleteParticle;
    engine::Ref<engine::GameObject> HUD;
    engine::Ref<engine::GameObject> BackgroundImage;
    engine::Ref<engine::GameObject> CompleteRoot, CompleteImage, CompleteMaskImage;
    engine::Ref<engine::GameObject> CompleteFrame, CompleteLight;
    // The older dot-marker layer, off: it reads only when asked (CWSVGDot::ReadData).
    engine::Ref<CWSVGDot> DotImage;

    // The open picture.
    CGraphDataPtr cGraphData;
    GraphDataPtr graphData;
    std::vector<SVGLayer*> ListLayer;
    std::vector<CWSVGIMAGE*> ListSVG;
    std::vector<GroupPtr> ListSVGColorGroup;
    int BlockCount = 0;
    std::vector<engine::GameObject*> ListNumber;
    std::vector<SlotPtr> ListBtn;
    std::vector<engine::Ref<PaletteButton>> ListColorButton;
    std::vector<engine::Ref<engine::GameObject>> ListHightNumber;  // labels drawn white
    int unNumberIndex = 0;
    bool flag_GraphBG = false, flag_ReadImage = false, flag_ReadDot = false;
    int read_count = 0;
    bool flag_LayerColor = false, flag_ShowWin = false, Flag_Playing = false;
    bool flag_hasShowWin = false;
    double StartTime = 0;
    std::shared_ptr<SVGGraphData> svgGroupDataFromServer;
    std::vector<DotData> ListDot;  // the marker layer's label points
    engine::AssetBundlePtr _AssetBundle;
    // Probe points and candidates of the last tap, reused.
    std::vector<engine::Vector2> ListDetectPos;
    std::vector<SVGColorBlock*> ListTempBlock;

    void Awake() override;
    void OnDestroy() override;

    void Init();
    void ResetAll();
    void PlayGraph(CGraphDataPtr data, OpenCallback callBackFunction, bool showWin);
    void ReadImage();
    // The marker layer has read its sprite: its black regions are the label points, and when
    // the labels are not searched its read is the go-ahead for numbering.
    void ReadDot();
    void WriteNumber();
    void MergePathGroup();
    SVGColorGroup* FindGroup(Color color, int layerId) const;
    SVGColorBlock* FindBlock(int blockID) const;
    void CreateNumber(SVGColorBlock& block, engine::Vector2 pos, float radius, int number);
    void UnloadAssetBundle();
    void ShowNumbers();
    void CloseNumbers();
    bool Opening() const { return opening_; }
    bool CompletionRequested() const { return flag_hasShowWin; }

    // Taps: `p` is a screen point. Fills at most one region; false when nothing was filled.
    bool TouchPosition(engine::Vector2 p, TapSource source = TapSource::Zoom);
    // The same from a point in layer coordinates (the tools and tests).
    bool TouchLayerPoint(engine::Vector2 tap);
    // The probe points of a tap at the current zoom, outermost last.
    void BuildProbes(engine::Vector2 tap);
    float ProbeRadius() const;
    void FillRegion(SVGColorBlock& block, engine::Vector2 tap);
    void SetProgressText();

    // The palette.
    void ChooseColor(SVGColorGroup* group, bool first, bool ForceClosedMask);
    SVGColorGroup* GetCurrentSVGColorGroup() const;
    void AddBtn(SlotPtr data);
    void UpdateButtonColor(bool first);
    void ChooseNextColor(SVGColorGroup* group);
    // The labels of colour `c` still to paint drawn white, the last ones black again.
    void ChangeNumberColor(Color c);
    // Every active layer redrawn and its finished-reveal masks closed.
    void ReflashAllMask();
    // The unlabelled-region aid: selects the next (or the last) region without a label and
    // brings it into view.
    void NextUnNumber() { FindNextUnNumberColor(1); }
    void LastUnNumber() { FindNextUnNumberColor(-1); }
    void FindNextUnNumberColor(int v);
    // The completion: at most once per opened picture.
    void WinAnimation(float t);
    void OnClickPlayWinanimation();
    void CompleteColor();
    void TakePhoto(std::function<void(std::optional<std::string> path)> callBackFunction, bool Zoom,
                   float delay);
    void RecordBackTime();
    void HideHUD(float t = 0.75f);
    void ShowHUD(float delay);
    // The card's display scale of a finished picture (it fits a 600 x 900 box).
    static float CompleteTargetScale(float svgWidth, float svgHeight);

    // The tools.
    void FindColor();
    void FillCurrentColor();
    void OnClickDropper();
    void OnClickBrush();
    void OnBrush();
    void ShowToolPanel(ToolType tool);
    void Tool_Dropper_TouchPosition(float x, float y);
    void BrushPoint(int Row, int Col, const std::vector<engine::Vector2>& ListGrid, float GridSize);
    void HideToolPanel();
    void OnClickHideToolPanel();
    // The open regions with a label, of every colour layer, in layer, group and region order.
    void ToolCandidates();
    // The area fill's probe points around a tap.
    void BuildBombProbes(engine::Vector2 tap);
    // Sets the fraction (clamped), marks the save and writes the text; the fraction unclamped.
    float SetCompletePercent();
    // The numbered merged groups, numbered from 1.
    std::vector<SVGColorGroup*> NumberedGroups() const;
    // Testers' shortcuts: fill every region, with its reveal or at once, then complete.
    void OnClickFillFull();
    void QuickCompletedGraph();

  private:
    engine::Routine Ie_ReadImage();
    engine::Routine Ie_HideDotImage();
    engine::Routine Ie_WriteNumberAndStart();
    engine::Routine Ie_WaitLabels(bool jobs);
    engine::Routine Ie_FillFull(bool animated);
    engine::Routine Ie_ScreenSteps();
    void OnBundle(engine::AssetBundlePtr bundle);
    void CreateSVGLayer(int& StartLayerIndex, SVGType type, float width, float height);
    void WriteNumberAndStart();
    void RestoreProgress();
    void FillPalette();
    void PlaceNumbers();
    void FinishOpening();
    void FailOpening(const std::string& why);
    void RunCallback(bool opened);
    void SetHooks();
    void ResetScreenObjects();
    void DumpTime(const std::string& s) const;
    void RemoveSlot(SVGColorGroup* group);
    void FillAtOnce(SVGColorBlock& block);
    void FillFoundAtOnce(const std::vector<SVGColorBlock*>& found, bool tellScreen);
    void ToolEndStep();
    void ScheduleToolEndStep();
    engine::Routine Ie_HideHUD(float t);
    void SetHUDOffset(float offset);

    OpenCallback callBack_;
    bool opening_ = false;
    long openSerial_ = 0;
    bool openedFinished_ = false;  // the open picture was complete when it opened
    long lastTapFrame_ = -1;
    engine::RoutineHandle pipeline_, screenSteps_;
};

}  // namespace Calderwyn
