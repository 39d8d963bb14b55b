/*
 * Opens a picture as a chain of delayed steps: PlayGraph clears the last picture and requests the
 * bundle, OnBundle turns it into layers, and once the layers have reported their read their
 * regions are merged by colour and numbered. Progress and palette follow; the labels come last,
 * after a search that the layers run. Success or failure reaches the caller through one stored
 * callback, which RunCallback uses up. ResetAll can cut the chain at any stage, because pipeline_
 * holds the current routine and openSerial_ marks outdated bundle requests. The position of a
 * colour in ListSVGColorGroup decides its number, so palette and labels must walk the groups in
 * the same order.
 */
#include "painting/CWSVGManager.h"

#include <algorithm>
#include <unordered_set>

#include "data/AutoSaveManager.h"
#include "data/DataManager.h"
#include "data/GConfigure.h"
#include "data/LocalFileManager.h"
#include "engine/log/Log.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/CWSaveKey.h"
#include "framework/MsgEvent.h"
#include "framework/TKAssetBundleManager.h"
#include "painting/NumberLabel.h"
#include "painting/PaintingHooks.h"
#include "painting/ScorllZoom.h"

namespace Calderwyn {

using engine::Vector2;

namespace {
// Labels start inactive because CreateNumber takes an inactive label to be a free one.
engine::GameObject* NewLabel(engine::GameObject* parent, const std::string& name) {
    engine::GameObject* go = engine::CreateUIObject(name, parent);
    // The number is centred in a 100-unit box, which the label's scale fits to its region.
    engine::RectOf(go)->SetSizeDelta({100, 100});
    go->AddComponent<NumberLabel>();
    go->SetActive(false);
    return go;
}
}  // namespace

void CWSVGManager::Awake() {
    ShareInstance = this;
    TargetRoot = engine::CreateUIObject("TargetRoot", gameObject());
    engine::RectOf(TargetRoot)->SetSizeDelta({2048, 2048});
    // Behind the layers: the background picture fills the picture's rectangle.
    SVGBgImage =
        engine::CreateStretchedUIObject("SVGBgImage", TargetRoot)->AddComponent<engine::Image>();
    SVGBgImage->gameObject()->SetActive(false);
    GraphRoot = engine::CreateStretchedUIObject("GraphRoot", TargetRoot);
    NumberParent = engine::CreateStretchedUIObject("NumberParent", TargetRoot);
    NumberParent->AddComponent<engine::LabelBatch>()->SetFontSize(64);
    engine::GameObject* dots = engine::CreateStretchedUIObject("DotImage", TargetRoot);
    DotImage = dots->AddComponent<CWSVGDot>();
    dots->SetActive(false);
    SetHooks();
    Init();
    // Comes last because ResetAll walks the pools Init has just filled and switches NumberParent
    // on.
    ResetAll();
}

void CWSVGManager::OnDestroy() {
    // The searches are cancelled whichever manager is current; the static hooks below are cleared
    // only by their present owner, so a manager created later keeps its own.
    for (CWSVGIMAGE* image : ListSVG) image->CancelLabelSearch();
    if (ShareInstance == this) {
        ShareInstance.Reset();
        DataManager::AutoColorSink = nullptr;
        CWSVGIMAGE::GraphHasBackground = nullptr;
        CWSVGIMAGE::ColorDirect = nullptr;
        CWSVGIMAGE::UpdateButtonColor = nullptr;
        CWSVGIMAGE::NumberPerLayer = nullptr;
        CWSVGMask::MoreMaskForever = nullptr;
        CWSVGMask::GraphID = nullptr;
        ToolPanel::Tool_Dropper_TouchPosition = nullptr;
        CWSVGDot::ReadDot = nullptr;
    }
}

// The hooks are static and can outlive this object. Each one therefore captures a Ref and tests it
// on every call: once the manager is gone, the questions answer false or an empty string and the
// commands do nothing.
void CWSVGManager::SetHooks() {
    engine::Ref<CWSVGManager> self(this);
    // The settings' automatic next colour reaches the open picture at once.
    DataManager::AutoColorSink = [self](bool flag) {
        if (self) self->AutoChangeColor = flag;
    };
    CWSVGIMAGE::GraphHasBackground = [self] { return self && self->flag_GraphBG; };
    CWSVGIMAGE::ColorDirect = [self] { return self && self->ColorDirect; };
    CWSVGIMAGE::UpdateButtonColor = [self] {
        if (self) self->UpdateButtonColor(false);
    };
    CWSVGIMAGE::NumberPerLayer = [self] { return self && self->flag_LayerColor; };
    CWSVGMask::MoreMaskForever = [self] { return self && self->MoreMaskForever; };
    ToolPanel::Tool_Dropper_TouchPosition = [self](Vector2 p) {
        if (self) self->Tool_Dropper_TouchPosition(p.x, p.y);
    };
    CWSVGDot::ReadDot = [self](CWSVGDot& dots) {
        // Reads of a marker layer other than this manager's own are ignored.
        if (self && self->DotImage.Get() == &dots) self->ReadDot();
    };
    CWSVGMask::GraphID = [self] {
        return self && self->cGraphData ? self->cGraphData->GraphID : std::string();
    };
}

// Fills both pools once. The layer pool stays at kLayerPool, and CreateSVGLayer stops there; the
// label pool may grow later in CreateNumber.
void CWSVGManager::Init() {
    for (int i = 0; i < kLayerPool; ++i)
        ListLayer.push_back(SVGLayer::Make(GraphRoot, "Layer" + std::to_string(i), 0));
    for (int i = 0; i < LabelPoolSize; ++i)
        ListNumber.push_back(NewLabel(NumberParent, std::to_string(i)));
}

// Returns the manager to the state with no picture opening. The routines stop first so that none
// resumes on half-cleared lists. cGraphData, graphData and ListSVGColorGroup are not touched here;
// the next opening replaces them.
void CWSVGManager::ResetAll() {
    StopRoutine(pipeline_);
    StopRoutine(screenSteps_);
    // Outdates a bundle request still under way: one made under serial 3 finds 4 here when it
    // answers and is dropped.
    ++openSerial_;
    // Must run before ListSVG is cleared below, since the list is how the running searches are
    // reached.
    for (CWSVGIMAGE* image : ListSVG) image->CancelLabelSearch();
    for (SVGLayer* layer : ListLayer) layer->gameObject()->SetActive(false);
    ListBtn.clear();
    ListColorButton.clear();
    ListHightNumber.clear();
    unNumberIndex = 0;
    if (PaletteReset) PaletteReset();
    for (engine::GameObject* label : ListNumber) label->SetActive(false);
    flag_GraphBG = flag_ReadImage = flag_ReadDot = false;
    svgGroupDataFromServer.reset();
    ListSVG.clear();
    ListDot.clear();
    BlockCount = 0;
    read_count = 0;
    NumberParent->SetActive(true);
    ResetScreenObjects();
    opening_ = false;
    flag_hasShowWin = false;
    Flag_Playing = false;
    // An opening that is replaced midway never hears back: its callback is discarded without being
    // run.
    callBack_ = nullptr;
}

// Each of these objects is optional and set by the screen's layout, so all are tested. The first
// call comes from Awake, when the layout may not have set them yet.
void CWSVGManager::ResetScreenObjects() {
    // The last picture's completion and tool effects are put away.
    for (engine::GameObject* go : {CompleteRoot.Get(), CompleteLight.Get(), CompleteFrame.Get(),
                                   UseToolPanel.Get(), BucketCompleteParticle.Get()})
        if (go) go->SetActive(false);
    // The mask object itself stays active; only its graphic and its clipping are switched off.
    if (engine::GameObject* mask = CompleteMaskImage.Get()) {
        if (auto* image = mask->GetComponent<engine::Graphic>()) image->SetEnabled(false);
        if (auto* clip = mask->GetComponent<engine::Mask>()) clip->SetEnabled(false);
        mask->SetActive(true);
    }
    if (PaintingHooks::GeneralNextGoal) PaintingHooks::GeneralNextGoal();
    Torvesk::CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_ReflashTool);
}

