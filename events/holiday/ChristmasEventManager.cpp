/*
 * Shows a floating button with time left and progress while a dated event is on, and hands over to
 * a showcase scene and back. Enabling, a data deletion and the button becoming active all lead to
 * UpdateData, which checks the dates, refreshes the texts and restarts the timer; outside the
 * dates the manager destroys its own object. For the showcase, OnSceneLoaded and WatchShowcaseLoad
 * share `handedOff_`: either the scene arrives in time or the watcher brings the home back.
 * Listeners hold a Ref, tested before use, as they may be called after the manager has gone.
 */
#include "events/holiday/ChristmasEventManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/TKGameManager.h"
#include "data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"
#include "engine/ui/Text.h"
#include "events/holiday/ChristmasEventRules.h"
#include "events/holiday/ChristmasSceneController.h"
#include "events/holiday/TreeVFXController.h"
#include "framework/GameObjectActiveStateNotifier.h"
#include "framework/Localization.h"
#include "framework/TextIds.h"

using namespace engine;

namespace {

std::string Term(const std::string& id, const std::string& fallback) {
    return LocalizationManager::GetTranslation(id).value_or(fallback);
}

// Fills only the first {0}, whose length is the 3 below: "{0}d Left" with 5 gives "5d Left". A
// translation without the placeholder is returned unchanged.
std::string WithNumber(std::string text, long long n) {
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(n));
    return text;
}

}  // namespace

void ChristmasEventManager::OnEnable() {
    // A non-zero handle means already subscribed; OnDisable sets it back to zero, so the next
    // enable subscribes again.
    if (!deleteListener_) {
        Ref<ChristmasEventManager> self(this);
        deleteListener_ = DataManager::AddOnDeleteChanged([self](const std::string& id) {
            if (self) self->UpdateDeletedEvent(id);
        });
    }
    UpdateData();
}

void ChristmasEventManager::Start() {
    InitializeEventDates();
    CheckEventStatus();
    UpdateProgressDisplay();
}

void ChristmasEventManager::OnDisable() {
    timerCoroutine.Stop();
    if (deleteListener_) DataManager::RemoveOnDeleteChanged(deleteListener_);
    deleteListener_ = 0;
    if (sceneListener_) Engine::Get().Scenes().RemoveLoadedListener(sceneListener_);
    sceneListener_ = 0;
}

void ChristmasEventManager::InitializeEventDates() {
    // The window is computed once per manager, so a bad date string is logged once and not at
    // every UpdateData.
    if (flagInit) return;
    auto window = ChristmasEventRules::ComputeWindow(startDateStr, endDateStr, TKDateTime::Now());
    eventStartTime = window.start;
    eventEndTime = window.end;
    if (!window.error.empty())
        Log::Error("日期格式错误，请使用 MM/dd 格式 (例如 12/01): " + window.error);
    flagInit = true;
}

void ChristmasEventManager::CheckEventStatus() {
    const TKDateTime now = TKDateTime::Now();
    // Both ends of the window count as within it; `forceActive` overrides the dates.
    isEventActive = forceActive || (eventStartTime <= now && now <= eventEndTime);
    // The button is parented to FloatingParent and need not go with this object, so it is hidden
    // before the object is destroyed.
    if (GameObject* button = floatingButtonRoot.Get()) button->SetActive(isEventActive);
    if (!isEventActive) {
        Log::Info("ChristmasEventManager: the event is not on (" + eventStartTime.ToString() +
                  " - " + eventEndTime.ToString() + ")");
        Destroy(gameObject());
        return;
    }
    UpdateTimeDisplay();
    if (!floatingButtonRoot) CreateFloatingButton();
}

void ChristmasEventManager::CreateFloatingButton() {
    GameObject* button = Templates::Get().Instantiate(PrefabFloatingBtn, FloatingParent.Get());
    if (!button) {
        Log::Error("ChristmasEventManager: no floating button template " + PrefabFloatingBtn);
        // `floatingButtonRoot` stays empty here, so the next CheckEventStatus tries again.
        return;
    }
    floatingButtonRoot = button;
    if (auto* rt = button->GetComponent<RectTransform>()) {
        // Anchors and pivot at the lower left put the button's corner 30 units right of and 300
        // above the parent's own.
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition({30, 300});
    }
    Ref<ChristmasEventManager> self(this);
    if (auto* b = button->GetComponent<Button>())
        b->onClick.AddListener([self] {
            if (self) self->ShowChristmasPopupPanel();
        });
    // The parent may still be hidden (the home before it first shows): the texts count by
    // their own state.
    for (Text* t : button->GetComponentsInChildren<Text>(true)) {
        if (!t->enabled() || !t->gameObject()->activeSelf()) continue;
        if (t->gameObject()->name() == "timeText") timeText = t;
        if (t->gameObject()->name() == "progressText") progressText = t;
    }
    // A badge that is already set is kept; otherwise it is looked up by name, inactive children
    // included.
    if (!progressBadgeBg)
        for (Image* i : button->GetComponentsInChildren<Image>(true))
            if (i->gameObject()->name() == "progressBadge") progressBadgeBg = i;
    if (auto* notifier = button->GetComponent<Kestrovan::UI::GameObjectActiveStateNotifier>())
        notifier->OnActiveStateChanged.AddListener([self](GameObject*, bool active) {
            if (self && active) self->UpdateData();
        });
    Log::Info("ChristmasEventManager: the event button is up");
    // CheckEventStatus updated the time before the button existed, when there was no text to write
    // to.
    UpdateTimeDisplay();
}

