// The event pop-up of ChristmasEventManager: its progress, the grid of framed paintings with
// their colours, and its close and continue actions.
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"
#include "engine/ui/Text.h"
#include "events/holiday/ChristmasEventManager.h"
#include "events/holiday/ChristmasEventRules.h"
#include "events/holiday/UI_PaintingLoader.h"
#include "framework/CWUIAnimUtil.h"
#include "framework/TKHelper.h"

using namespace engine;

// The pop-up's parts are found by the object names its template gives them, so a rename there
// silently drops a button or the progress. The frames are made and coloured here, while the
// paintings follow later from IEInitChristmasPopup.
void ChristmasEventManager::ShowChristmasPopupPanel() {
    if (_uiFrame) return;  // one pop-up at a time
    GameObject* frame = Templates::Get().Instantiate(PrefabsUIFrame, PrefabsUIFrameParent.Get());
    if (!frame) {
        Log::Error("ChristmasEventManager: no pop-up template " + PrefabsUIFrame);
        return;
    }
    _uiFrame = frame;
    // The click listeners test this Ref before using the manager, so a click that comes after the
    // manager is gone does nothing.
    Ref<ChristmasEventManager> self(this);
    for (Button* b : frame->GetComponentsInChildren<Button>(false)) {
        if (b->gameObject()->name() == "btnClosed")
            b->onClick.AddListener([self] {
                if (self) self->ClosePopup();
            });
        if (b->gameObject()->name() == "btnContinue")
            b->onClick.AddListener([self] {
                if (self) self->ContinueToShowcase();
            });
    }
    const int progress = static_cast<int>(_listTargetImages.size());
    // The text is copied from the floating button, so both places show the same count.
    if (GameObject* o = TKHelper::FindDeepChild(frame, "textProgress"))
        if (Text* t = o->GetComponent<Text>(); t && progressText) t->SetText(progressText->text());
    // The fill's x scale is the finished share: 5 paintings of 12 give about 0.42. Without the
    // casts the integer division would give 0, and a target of 0 is skipped because it would
    // divide by zero.
    if (GameObject* o = TKHelper::FindDeepChild(frame, "imageProgress"); o && totalTarget > 0)
        if (auto* rt = o->GetComponent<RectTransform>())
            rt->SetLocalScale(
                {static_cast<float>(progress) / static_cast<float>(totalTarget), 1, 1});
    GameObject* middle = TKHelper::FindDeepChild(frame, "Middle");
    // ClosePopup empties this list, so each new pop-up builds its own frames.
    if (listVelantrineInUI.empty() && middle) {
        std::vector<Image*> frameImages;
        for (int i = 0; i < totalTarget; ++i) {
            GameObject* v = Templates::Get().Instantiate(PrefabVelantrine, middle);
            if (!v) continue;
            v->SetActive(true);
            if (auto* loader = v->GetComponent<UI_PaintingLoader>()) {
                listVelantrineInUI.emplace_back(loader);
                frameImages.push_back(loader->VelantrineFrameImage.Get());
            }
        }
        ColourFrames(frameImages);
        StartRoutine(IEInitChristmasPopup(middle));
    }
    Torvesk::Core::UI::CWUIAnimUtil::PopupWithMask(RectOf(frame), nullptr, 0.35f, 0.6f, 0.65f,
                                                   Ease::OutBack, nullptr);
    Log::Info(fmt::format("ChristmasEventManager: the pop-up shows {} of {} paintings", progress,
                          totalTarget));
}