void CWSVGManager::PlayGraph(CGraphDataPtr data, OpenCallback callBackFunction, bool showWin) {
    // Has to precede the assignments below, because it clears callBack_, opening_ and the state of
    // the previous picture.
    ResetAll();
    openedFinished_ = false;
    // The last completion's fly-out hid the picture and left its copy up.
    if (CompleteMaskImage) CompleteMaskImage->SetActive(true);
    if (CompleteRoot) CompleteRoot->SetActive(false);
    if (!data) {
        engine::Log::Error("PlayGraph: no picture");
        // callBack_ is not stored yet at this point, so the argument is called directly.
        if (callBackFunction) callBackFunction(false);
        return;
    }
    cGraphData = std::move(data);
    callBack_ = std::move(callBackFunction);
    flag_ShowWin = showWin;
    flag_LayerColor = DataManager::GetGameData(CWSaveKey::Key_LayerColor);
    opening_ = true;
    DumpTime("PlayGraph start");
    // OnBundle handles the missing service like a missing bundle: an Internet picture ends in
    // CantGetNetWork, while another one gets no layers and ends in FailOpening.
    if (!LoadPictureBundle) {
        engine::Log::Error("PlayGraph: no bundle service for " + cGraphData->GraphID);
        OnBundle(nullptr);
        return;
    }
    engine::Ref<CWSVGManager> self(this);
    const long serial = openSerial_;
    LoadPictureBundle(*cGraphData, [self, serial](engine::AssetBundlePtr bundle) {
        // A bundle that arrives after the picture was replaced or closed is dropped.
        if (!self || self->openSerial_ != serial) return;
        self->OnBundle(std::move(bundle));
    });
}