int ChristmasEventManager::GetEventProgress() {
    auto done = DataManager::GetCompletedGraphsInDateRange(eventStartTime, eventEndTime);
    // The list is also kept for IEInitScene, which takes from it the ids of the textures for the
    // showcase. It has to be refreshed here for the two to agree.
    _listTargetImages = ListUtils::GetFirstElements(&done, totalTarget);
    return static_cast<int>(_listTargetImages.size());
}

void ChristmasEventManager::UpdateProgressDisplay() {
    const int progress = GetEventProgress();
    const bool reached = progress >= totalTarget;
    if (Text* t = progressText.Get()) {
        const std::string text = fmt::format("{0}/{1}", progress, totalTarget);
        // Logged only when the text changes, since this runs at every refresh.
        if (t->text() != text)
            Log::Info(fmt::format("ChristmasEventManager: {}, {}", text, reached ? "gold" : "red"));
        t->SetText(text);
    }
    if (Image* badge = progressBadgeBg.Get())
        badge->SetColor(progress >= totalTarget ? Color{1, 0.8f, 0, 1}
                                                : Color{0.9f, 0.2f, 0.2f, 1});
}

void ChristmasEventManager::UpdateTimeDisplay() {
    Text* t = timeText.Get();
    if (!t) return;
    auto left = ChristmasEventRules::ComputeTimeLeft(eventEndTime, TKDateTime::Now());
    if (left.ended) {
        t->SetText(Term(TextIds::xmas_ended, "Ended"));
        // Stops the timer from updating the text each second; the button stays until the next
        // CheckEventStatus weighs the dates again.
        isEventActive = false;
        return;
    }
    // `left.days` only picks the wording, the number is `left.value`: a value of 3 reads "3d Left"
    // or "3h Left" with the fallback texts.
    t->SetText(WithNumber(left.days ? Term(TextIds::xmas_days_left, "{0}d Left")
                                    : Term(TextIds::xmas_hours_left, "{0}h Left"),
                          left.value));
}

Routine ChristmasEventManager::TimerRoutine() {
    while (true) {
        if (isEventActive) UpdateTimeDisplay();
        co_await WaitSeconds(1);
    }
}

void ChristmasEventManager::UpdateData() {
    InitializeEventDates();
    CheckEventStatus();
    // CheckEventStatus may just have destroyed the object; no timer may start on it then.
    if (gameObject()->IsDestroying()) return;
    UpdateProgressDisplay();
    // The old timer is stopped first, so that repeated calls never leave two running.
    timerCoroutine.Stop();
    if (gameObject()->activeInHierarchy()) timerCoroutine = StartRoutine(TimerRoutine());
}

void ChristmasEventManager::UpdateDeletedEvent(const std::string&) {
    // The id does not matter: any deletion can change the number of completed graphs, so
    // everything is worked out again.
    UpdateData();
}

void ChristmasEventManager::ShowHome() {
    if (GameObject* root = UIRoot.Get()) root->SetActive(true);
    if (Graphic* backdrop = UIBackdrop.Get()) backdrop->SetEnabled(true);
    if (Scene* own = gameObject()->GetScene()) Engine::Get().Scenes().SetActiveScene(own);
}

