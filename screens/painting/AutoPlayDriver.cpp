/*
 * Plays pictures without a player, as a chain of routines: Run picks the ids, PlayOne opens and
 * paints one picture, and WaitSettled holds the run until its aftermath is over. Progress is found
 * by polling the painting controller once a frame, not by events. Start first fills in the
 * functions nobody has set, because PlayOne calls OpenPicture, SelectColor and Tap without testing
 * them. Each picture played adds one to either Completed or Failed.
 */
#include "screens/painting/AutoPlayDriver.h"

#include <algorithm>

#include "data/AutoSaveManager.h"
#include "data/DataManager.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/log/Log.h"
#include "engine/storage/IdValidator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"
#include "painting/CWSVGIMAGE.h"
#include "painting/CWSVGManager.h"
#include "painting/TestAllSVG.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/PaintingPrefab.h"

using Calderwyn::CWSVGManager;
using Calderwyn::SVGColorBlock;
using Calderwyn::SVGColorGroup;
using Calderwyn::TestAllSVG;

namespace {

// Null while there is no controller. Callers fetch it again after a wait instead of keeping the
// pointer, since the controller may be gone by then.
CWSVGManager* Manager() {
    return CWSVGManager::ShareInstance.Get();
}

// Without a UI root, the painting template goes on a canvas of its own, in the driver's scene
// (a start-up scene still active would take it along when it unloads).
void EnsurePaintingController(engine::GameObject* driver) {
    // An existing controller is used as it is, so the canvas and template below are made only when
    // there is none.
    if (Manager()) return;
    auto* root = engine::CreateUIObject("AutoPlayCanvas");
    if (engine::Scene* scene = driver ? driver->GetScene() : nullptr)
        engine::Engine::Get().Scenes().MoveRoot(root, *scene);
    root->AddComponent<engine::Canvas>();
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0.5f;
    engine::Ref<engine::GameObject> canvas(root);
    // Set only if nobody supplied a canvas; the Ref makes it return null instead of a stale
    // pointer.
    if (!GamePanel::UICanvas) GamePanel::UICanvas = [canvas] { return canvas.Get(); };
    if (!engine::Templates::Get().IsRegistered(kGameManagerPrefab)) RegisterPaintingPrefab();
    engine::Templates::Get().Instantiate(kGameManagerPrefab, root);
    // Without the content client, the packaged picture bundles.
    if (!CWSVGManager::LoadPictureBundle)
        CWSVGManager::LoadPictureBundle = [](const CGraphData& data, auto done) {
            // The id becomes part of a file path, so it is checked before the path is built; a
            // rejected id is answered with a null bundle. The id "a1" gives "android/svg/svg/a1s".
            if (!engine::IdValidator::Check(data.GraphID, "picture bundle")) return done(nullptr);
            done(engine::AssetBundle::LoadFromStreamingAssets("android/svg/svg/" + data.GraphID +
                                                              "s"));
        };
}

bool Unfilled(const SVGColorBlock& b) {
    return !b.IsDone();
}

}  // namespace

// Maps the label point from the picture's local space to the screen. A block without an image has
// nothing to map through, and its point comes back unchanged.
engine::Vector2 AutoPlayDriver::LabelScreenPoint(const SVGColorBlock& block) {
    const engine::Vector2 p = block.dotPos();
    const engine::RectTransform* rt = block.Image ? block.Image->rectTransform() : nullptr;
    if (!rt) return p;
    return engine::RectTransformUtility::WorldToScreenPoint(nullptr,
                                                            rt->TransformPoint({p.x, p.y, 0}));
}