void CWSVGManager::OnBundle(engine::AssetBundlePtr bundle) {
    // This exit drops the callback without running it; CantGetNetWork is the only signal given.
    if (!bundle && cGraphData->location == GraphLocation::Internet) {
        engine::Log::Warning("PlayGraph: no bundle for " + cGraphData->GraphID);
        opening_ = false;
        callBack_ = nullptr;
        if (CantGetNetWork) CantGetNetWork();
        return;
    }
    gameObject()->SetActive(true);
    ListSVGColorGroup.clear();
    // The longer side stays 2048 and the shorter follows the aspect ratio of sprite "0". A 1000 x
    // 500 sprite gives a = 2 and 2048 x 1024; a 500 x 1000 one gives a = 0.5 and 1024 x 2048. A
    // sprite of height 0 is treated as square.
    float width = 2048, height = 2048;
    if (bundle && bundle->Contains("0")) {
        if (engine::SpritePtr first = bundle->LoadSprite("0")) {
            const Vector2 size = first->boundsSize();
            const float a = size.y > 0 ? size.x / size.y : 1;
            if (a >= 1)
                height = 2048 / a;
            else
                width = 2048 * a;
            engine::RectOf(TargetRoot)->SetSizeDelta({width, height});
        }
    }
    svgGroupDataFromServer =
        SVGGraphData::LoadFromBinary(engine::Paths::Current().data / (cGraphData->GraphID + "d"));
    // The background is settled before the layers are created, as they can ask for this flag
    // through GraphHasBackground.
    flag_GraphBG = false;
    engine::SpritePtr bg = bundle && bundle->Contains("bg") ? bundle->LoadSprite("bg") : nullptr;
    if (bg) {
        SVGBgImage->SetSprite(bg);
        SVGBgImage->SetOverrideSprite(bg);
        SVGBgImage->gameObject()->SetActive(true);
        flag_GraphBG = true;
    } else {
        SVGBgImage->SetSprite(nullptr);
        SVGBgImage->SetOverrideSprite(nullptr);
        SVGBgImage->gameObject()->SetActive(false);
    }
    _AssetBundle = bundle;
    int layerIndex = 0;
    CreateSVGLayer(layerIndex, SVGType::Color, width, height);
    CreateSVGLayer(layerIndex, SVGType::Line, width, height);

    graphData = DataManager::LoadGraphData(cGraphData->GraphID, true);
    if (graphData)
        DataManager::SortToHead(graphData);
    else
        graphData = DataManager::CreateGraphData(cGraphData->GraphID);
    // A picture finished before is looked at or painted over, not finished again: only a
    // restart (which empties its record) lets it complete anew.
    openedFinished_ = graphData->CompletePercent >= 1;
    if (AutoSaveManager* saver = AutoSaveManager::Instance.Get())
        saver->SetCurrentPainting(graphData);
    else
        engine::Log::Error("AutoSaveManager.Instance is null");
    // The sprites the layers took stay alive; _AssetBundle remembers it was released.
    if (bundle) TKAssetBundleManager::UnloadBundle(bundle);
    if (PanelInUICanvas) PanelInUICanvas();
    AutoChangeColor = DataManager::GetGameData(CWSaveKey::Key_AutoColor);
    DumpTime("PlayGraph End");
    if (ListSVG.empty()) FailOpening("has no layers");
}

