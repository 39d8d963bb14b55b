#pragma once
// The testers' debug canvas. The main scene's manager watches the keyboard: A shows the
// canvas, D removes it. The canvas template carries its own manager, whose operations are the
// canvas's test actions. The canvas exists only in a debug build or when the "--debug"
// option or the config switch "debug" turns it on; a key alone never opens it.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

class DebugModeManager : public engine::Behaviour {
  public:
    static inline const std::string kCanvasTemplate = "Prefabs/Test/DebugCanvas";
#ifdef NDEBUG
    static constexpr bool kDebugBuild = false;
#else
    static constexpr bool kDebugBuild = true;
#endif
    // Set from the command line's "--debug".
    static inline bool EnabledByOption = false;
    static bool Allowed();
    // Registers the canvas template with the running engine (only when allowed).
    static void RegisterCanvasTemplate();

    // The UI root's notice panels and the home pop-up reset, set where they exist.
    static inline std::function<void()> ShowRateUsPanel;
    static inline std::function<void()> ShowNoAdsPanel;
    static inline std::function<void()> CantGetNetWork;
    static inline std::function<void()> ReflashPopTheme;

    engine::Ref<engine::Text> inputFieldYear, inputFieldMonth;
    engine::Ref<engine::GameObject> DebugeCanvas;
    bool root = false;
    bool DebugInMobile = false;

    void Start() override;
    void Update() override;

    void ShowCanvas();
    void HideCanvas();
    void OnClickReflashDaily();
    void OnShowRateUs();
    void OnClickReflashPopTheme();
    void OnShowNoAds();
    void OnShowNoNetwork();
    void OnAutoFill();
    void OnQuickCompleted();
    void OnFillMonthDailyGraph();
};