// Fills only the functions that are still unset, so whatever was assigned before Start stays in
// force.
void AutoPlayDriver::InstallDefaults() {
    // The next line uses ShareInstance at once, so the new component has to have set it by the
    // time AddComponent returns.
    if (!TestAllSVG::ShareInstance) gameObject()->AddComponent<TestAllSVG>();
    TestAllSVG::ShareInstance->Flag_Test = true;
    if (!OpenPicture)
        OpenPicture = [self = engine::Ref<AutoPlayDriver>(this)](const std::string& id) {
            EnsurePaintingController(self ? self->gameObject() : nullptr);
            TestAllSVG* walk = TestAllSVG::ShareInstance.Get();
            if (!walk) return false;
            // StartUpdateGraphTexture takes no argument, so the id has to be stored first.
            walk->_id = id;
            return walk->StartUpdateGraphTexture();
        };
    if (!SelectColor)
        SelectColor = [](SVGColorGroup* group) {
            if (CWSVGManager* m = Manager()) m->ChooseColor(group, false, false);
        };
    if (!Tap)
        Tap = [](engine::Vector2 p) {
            CWSVGManager* m = Manager();
            // Without a controller the tap counts as having filled nothing.
            return m && m->TouchPosition(p, m->ActiveTapSource);
        };
}

void AutoPlayDriver::Start() {
    InstallDefaults();
    StartRoutine(Run());
}

engine::Routine AutoPlayDriver::Run() {
    TestAllSVG* walk = TestAllSVG::ShareInstance.Get();
    if (OnlyId) {
        co_await PlayOne(*OnlyId);
    } else {
        // Ends when AutoColor turns false, when no further id is given, or when the walker is
        // gone.
        while (walk && walk->AutoColor()) {
            auto id = walk->GetTestSVGID();
            if (!id) break;
            co_await PlayOne(*id);
            // Fetched again because the walker may have been destroyed while the picture was
            // played.
            walk = TestAllSVG::ShareInstance.Get();
        }
    }
    engine::Log::Info("autoplay: " + std::to_string(Completed) + " completed, " +
                      std::to_string(Failed) + " not completed");
    // Set before the callback, so that Finished() is already true inside it.
    finished_ = true;
    if (OnFinished) OnFinished(Completed, Failed);
}

// Returns the first unfilled region in button order and stores its colour in `group`. Regions in
// missed_ are passed over, so a tap that failed is not repeated on this picture. Null, with
// `group` left alone, means that nothing remains to be tapped.
SVGColorBlock* AutoPlayDriver::NextRegion(CWSVGManager& manager, SVGColorGroup*& group) const {
    for (const auto& slot : manager.ListBtn) {
        if (!slot->Group) continue;
        for (const auto& b : slot->Group->ListBlock)
            if (Unfilled(*b) &&
                std::find(missed_.begin(), missed_.end(), b.get()) == missed_.end()) {
                group = slot->Group;
                return b.get();
            }
    }
    return nullptr;
}

// Returns at once when Settled is unset. Running out of time is only logged; it does not change
// how the picture is counted.
engine::Routine AutoPlayDriver::WaitSettled(std::string id) {
    const double start = engine::Time::time();
    while (Settled && !Settled(id)) {
        if (engine::Time::time() - start > SettleTimeLimit) {
            engine::Log::Warning("autoplay: " + id + ": its snapshot and card did not finish");
            co_return;
        }
        co_await engine::NextFrame();
    }
}

