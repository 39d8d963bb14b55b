/*
 * Replays the colouring of a picture, region by region, in its saved order. ShowGraph resets the
 * state and asks for the bundle, OnBundle sizes the root and loads the layers, and each layer
 * reports back once it has been read. The last report starts Ie_Merge, which joins the layers'
 * colour groups and goes on to StartFillPhase and the timed Ie_FillColor. Two things guard this
 * chain: serial_ makes callbacks of an earlier replay harmless, and flag_Stop is tested after the
 * waits.
 */
#include "painting/CWSVGFill.h"

#include <algorithm>
#include <cmath>

#include "data/DataManager.h"
#include "data/LocalFileManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/TKAssetBundleManager.h"
#include "painting/CWSVGManager.h"

namespace Calderwyn {

namespace {
// Frame times add up in single precision: a tenth of a millisecond keeps a due region from
// slipping to the next frame.
constexpr double kTimeSlack = 1e-4;
}  // namespace

using engine::GameObject;
using engine::Vector2;

namespace {
// The fill layers and the line layers can each use the names 0 to 99.
constexpr int kMaxAssetIndex = 100;
constexpr float kDesignSize = 2048;

// Created inactive, so it shows nothing until LoadLayers has given it a sprite and switches it on.
CWSVGIMAGE* PlainLayer(GameObject* parent) {
    GameObject* go = engine::CreateStretchedUIObject("SVGImage", parent);
    go->SetActive(false);
    auto* image = go->AddComponent<CWSVGIMAGE>();
    image->raycastTarget = false;
    return image;
}
}  // namespace

CWSVGFill* CWSVGFill::Build(GameObject* parent) {
    GameObject* go = engine::CreateStretchedUIObject("CWSVGFill", parent);
    auto* fill = go->AddComponent<CWSVGFill>();
    fill->TargetRoot = engine::CreateUIObject("TargetRoot", go);
    engine::RectOf(fill->TargetRoot)->SetSizeDelta({kDesignSize, kDesignSize});
    // This first entry never shows a layer; PoolEntry uses it to find the parent for the others.
    fill->ListAllSVG.push_back(PlainLayer(fill->TargetRoot));
    // The logo sits on the picture's lower-left corner and slides in from its left.
    auto* logo = engine::CreateUIObject("ImageLogo", fill->TargetRoot);
    engine::RectTransform* logoRect = engine::RectOf(logo);
    logoRect->SetAnchors({0, 0}, {0, 0});
    // With the pivot at the left edge, an x of minus the width puts the logo just outside the
    // picture, and 0 puts it in the corner.
    logoRect->SetPivot({0, 0});
    logoRect->SetSizeDelta({kDesignSize / 4, kDesignSize / 16});
    fill->ImageLogo = logo->AddComponent<engine::Image>();
    fill->ImageLogo->raycastTarget = false;
    logo->SetActive(false);
    auto* record = engine::CreateUIObject("BtnRecord", go);
    engine::RectTransform* recordRect = engine::RectOf(record);
    recordRect->SetAnchors({0.5f, 0}, {0.5f, 0});
    recordRect->SetSizeDelta({160, 160});
    recordRect->SetAnchoredPosition({0, 120});
    fill->BtnRecord = record->AddComponent<engine::Image>();
    record->SetActive(false);
    return fill;
}

void CWSVGFill::Awake() {
    ShareInstance = this;
}

void CWSVGFill::OnDisable() {
    // Closing the card ends the replay: nothing of it runs on or writes a layer later.
    Halt();
}

void CWSVGFill::OnDestroy() {
    // A newer instance may have put itself here in the meantime and must stay.
    if (ShareInstance == this) ShareInstance.Reset();
}

// Ends everything at once. Raising serial_ turns away bundle and layer callbacks still on their
// way, which stopping the routines would not reach. The tweens are ended separately, each by the
// object it was started on: the image for the fade, the rect transform for the slide.
void CWSVGFill::Halt() {
    flag_Stop = true;
    ++serial_;
    coloring_ = false;
    StopAllRoutines();
    if (BtnRecord) engine::Tween::KillTarget(BtnRecord.Get());
    if (ImageLogo) engine::Tween::KillTarget(engine::RectOf(ImageLogo.Get()));
}

// Softer than Halt: the routines run on to their next test of the flag and end there, while
// serial_ stays, so the layers' reports are still counted but start no merge.
void CWSVGFill::StopFill() {
    flag_Stop = true;
}

// Plays the last picture again with the same fill callback; the action after the fill is dropped.
void CWSVGFill::OnClickFillColor() {
    ShowGraph(_cGraphData, _TargetSize, CallBackFill, nullptr);
}

void CWSVGFill::ShowGraph(const CGraphData& data, Vector2 TargetSize,
                          std::function<void()> showFillCallBack, std::function<void()> AfterFill) {
    // A replay that still runs stops here, so two never write the same layers.
    Halt();
    read_count = 0;
    // Has to come after Halt, which raises flag_Stop.
    flag_GraphBG = flag_hasShowWin = flag_Stop = false;
    ListSVG.clear();
    ListSVGColorGroup.clear();
    // The map holds plain pointers to blocks that the groups keep alive, so it is emptied along
    // with them.
    blockById_.clear();
    CallBackFill = std::move(showFillCallBack);
    Action_AfterFill = std::move(AfterFill);
    // data may be _cGraphData itself, as in OnClickFillColor, so the field must not be cleared
    // before this point.
    _cGraphData = data;
    _TargetSize = TargetSize;
    if (BtnRecord) BtnRecord->gameObject()->SetActive(false);
    if (ImageLogo) {
        ImageLogo->gameObject()->SetActive(false);
        engine::RectTransform* rt = engine::RectOf(ImageLogo.Get());
        // Parks the logo out of view: 512 wide, it waits at x = -512 until Ie_FillColor slides it
        // to 0.
        rt->SetAnchoredPositionX(-rt->rect().width);
    }
    for (CWSVGIMAGE* image : ListAllSVG) image->gameObject()->SetActive(false);
    if (!CWSVGManager::LoadPictureBundle) {
        engine::Log::Error("CWSVGFill: no bundle service for " + data.GraphID);
        return;
    }
    engine::Ref<CWSVGFill> self(this);
    // Taken after Halt has raised the number, so it belongs to this replay alone.
    const long serial = serial_;
    CWSVGManager::LoadPictureBundle(data, [self, serial](engine::AssetBundlePtr bundle) {
        if (!self || self->serial_ != serial) {
            // A replay that was replaced or closed meanwhile takes nothing from it.
            if (bundle) TKAssetBundleManager::UnloadBundle(bundle);
            return;
        }
        self->OnBundle(std::move(bundle));
    });
}

void CWSVGFill::OnBundle(engine::AssetBundlePtr bundle) {
    const std::string& id = _cGraphData.GraphID;
    // Without a bundle the replay ends here. Only a picture from the network reports through
    // CantGetNetWork; a packaged one is logged as an error.
    if (!bundle) {
        if (_cGraphData.location == GraphLocation::Internet) {
            if (CWSVGManager::CantGetNetWork) CWSVGManager::CantGetNetWork();
        } else {
            engine::Log::Error("CWSVGFill: no bundle for the packaged picture " + id);
        }
        return;
    }
    float width = kDesignSize, height = kDesignSize;
    if (bundle->Contains("0"))
        if (engine::SpritePtr first = bundle->LoadSprite("0")) {
            const Vector2 size = first->boundsSize();
            // The longer side gets 2048 and the other follows the aspect. A first sprite of 4 by 2
            // gives 2048 by 1024; for a target of 1024 by 1024 the scale is min(0.5, 1) = 0.5, so
            // the whole picture fits.
            const float aspect = size.y > 0 ? size.x / size.y : 1;
            if (aspect >= 1)
                height = kDesignSize / aspect;
            else
                width = kDesignSize * aspect;
            engine::RectTransform* root = engine::RectOf(TargetRoot);
            root->SetSizeDelta({width, height});
            const float scale = std::min(_TargetSize.x / width, _TargetSize.y / height);
            root->SetLocalScale({scale, scale, scale});
        }
    graphData = DataManager::LoadGraphData(id, true);
    // Only read here: a replay does not start a progress record of its own.
    if (!graphData) {
        graphData = std::make_shared<GraphData>();
        graphData->GraphID = id;
    }
    // Runs on through both calls, so the line layers take the pool entries after the fill layers.
    int poolIndex = 0;
    LoadLayers(*bundle, false, poolIndex, width, height);
    LoadLayers(*bundle, true, poolIndex, width, height);
    // New pool layers were added after the logo under the same parent, so it has to be moved
    // behind them in the order again.
    if (ImageLogo) ImageLogo->gameObject()->SetAsLastSibling();
    TKAssetBundleManager::UnloadBundle(bundle);
    if (ListSVG.empty()) engine::Log::Error("CWSVGFill: " + id + " has no layers to replay");
}

// Layers are kept from one replay to the next and made only when the index goes beyond the pool.
// The zero offsets make a new one follow its anchors exactly, whatever LayerTemplate returned.
CWSVGIMAGE* CWSVGFill::PoolEntry(int index) {
    if (ListAllSVG.empty()) ListAllSVG.push_back(PlainLayer(TargetRoot));
    GameObject* parent = ListAllSVG[0]->gameObject()->Parent();
    while (static_cast<int>(ListAllSVG.size()) <= index) {
        CWSVGIMAGE* image = LayerTemplate ? LayerTemplate(parent) : PlainLayer(parent);
        engine::RectTransform* rt = engine::RectOf(image);
        rt->SetLocalScale({1, 1, 1});
        rt->SetLocalPosition({0, 0, 0});
        rt->SetOffsetMin({0, 0});
        rt->SetOffsetMax({0, 0});
        ListAllSVG.push_back(image);
    }
    return ListAllSVG[static_cast<size_t>(index)];
}

void CWSVGFill::LoadLayers(engine::AssetBundle& bundle, bool line, int& poolIndex, float width,
                           float height) {
    engine::Ref<CWSVGFill> self(this);
    const long serial = serial_;
    for (int i = 0; i < kMaxAssetIndex; ++i) {
        const std::string name = (line ? "l" : "") + std::to_string(i);
        // The first missing number ends the pass: with 0, 1 and 3 in the bundle, only 0 and 1 are
        // loaded.
        if (!bundle.Contains(name)) return;
        engine::SpritePtr sprite = bundle.LoadSprite(name);
        if (!sprite) {
            engine::Log::Error("CWSVGFill: " + name + " of " + _cGraphData.GraphID +
                               " is no sprite");
            return;
        }
        // Raised before use, so the first layer takes entry 1.
        CWSVGIMAGE* image = PoolEntry(++poolIndex);
        image->SetSprite(std::move(sprite));
        // A pooled layer may still hold the report of an earlier replay. Setting a new one with
        // the current number replaces it, and a late call under an old number is not counted.
        image->ReadReport = [self, serial](CWSVGIMAGE&) {
            if (self && self->serial_ == serial) self->ReadImage();
        };
        image->ReadData(i, line ? 0 : 1, true, width, height, true);
        ListSVG.push_back(image);
        image->gameObject()->SetActive(true);
    }
}

void CWSVGFill::ReadImage() {
    // Equality lets the merge start once: with three layers the third report starts it, and a
    // fourth would make the count 4 and do nothing.
    if (++read_count == static_cast<int>(ListSVG.size()) && !flag_Stop) StartRoutine(Ie_Merge());
}

engine::Routine CWSVGFill::Ie_Merge() {
    co_await engine::WaitSeconds(0.1);
    // StopFill may have been called during the wait.
    if (flag_Stop) co_return;
    Merge();
    StartFillPhase();
}

// Layers can share a colour, so their groups are joined into one for each colour, with the LayerID
// of the first layer that has it. The block pointers are copied, not the blocks, so a flag set
// through a merged group is seen by the layer that owns the region.
void CWSVGFill::Merge() {
    ListSVGColorGroup.clear();
    blockById_.clear();
    for (CWSVGIMAGE* image : ListSVG)
        for (const GroupPtr& g : image->ListGroup()) {
            SVGColorGroup* merged = FindGroup(g->c);
            if (!merged) {
                auto group = std::make_shared<SVGColorGroup>();
                group->c = g->c;
                group->LayerID = g->LayerID;
                merged = group.get();
                ListSVGColorGroup.push_back(std::move(group));
            }
            merged->ListBlock.insert(merged->ListBlock.end(), g->ListBlock.begin(),
                                     g->ListBlock.end());
        }
    // The first region with an id, in group then region order, answers for it.
    for (const GroupPtr& g : ListSVGColorGroup)
        for (const BlockPtr& b : g->ListBlock) blockById_.emplace(b->BlockID, b.get());
}

SVGColorGroup* CWSVGFill::FindGroup(Color c) const {
    for (const GroupPtr& g : ListSVGColorGroup)
        if (ColorEqual(g->c, c)) return g.get();
    return nullptr;
}

SVGColorBlock* CWSVGFill::FindBlock(int blockID) const {
    auto it = blockById_.find(blockID);
    return it == blockById_.end() ? nullptr : it->second;
}

void CWSVGFill::StartFillPhase() {
    // One fill phase for each replay; ShowGraph lowers the flag again.
    if (flag_hasShowWin) return;
    flag_hasShowWin = true;
    if (flag_Stop) return;
    // Regions may carry flags from before; a region left with Flag_Color set would be passed over
    // by Ie_FillColor.
    for (const GroupPtr& g : ListSVGColorGroup)
        for (const BlockPtr& b : g->ListBlock) b->Flag_Color = b->Flag_Coloring = false;
    for (CWSVGIMAGE* image : ListSVG) {
        image->CurrentGroup = nullptr;
        image->Reflash();
        image->StartCompleteColor();
    }
    // The regions the fill order names; ids of regions this bundle no longer has (an older
    // bundle) are passed over and reported once.
    std::vector<SVGColorBlock*> order;
    std::vector<int> missing;
    order.reserve(graphData->ListBlock.size());
    for (int id : graphData->ListBlock) {
        if (SVGColorBlock* b = FindBlock(id))
            order.push_back(b);
        else
            missing.push_back(id);
    }
    if (!missing.empty())
        engine::Log::Warning(
            "CWSVGFill: " + std::to_string(missing.size()) + " ids of the fill order of " +
            _cGraphData.GraphID +
            " name no region and are left out: " + LocalFileManager::Shown(missing));
    // Read before the callback, since a ShowGraph call inside it raises serial_ and clears the
    // groups that order points into.
    const long serial = serial_;
    if (CallBackFill) CallBackFill();
    // The callback may have started another replay.
    if (serial != serial_ || flag_Stop) return;
    StartRoutine(Ie_FillColor(std::move(order)));
}

// The plain pointers in order stay good because ShowGraph stops this routine through Halt before
// it clears the groups. An empty order goes straight to the closing steps.
engine::Routine CWSVGFill::Ie_FillColor(std::vector<SVGColorBlock*> order) {
    // Regions are due by the time passed, not by a count per frame fixed from the first
    // frame, so the colouring lasts FillTime at any frame rate and any number of regions.
    coloring_ = true;
    const double start = engine::Time::time();
    const size_t n = order.size();
    size_t next = 0;
    co_await engine::NextFrame();
    while (next < n) {
        if (flag_Stop) {
            coloring_ = false;
            co_return;
        }
        // With FillTime = 2 and 10 regions, 0.5 seconds give a share of about 0.25, and floor(2.5)
        // makes 2 regions due. At 0.39999 seconds the slack lifts the product from just under 2 to
        // just over it, so the second region is not late. A FillTime of 0 or less makes all
        // regions due at once.
        const double share =
            FillTime > 0 ? (engine::Time::time() - start + kTimeSlack) / FillTime : 1;
        const size_t due =
            share >= 1
                ? n
                : std::min(n, static_cast<size_t>(std::floor(share * static_cast<double>(n))));
        // A slow frame can make several regions due together. Those already coloured are passed
        // over but still use up their place in the order.
        for (; next < due; ++next)
            if (!order[next]->Flag_Color) order[next]->Flag_Coloring = true;
        // No frame is waited for after the last region.
        if (next < n) co_await engine::NextFrame();
    }
    coloring_ = false;
    co_await engine::WaitSeconds(1.5);
    if (flag_Stop) co_return;
    for (CWSVGIMAGE* image : ListSVG)
        if (image->gameObject()->activeInHierarchy()) image->EndCompleteColor();
    co_await engine::WaitSeconds(0.25);
    if (flag_Stop) co_return;
    if (BtnRecord) {
        BtnRecord->gameObject()->SetActive(true);
        // Made fully transparent before the fade, so the button does not flash up at full
        // strength.
        BtnRecord->SetColor({1, 1, 1, 0});
        engine::UITweens::Fade(BtnRecord.Get(), 1, 0.25f);
    }
    if (ImageLogo && !DataManager::HasRemoveWaterMark(_cGraphData.GraphID)) {
        ImageLogo->gameObject()->SetActive(true);
        engine::UITweens::AnchorPosX(engine::RectOf(ImageLogo.Get()), 0, 0.25f)
            ->SetEase(engine::Ease::OutSine);
    }
    // Comes last because the action may start another replay, which would reset the state used
    // above.
    if (Action_AfterFill) Action_AfterFill();
}

}  // namespace Calderwyn
