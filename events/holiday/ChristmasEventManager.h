#pragma once
// The Christmas event on the home screen: while its window is open, a floating button with
// the time left and the count of pictures completed inside the window (out of a goal), a
// pop-up with those pictures in painted frames, and the way on into the 3D tree showcase
// (scene 2), loaded on top of the main scene and unloaded when the player closes it. Outside
// the window the manager removes itself. It stores nothing: the count is read from the
// pictures' completion times each time.
#include <functional>
#include <string>
#include <vector>

#include "data/GraphData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "framework/TKDateTime.h"

namespace engine {
class GridLayoutGroup;
class Image;
class Graphic;
class RectTransform;
class Text;
class Button;
}  // namespace engine
namespace GameAssets::ShowCase::_2025_Christmas::Scripts {
class UI_PaintingLoader;
}

class ChristmasEventManager : public engine::Behaviour {
  public:
    using UI_PaintingLoader = GameAssets::ShowCase::_2025_Christmas::Scripts::UI_PaintingLoader;
    static constexpr int kShowcaseBuildIndex = 2;
    // A showcase that has not handed over within this time (or failed) gives the home back.
    static constexpr double kShowcaseLoadSeconds = 10;

    // The UI root's loading overlay (the shell sets these); unset, nothing shows.
    static inline std::function<void()> ShowLoadingGraphPanel, HideLoadingGraphPanel;

    struct ListUtils {
        template <class T>
        static std::vector<T> GetFirstElements(const std::vector<T>* list, int count) {
            if (!list || list->empty() || count <= 0) return {};
            const size_t n = std::min(static_cast<size_t>(count), list->size());
            return std::vector<T>(list->begin(), list->begin() + static_cast<long>(n));
        }
    };

    engine::Ref<engine::GameObject> UIRoot;
    // The main canvas's own backdrop, which would cover the showcase's 3D view; hidden with
    // UIRoot.
    engine::Ref<engine::Graphic> UIBackdrop;
    std::string startDateStr = "12/01";
    std::string endDateStr = "01/05";
    int totalTarget = 12;
    int initialEventYear = 2025;  // not read
    // Templates are resource paths of the engine's object templates.
    std::string PrefabFloatingBtn;
    engine::Ref<engine::GameObject> FloatingParent;
    engine::Ref<engine::GameObject> floatingButtonRoot;
    engine::Ref<engine::Text> timeText, progressText;
    // Unset: the image named "progressBadge" in the floating button.
    engine::Ref<engine::Image> progressBadgeBg;
    std::string PrefabsUIFrame;
    engine::Ref<engine::GameObject> PrefabsUIFrameParent;
    engine::Ref<engine::GameObject> _uiFrame;
    std::string PrefabVelantrine;
    std::vector<engine::Ref<UI_PaintingLoader>> listVelantrineInUI;
    int columns = 4;
    float paddingRatio = 0.04f;
    float spacingRatio = 0.1f;
    int groupSize = 3;
    bool usePalette = true;
    std::vector<engine::Color> themePalette{
        {0.8f, 0.1f, 0.1f, 1}, {1, 0.8f, 0.2f, 1}, {0.1f, 0.4f, 0.2f, 1}};
    float hueVariation = 0.02f;
    float saturationVariation = 0.1f;
    float valueVariation = 0.1f;
    bool useFixedSeed = true;
    int fixedSeed = 12345;
    bool forceActive = false;
    TKDateTime eventStartTime, eventEndTime;
    std::vector<GraphDataPtr> _listTargetImages;
    bool flagInit = false;
    bool isEventActive = false;
    engine::RoutineHandle timerCoroutine;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void InitializeEventDates();
    void CheckEventStatus();
    void UpdateProgressDisplay();
    int GetEventProgress();
    void UpdateTimeDisplay();
    engine::Routine TimerRoutine();
    void UpdateData();
    void UpdateDeletedEvent(const std::string& GraphID);
    void OnFloatingButtonClicked() { ShowChristmasPopupPanel(); }
    void ShowChristmasPopupPanel();
    engine::Routine IEInitChristmasPopup(engine::Ref<engine::GameObject> prefabVelantrineParent);
    void Recalculate(engine::RectTransform* rect, engine::GridLayoutGroup* grid);
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);
    engine::Routine IEInitScene();
    void UnloadTreeScene();

    // The pop-up's two actions.
    void ClosePopup();
    void ContinueToShowcase();

  private:
    void CreateFloatingButton();
    void ColourFrames(const std::vector<engine::Image*>& frames);
    void ShowHome();
    engine::Routine WatchShowcaseLoad(engine::AsyncOperationPtr op);
    engine::Routine UnloadShowcaseRoutine();

    int deleteListener_ = 0;
    int sceneListener_ = 0;
    bool handedOff_ = false;
    engine::Ref<engine::Button> closedButton_;
    int closedListener_ = 0;
};