// The id is taken by value because the routine outlives the call, and the lambdas below refer to
// it.
engine::Routine AutoPlayDriver::PlayOne(std::string id) {
    // The entries are raw pointers to the previous picture's regions and mean nothing for this
    // one.
    missed_.clear();
    Played.push_back(id);
    engine::Log::Info("autoplay: " + id);
    if (!OpenPicture(id)) {
        engine::Log::Error("autoplay: " + id + " did not open");
        ++Failed;
        co_return;
    }
    // A finished picture opens straight into its completion, which ends the playing state.
    auto complete = [](CWSVGManager* m) { return m->CompletionRequested(); };
    // The id is compared because the controller may still hold the previous picture, which would
    // otherwise pass for this one.
    auto opened = [&id, complete] {
        CWSVGManager* m = Manager();
        return m && !m->Opening() && (m->Flag_Playing || complete(m)) && m->cGraphData &&
               m->cGraphData->GraphID == id;
    };
    // Opening is over and the picture is there, yet it is neither playing nor completing. This
    // ends the wait early; any other failure runs into OpenTimeLimit.
    auto failed = [&id, complete] {
        CWSVGManager* m = Manager();
        return m && !m->Opening() && !m->Flag_Playing && !complete(m) && m->cGraphData &&
               m->cGraphData->GraphID == id;
    };
    const double openStart = engine::Time::time();
    while (!opened()) {
        if (failed() || engine::Time::time() - openStart > OpenTimeLimit) {
            engine::Log::Error("autoplay: " + id + " did not open");
            ++Failed;
            co_return;
        }
        co_await engine::NextFrame();
    }
    // Shares its clock with the opening: if that took 30 of the 120 seconds, 90 remain for the
    // cover to go. After that, painting starts regardless.
    while (Uncovered && !Uncovered() && engine::Time::time() - openStart <= OpenTimeLimit)
        co_await engine::NextFrame();

    if (CWSVGManager* m = Manager(); m->graphData && m->graphData->CompletePercent >= 1) {
        // Painted in an earlier run: nothing is left to tap, and it counts as done.
        SVGColorGroup* none = nullptr;
        // A full percentage alone does not settle it. missed_ is still empty here, so null means
        // that each region on the palette reports itself done.
        if (!NextRegion(*m, none)) {
            engine::Log::Info("autoplay: " + id + " is painted already");
            // Its opening may replay the completion, snapshot included.
            if (m->CompletionRequested()) co_await WaitSettled(id);
            ++Completed;
            co_return;
        }
    }

    const double paintStart = engine::Time::time();
    SVGColorGroup* selected = nullptr;
    // Each pass looks at the controller afresh and does at most one thing, a colour choice or a
    // tap, before waiting a frame.
    while (true) {
        CWSVGManager* m = Manager();
        if (!m || !m->cGraphData || m->cGraphData->GraphID != id) {
            engine::Log::Error("autoplay: " + id + " was closed while it was painted");
            ++Failed;
            co_return;
        }
        if (m->CompletionRequested()) break;
        // Leaves through the same exit as a completion; the check after the loop tells them apart
        // and counts this one as failed.
        if (engine::Time::time() - paintStart > PaintTimeLimit) break;
        SVGColorGroup* group = nullptr;
        SVGColorBlock* block = NextRegion(*m, group);
        if (!block) {
            // Every region is filled or on its way: the last reveals end, then the completion.
            co_await engine::NextFrame();
            continue;
        }
        // A colour is chosen once, when the region's group changes. The tap follows a frame later,
        // after the region has been looked up again.
        if (group != selected) {
            SelectColor(group);
            selected = group;
            co_await engine::NextFrame();
            continue;
        }
        if (!Tap(LabelScreenPoint(*block))) {
            engine::Log::Warning("autoplay: " + id + ": the tap on the label of region " +
                                 std::to_string(block->BlockID) + " filled nothing");
            // Remembered so that the next pass moves on to another region instead of tapping this
            // one forever.
            missed_.push_back(block);
        }
        co_await engine::NextFrame();
    }

    CWSVGManager* m = Manager();
    if (!m || !m->CompletionRequested()) {
        engine::Log::Error("autoplay: " + id + " was not completed");
        ++Failed;
        co_return;
    }
    // The completion records its stamp; give it (and the snapshot after it) time to finish.
    const double doneStart = engine::Time::time();
    // Waits up to CompletionWait seconds for the stamp and stops early once it is there or the
    // controller is gone. A missing stamp brings a warning, but the picture still counts as
    // completed.
    while (engine::Time::time() - doneStart < CompletionWait) {
        m = Manager();
        if (!m || (m->graphData && m->graphData->completionTimestamp != 0)) break;
        co_await engine::NextFrame();
    }
    m = Manager();
    if (m && m->graphData && m->graphData->completionTimestamp == 0)
        engine::Log::Warning("autoplay: " + id + " completed without a completion stamp");
    co_await WaitSettled(id);
    // Saved after the aftermath is over or timed out, and before the next picture opens. Without a
    // save manager this step is skipped.
    if (AutoSaveManager* saver = AutoSaveManager::Instance.Get()) saver->PerformSaveImmediate();
    ++Completed;
}