// Loads the sprites named prefix plus index, counting up from 0, and stops at the first name the
// bundle lacks. The numbering must therefore have no gaps: with "0", "1" and "3", only two layers
// are made. StartLayerIndex moves on by one for each layer made.
void CWSVGManager::CreateSVGLayer(int& StartLayerIndex, SVGType type, float width, float height) {
    if (!_AssetBundle) return;
    const char* prefix = type == SVGType::Line ? "l" : type == SVGType::Bg ? "bg" : "";
    for (int i = 0; i <= kMaxAssetIndex; ++i) {
        const std::string name = prefix + std::to_string(i);
        if (!_AssetBundle->Contains(name)) return;
        if (StartLayerIndex >= kLayerPool) {
            engine::Log::Error("PlayGraph: " + cGraphData->GraphID + " has more than " +
                               std::to_string(kLayerPool) + " layers; " + name +
                               " and later ones are left out");
            return;
        }
        engine::SpritePtr sprite = _AssetBundle->LoadSprite(name);
        if (!sprite) {
            engine::Log::Error("PlayGraph: " + name + " of " + cGraphData->GraphID +
                               " is no sprite");
            return;
        }
        SVGLayer* layer = ListLayer[StartLayerIndex++];
        const bool color = type == SVGType::Color;
        if (type == SVGType::Bg) flag_GraphBG = true;
        // The mask pool is made on a layer's first colour use, so unused layers cost nothing.
        const size_t pool = MoreMaskForever ? 150 : 5;
        // Only the missing masks are added, so a pooled layer that already has its full set from
        // an earlier picture creates none.
        if (color)
            while (layer->ListMask.size() < pool) layer->CreateMask();
        layer->gameObject()->SetActive(true);
        engine::Ref<CWSVGManager> self(this);
        // Set before CreateLayer so that the layer's read finds its receiver. An uncounted read
        // would leave read_count short and the opening waiting.
        layer->sVGImage->ReadReport = [self](CWSVGIMAGE&) {
            if (self) self->ReadImage();
        };
        layer->CreateLayer(i, std::move(sprite), color ? 5 : 0, width, height);
        ListSVG.push_back(layer->sVGImage);
    }
}

// Counts the layers' read reports. The test is for equality, so with five layers the fifth report
// starts the next step and later ones start nothing. Reports outside an opening are not counted.
void CWSVGManager::ReadImage() {
    if (!opening_) return;
    if (++read_count == static_cast<int>(ListSVG.size())) pipeline_ = StartRoutine(Ie_ReadImage());
}

// Like the later stages, this one ends by storing its successor in pipeline_, so ResetAll always
// has the handle of the stage in progress.
engine::Routine CWSVGManager::Ie_ReadImage() {
    co_await engine::WaitSeconds(0.25);
    flag_ReadImage = true;
    WriteNumber();
}

void CWSVGManager::ReadDot() {
    CWSVGDot* dots = DotImage.Get();
    if (!dots || dots->flag_FirstRead) return;
    ListDot = DotLabelPoints(*dots);
    StartRoutine(Ie_HideDotImage());
    flag_ReadDot = true;
    // With the label search on, the layers' read already numbered the picture; a second
    // numbering would place every label twice.
    if (!Flag_CalcDot) WriteNumber();
}

engine::Routine CWSVGManager::Ie_HideDotImage() {
    co_await engine::WaitSeconds(0.1);
    if (CWSVGDot* dots = DotImage.Get()) dots->gameObject()->SetActive(false);
}

// Passes only when the layers are read and the label points have a source, either the search or
// the marker layer. Without the search, both ReadImage's routine and ReadDot arrive here, and
// whichever comes second gets through.
void CWSVGManager::WriteNumber() {
    if (!flag_ReadImage || !(Flag_CalcDot || flag_ReadDot)) return;
    MergePathGroup();
    // Stopping here also guarantees FinishOpening a BlockCount above zero to divide by.
    if (BlockCount == 0) {
        FailOpening("has no numbered region");
        return;
    }
    pipeline_ = StartRoutine(Ie_WriteNumberAndStart());
}