// Makes a short list of base colours, then gives each frame a slightly varied one. With
// useFixedSeed on, the same frames get the same colours at every opening. The generator is taken
// by reference, so seeding it also sets what later draws from it return.
void ChristmasEventManager::ColourFrames(const std::vector<Image*>& frames) {
    std::mt19937& random = Random::Current().Generator();
    random.seed(useFixedSeed ? static_cast<std::uint32_t>(fixedSeed)
                             : static_cast<std::uint32_t>(TKDateTime::Now().Ticks()));
    // The number of groups, rounded up: 12 frames in groups of 3 make 4 entries. A groupSize below
    // 1 counts as 1, and no frames give 0, which must return before the draw from 0 to k - 1.
    const int k =
        static_cast<int>((frames.size() + static_cast<size_t>(std::max(1, groupSize)) - 1) /
                         static_cast<size_t>(std::max(1, groupSize)));
    if (k <= 0) return;
    std::vector<Color> list;
    for (int i = 0; i < k; ++i) {
        if (usePalette && !themePalette.empty()) {
            // The palette wraps round: with 4 entries and 3 colours, entry 3 is the first colour
            // again.
            list.push_back(themePalette[static_cast<size_t>(i) % themePalette.size()]);
            continue;
        }
        const float h = std::uniform_real_distribution<float>(0, 1)(random);
        const float s = std::uniform_real_distribution<float>(0.6f, 1)(random);
        const float v = std::uniform_real_distribution<float>(0.6f, 1)(random);
        list.push_back(TKHelper::HSVToRGB(h, s, v));
    }
    int previous = -1;
    for (Image* image : frames) {
        if (!image) continue;
        int index = std::uniform_int_distribution<int>(0, k - 1)(random);
        // Two frames in a row never share an entry.
        if (k >= 2 && index == previous) index = (previous + 1) % k;
        image->SetColor(TKHelper::GetVariedColor(list[static_cast<size_t>(index)], hueVariation,
                                                 saturationVariation, valueVariation, random));
        // Kept after the shift above, so the next frame is compared with the entry really used.
        previous = index;
    }
}

// The grid gets its cells before the paintings are set. The pop-up can be closed during either
// wait, so the parent is held by a Ref and looked up again, and the emptied list ends the loop at
// once.
Routine ChristmasEventManager::IEInitChristmasPopup(Ref<GameObject> prefabVelantrineParent) {
    co_await NextFrame();
    if (GameObject* parent = prefabVelantrineParent.Get())
        Recalculate(parent->GetComponent<RectTransform>(), parent->GetComponent<GridLayoutGroup>());
    co_await EndOfFrame();
    size_t z = 0;
    for (const auto& graph : _listTargetImages) {
        if (z >= listVelantrineInUI.size()) break;
        if (UI_PaintingLoader* loader = listVelantrineInUI[z].Get(); loader && graph)
            loader->SetPainting(graph->GraphID);
        // Counted even when a painting or loader is missing, so the later paintings keep their own
        // places.
        ++z;
    }
}

// Fits the cells to the rectangle's present size, and leaves the grid as it was when ComputeGrid
// has no answer. The grid's own column count is not set here: the template fixes it, and it has to
// agree with `columns`.
void ChristmasEventManager::Recalculate(RectTransform* rect, GridLayoutGroup* grid) {
    if (!rect || !grid) return;
    const Rect r = rect->rect();
    auto g = ChristmasEventRules::ComputeGrid(r.width, r.height, totalTarget, columns, paddingRatio,
                                              spacingRatio);
    if (!g) return;
    grid->SetPadding({g->padX, g->padX, g->padY, g->padY});
    grid->spacing = g->spacing;
    grid->cellSize = g->cell;
    grid->SetDirty();
}

// Also runs at the start of ContinueToShowcase, and does no harm when no pop-up is open. Resetting
// _uiFrame is what lets ShowChristmasPopupPanel open again.
void ChristmasEventManager::ClosePopup() {
    listVelantrineInUI.clear();
    if (GameObject* frame = _uiFrame.Get()) {
        frame->SetActive(false);
        Destroy(frame);
    }
    _uiFrame.Reset();
}

void ChristmasEventManager::ContinueToShowcase() {
    ClosePopup();
    if (GameObject* root = UIRoot.Get()) root->SetActive(false);
    if (Graphic* backdrop = UIBackdrop.Get()) backdrop->SetEnabled(false);
    if (ShowLoadingGraphPanel) ShowLoadingGraphPanel();
    SceneManager& scenes = Engine::Get().Scenes();
    // An id of 0 means no listener. Dropping the earlier one keeps a second visit from calling
    // OnSceneLoaded twice for one load.
    if (sceneListener_) scenes.RemoveLoadedListener(sceneListener_);
    Ref<ChristmasEventManager> self(this);
    sceneListener_ = scenes.AddLoadedListener([self](Scene& scene, LoadSceneMode mode) {
        if (self) self->OnSceneLoaded(scene, mode);
    });
    // The listener and this flag are set before the load starts, so neither a quick load nor an
    // earlier visit can confuse the watcher.
    handedOff_ = false;
    Log::Info("ChristmasEventManager: loading the showcase");
    AsyncOperationPtr op = scenes.LoadSceneAsync(kShowcaseBuildIndex, LoadSceneMode::Additive);
    StartRoutine(WatchShowcaseLoad(op));
}