void ChristmasEventManager::OnSceneLoaded(Scene& scene, LoadSceneMode) {
    // Only the showcase's own notice hands over; another scene's load is none of this.
    if (scene.buildIndex() != kShowcaseBuildIndex) return;
    SceneManager& scenes = Engine::Get().Scenes();
    scenes.SetActiveScene(&scene);
    // The notice is needed once per opening; the handle is zeroed so that OnDisable does not
    // remove it a second time.
    if (sceneListener_) scenes.RemoveLoadedListener(sceneListener_);
    sceneListener_ = 0;
    // Ends WatchShowcaseLoad at its next check, before it can send the player home.
    handedOff_ = true;
    Log::Info("ChristmasEventManager: the showcase is open");
    StartRoutine(IEInitScene());
    for (int i = 0; i < scene.RootCount(); ++i) {
        Button* closed = nullptr;
        for (Button* b : scene.Root(i)->GetComponentsInChildren<Button>(true))
            if (b->gameObject()->name() == "Closed") {
                closed = b;
                break;
            }
        if (!closed) continue;
        // If this same button was wired before, its old listener goes first; otherwise one click
        // would start the unload twice.
        if (closedButton_.Get() == closed && closedListener_)
            closed->onClick.RemoveListener(closedListener_);
        Ref<ChristmasEventManager> self(this);
        closedListener_ = closed->onClick.AddListener([self] {
            if (self) self->UnloadTreeScene();
        });
        closedButton_ = closed;
        break;
    }
}

Routine ChristmasEventManager::WatchShowcaseLoad(AsyncOperationPtr op) {
    const double until = Time::time() + kShowcaseLoadSeconds;
    while (!handedOff_) {
        // A null operation never counts as failed, so then only the time limit ends the wait.
        const bool failed = op && op->isDone && op->failed;
        if (failed || Time::time() >= until) {
            Log::Error(failed ? "ChristmasEventManager: the showcase failed to load; back home"
                              : "ChristmasEventManager: the showcase did not open within 10 s; "
                                "back home");
            SceneManager& scenes = Engine::Get().Scenes();
            // Removed before going home, so that a scene arriving late cannot make itself the
            // active one.
            if (sceneListener_) scenes.RemoveLoadedListener(sceneListener_);
            sceneListener_ = 0;
            // The showcase may be there although its notice never came; it must not stay loaded
            // behind the home.
            if (scenes.GetSceneByBuildIndex(kShowcaseBuildIndex))
                scenes.UnloadSceneAsync(kShowcaseBuildIndex);
            ShowHome();
            if (HideLoadingGraphPanel) HideLoadingGraphPanel();
            co_return;
        }
        co_await NextFrame();
    }
}

Routine ChristmasEventManager::IEInitScene() {
    co_await NextFrame();
    using GameAssets::ShowCase::_2025_Christmas::Scripts::ChristmasSceneController;
    // Set once the overlay has gone: textures later than that light the tree again themselves.
    auto lightWasSignalled = std::make_shared<bool>(false);
    if (ChristmasSceneController::ShareInstance) {
        std::vector<std::string> ids;
        for (const auto& g : _listTargetImages)
            if (g) ids.push_back(g->GraphID);
        // Textures that arrive after 0.5 s find the flag false, and the tree is lit at the end of
        // the wait below; those that arrive after 5 s find it true and light the tree here.
        auto hand = [lightWasSignalled](TKGameManager::TextureList textures) {
            ChristmasSceneController* scene = ChristmasSceneController::ShareInstance.Get();
            if (!scene) return;
            scene->StartEventGame(textures);
            // The rebuild cleared the signal; a gallery that came late still lights the tree.
            if (*lightWasSignalled)
                if (TreeVFXController* tree = TreeVFXController::ShareInstance.Get())
                    tree->playLightTree = true;
        };
        if (TKGameManager* content = TKGameManager::ShareInstance.Get())
            content->PrepareTextures(ids, hand);
        else
            hand({});
    }
    // The loading panel covers the scene for two more seconds, whether or not the textures have
    // come.
    co_await WaitSeconds(2);
    if (HideLoadingGraphPanel) HideLoadingGraphPanel();
    if (TreeVFXController* tree = TreeVFXController::ShareInstance.Get())
        tree->playLightTree = true;
    *lightWasSignalled = true;
}

void ChristmasEventManager::UnloadTreeScene() {
    StartRoutine(UnloadShowcaseRoutine());
}

Routine ChristmasEventManager::UnloadShowcaseRoutine() {
    if (ShowLoadingGraphPanel) ShowLoadingGraphPanel();
    SceneManager& scenes = Engine::Get().Scenes();
    // The showcase by its build index, whichever scene is active now.
    if (Scene* showcase = scenes.GetSceneByBuildIndex(kShowcaseBuildIndex);
        showcase && showcase->isLoaded()) {
        AsyncOperationPtr op = scenes.UnloadSceneAsync(showcase);
        while (op && !op->isDone) co_await NextFrame();
    }
    ShowHome();
    Log::Info("ChristmasEventManager: the showcase is closed");
    // The loading panel stays up two seconds longer, over the home that has just been switched on.
    co_await WaitSeconds(2);
    if (HideLoadingGraphPanel) HideLoadingGraphPanel();
}