// Joins the layers' groups into one per colour, in order of first appearance, which later becomes
// the numbering. If layers 0 and 2 both hold the same red, they share one merged group, or get one
// each when flag_LayerColor is on.
void CWSVGManager::MergePathGroup() {
    ListSVGColorGroup.clear();
    BlockCount = 0;
    for (CWSVGIMAGE* image : ListSVG)
        for (const GroupPtr& g : image->ListGroup()) {
            SVGColorGroup* merged = FindGroup(g->c, g->LayerID);
            if (!merged) {
                auto group = std::make_shared<SVGColorGroup>();
                group->c = g->c;
                group->LayerID = g->LayerID;
                merged = group.get();
                ListSVGColorGroup.push_back(std::move(group));
            }
            merged->MergeOtherGroup(*g);
        }
    // Regions of colours without a number do not count towards completion.
    for (SVGColorGroup* g : NumberedGroups()) BlockCount += static_cast<int>(g->ListBlock.size());
}

engine::Routine CWSVGManager::Ie_WriteNumberAndStart() {
    co_await engine::WaitSeconds(0.05);
    WriteNumberAndStart();
}

// Has two endings. With the label search, the callback waits for FinishOpening; without it, or
// when the picture is opened for its completion show, the callback runs here and no labels are
// placed.
void CWSVGManager::WriteNumberAndStart() {
    if (ScorllZoom) {
        ScorllZoom->AdjustTargetAnchoredPosition(ImageWidth);
        ScorllZoom->InitZoom(ImageWidth, {}, 0, true, false, nullptr);
    }
    const bool search = Flag_CalcDot && !flag_ShowWin;
    bool jobs = false;
    if (search) {
        GConfigure* config = GConfigure::ShareInstance.Get();
        jobs = config && config->UseJobs;
        for (CWSVGIMAGE* image : ListSVG) {
            // Line layers and inactive layers take no part in the search.
            if (image->flag_Line || !image->gameObject()->activeInHierarchy()) continue;
            image->CalcNumberedMasks();
            image->StartLabelSearch(step, minInterval);
        }
    }
    for (CWSVGIMAGE* image : ListSVG) image->HideAllMask();
    // Stored fills must be marked before the palette is built, because FillPalette leaves out
    // colours that are already complete.
    RestoreProgress();
    FillPalette();
    if (!search) {
        engine::Log::Info(" CallBackAfterLoadGraph " + std::to_string(engine::Time::time()));
        opening_ = false;
        RunCallback(true);
    }
    Flag_Playing = true;
    if (flag_ShowWin) WinAnimation(1.5f);
    StartTime = engine::Time::time();
    if (search) pipeline_ = StartRoutine(Ie_WaitLabels(jobs));
}

// Marks the regions listed in the saved record as painted. An opening with label search calls it
// twice: first for the palette, then after PlaceNumbers, when the painted regions have labels to
// hide. The second pass finds the list already cleaned.
void CWSVGManager::RestoreProgress() {
    if (!graphData) return;
    // A fill file may name regions this picture does not have, or one region twice (a damaged
    // file, an older bundle): those ids are dropped, so they are neither counted nor saved back.
    std::vector<int> kept, dropped;
    std::unordered_set<int> seen;
    for (int id : graphData->ListBlock) {
        // A repeated id fails the insert and counts as unknown. From {4, 9, 9, 700} in a picture
        // without region 700, {4, 9} is kept and {9, 700} dropped.
        SVGColorBlock* block = seen.insert(id).second ? FindBlock(id) : nullptr;
        if (!block) {
            dropped.push_back(id);
            continue;
        }
        kept.push_back(id);
        block->Flag_Color = true;
        if (block->Image) block->Image->Reflash(*block);
        if (block->TextObject) block->TextObject->SetActive(false);
    }
    // Fills no file holds (their damaged file was set aside) are saved like new ones.
    std::error_code ec;
    // With the error code overload, a failed lookup returns false instead of throwing, so it leads
    // to a save as a missing file does.
    if (!kept.empty() &&
        !std::filesystem::exists(LocalFileManager::GetPath(graphData->GraphID), ec))
        if (AutoSaveManager* saver = AutoSaveManager::Instance.Get()) saver->MarkDirty();
    if (dropped.empty()) return;
    engine::Log::Warning(
        fmt::format("PlayGraph: {} ids of the fill file of {} name no region of "
                    "the picture or repeat one, and are left out: {}",
                    dropped.size(), cGraphData->GraphID, LocalFileManager::Shown(dropped)));
    // The share is recalculated only when ids were dropped: two kept regions out of 8 give 0.25.
    graphData->ListBlock = std::move(kept);
    if (BlockCount > 0)
        graphData->CompletePercent = std::min(
            1.0f, static_cast<float>(graphData->ListBlock.size()) / static_cast<float>(BlockCount));
}

void CWSVGManager::FillPalette() {
    int number = 0;
    for (SVGColorGroup* g : NumberedGroups()) {
        // Counted before the completeness test, so finished colours keep their number: if the
        // second of three is complete, the slots read 1 and 3, matching the labels.
        ++number;
        if (g->IsCompleteColorGroup()) continue;
        SlotPtr slot = PaletteAdd ? PaletteAdd(number, g) : nullptr;
        // No palette bar is set, or it returned no record, so the controller makes the slot
        // itself.
        if (!slot) {
            slot = std::make_shared<UBtnData>();
            slot->Group = g;
            slot->Number = number;
        }
        AddBtn(std::move(slot));
    }
    if (PaletteFilled) PaletteFilled();
}

// Checks every 0.05 s until each numbered region of the active layers has a label radius. With
// jobs set there is no such check, and the labels are placed after one frame.
engine::Routine CWSVGManager::Ie_WaitLabels(bool jobs) {
    co_await engine::NextFrame();
    while (!jobs) {
        int sum = 0, count = 0;
        for (CWSVGIMAGE* image : ListSVG) {
            if (!image->gameObject()->activeInHierarchy()) continue;
            for (const SVGColorBlock* b : image->NumberedBlocks()) {
                ++sum;
                if (b->dotRadius() > 0) ++count;
            }
        }
        // The test on sum keeps an empty count, 0 of 0, from passing as finished.
        if (count == sum && sum > 0) break;
        co_await engine::WaitSeconds(0.05);
    }
    // CreateNumber switches each label on, so RestoreProgress must follow to hide those of painted
    // regions.
    PlaceNumbers();
    RestoreProgress();
    // Restarts the clock set in WriteNumberAndStart, so the wait for the labels is not included.
    StartTime = engine::Time::time();
    co_await engine::NextFrame();
    FinishOpening();
}

// Walks the groups exactly as FillPalette does, which keeps a label's number equal to its slot's.
// Regions without a radius get no label.
void CWSVGManager::PlaceNumbers() {
    int number = 0;
    for (SVGColorGroup* g : NumberedGroups()) {
        ++number;
        for (const BlockPtr& b : g->ListBlock)
            if (b->dotRadius() > 0) CreateNumber(*b, b->dotPos(), b->dotRadius(), number);
    }
}

// Takes the first inactive label of the pool and adds a new one when all are in use.
void CWSVGManager::CreateNumber(SVGColorBlock& block, Vector2 pos, float radius, int number) {
    engine::GameObject* label = nullptr;
    for (engine::GameObject* go : ListNumber)
        if (!go->activeSelf()) {
            label = go;
            break;
        }
    if (!label) {
        label = NewLabel(NumberParent, std::to_string(ListNumber.size() + 1));
        ListNumber.push_back(label);
    }
    engine::RectTransform* rt = engine::RectOf(label);
    rt->SetLocalPosition({pos.x, pos.y, 0});
    // Activating the label also marks it as taken; otherwise the next call would pick the same
    // one.
    label->SetActive(true);
    block.TextObject = label;
    block.CalcMaxCircle();
    // Fits the 100-unit box to 80% of the circle's diameter: radius 50 gives 0.8. The cap of 1.25
    // is reached at a radius of about 78.
    const float scale = std::min(radius * 0.8f * 2 / 100, 1.25f);
    rt->SetLocalScale({scale, scale, scale});
    label->GetComponent<NumberLabel>()->SetText(std::to_string(number));
}

void CWSVGManager::FinishOpening() {
    const std::filesystem::path cache = engine::Paths::Current().data / (cGraphData->GraphID + "d");
    // Written only when absent, so a file already there is never overwritten. OnBundle reads the
    // same path at the next opening.
    if (!std::filesystem::exists(cache)) {
        SVGGraphData data;
        data.ID = cGraphData->GraphID;
        data.ListGroup = ListSVGColorGroup;
        SVGGraphData::SaveToBinary(data, cache);
    }
    // Cleared before the callback, which therefore already sees Opening() as false.
    opening_ = false;
    RunCallback(true);
    graphData->CompletePercent =
        std::min(1.0f, static_cast<float>(graphData->ListBlock.size()) / BlockCount);
    SetProgressText();
    ShowHUD(2.5f);
    UpdateButtonColor(true);
    for (CWSVGIMAGE* image : ListSVG) image->Reflash();
    if (ResetGuide) ResetGuide();
    if (ShowToolGuide) ShowToolGuide(3.5f);
    screenSteps_ = StartRoutine(Ie_ScreenSteps());
}

engine::Routine CWSVGManager::Ie_ScreenSteps() {
    // The tutorial's next step at 3.25 s; the interstitial three frames after the labels
    // were restored and 2 s more (one of those frames passed before this started).
    const double start = engine::Time::time();
    co_await engine::WaitFrames(2);
    co_await engine::WaitSeconds(2);
    if (ShowInterstitial) {
        engine::Log::Info("准备开始展示广告");
        ShowInterstitial();
    }
    // Waits only for what is left of the 3.25 s: if the part above took 2.05 s, another 1.2 s
    // follow, and if it took longer than 3.25 s, the guide shows at once.
    const double left = 3.25 - (engine::Time::time() - start);
    if (left > 0) co_await engine::WaitSeconds(left);
    if (ShowNextGuide) ShowNextGuide();
}

// Ends the opening but leaves the layers in place. The callback comes last, after the state is
// settled, since it may open another picture.
void CWSVGManager::FailOpening(const std::string& why) {
    engine::Log::Error("PlayGraph: " + cGraphData->GraphID + " " + why + "; it cannot be painted");
    opening_ = false;
    Flag_Playing = false;
    for (CWSVGIMAGE* image : ListSVG) image->CancelLabelSearch();
    RunCallback(false);
}

void CWSVGManager::RunCallback(bool opened) {
    // Moved out and cleared before the call, so it runs at most once, and a callback that starts a
    // new PlayGraph does not have its newly stored one wiped.
    OpenCallback cb = std::move(callBack_);
    callBack_ = nullptr;
    if (cb) cb(opened);
}

// The layer matters only while flag_LayerColor is on; otherwise the first group of equal colour is
// returned, whatever its layer.
SVGColorGroup* CWSVGManager::FindGroup(Color color, int layerId) const {
    for (const GroupPtr& g : ListSVGColorGroup)
        if (ColorEqual(g->c, color) && (!flag_LayerColor || g->LayerID == layerId)) return g.get();
    return nullptr;
}

// Searches all merged groups, including those without a number, and returns null for an unknown
// id. The groups keep ownership of the region.
SVGColorBlock* CWSVGManager::FindBlock(int blockID) const {
    for (const GroupPtr& g : ListSVGColorGroup)
        for (const BlockPtr& b : g->ListBlock)
            if (b->BlockID == blockID) return b.get();
    return nullptr;
}

// Keeps the order of ListSVGColorGroup: a group's index here plus one is the number shown to the
// player.
std::vector<SVGColorGroup*> CWSVGManager::NumberedGroups() const {
    std::vector<SVGColorGroup*> out;
    for (const GroupPtr& g : ListSVGColorGroup)
        if (IsNumberedColor(g->c)) out.push_back(g.get());
    return out;
}

void CWSVGManager::UnloadAssetBundle() {
    // OnBundle has normally released the bundle already and kept only the pointer; the test
    // prevents a second release.
    if (_AssetBundle && !_AssetBundle->IsUnloaded())
        TKAssetBundleManager::UnloadBundle(_AssetBundle);
    _AssetBundle.reset();
}

// Switches the parent rather than the labels, whose own active flags also tell used labels from
// free ones.
void CWSVGManager::ShowNumbers() {
    NumberParent->SetActive(true);
}

void CWSVGManager::CloseNumbers() {
    NumberParent->SetActive(false);
}

void CWSVGManager::SetProgressText() {
    const float f = graphData ? graphData->CompletePercent : 0;
    // The cast cuts off the fraction, so 0.999 shows as 99% and 100% appears only at a full 1.
    TextProgress = std::to_string(static_cast<int>(f * 100)) + "%";
}

void CWSVGManager::DumpTime(const std::string& s) const {
    if (DebugLog)
        engine::Log::Info("<color=red>" + s + " " + std::to_string(engine::Time::time()) +
                          "</color>");
}

}  // namespace Calderwyn
