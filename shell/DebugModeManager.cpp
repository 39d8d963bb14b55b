/*
 * Opens and closes the test canvas and carries out its actions. The same class serves in two
 * places: on a scene object, where it watches the keys and creates the canvas as its own child,
 * and on the canvas, where its methods are the buttons' handlers. `Start` tells the two apart by
 * the Canvas component. The actions go to the painting manager, the data layer or static hooks,
 * and do nothing while their target is not there.
 */
#include "shell/DebugModeManager.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/storage/Config.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Templates.h"
#include "framework/StringHelper.h"
#include "framework/TKDateTime.h"
#include "painting/CWSVGManager.h"

bool DebugModeManager::Allowed() {
    return kDebugBuild || EnabledByOption || engine::Config::Current().Bool("debug", false);
}

void DebugModeManager::Start() {
    // Only the manager on an object without a Canvas listens to the keys; otherwise the canvas's
    // own manager would answer the same key press a second time.
    root = gameObject()->GetComponent<engine::Canvas>() == nullptr;
}

void DebugModeManager::Update() {
    if (!root || !Allowed()) return;
    const engine::Input& input = engine::Input::Get();
    if (input.GetKeyDown('a')) ShowCanvas();
    if (input.GetKeyDown('d')) HideCanvas();
}

void DebugModeManager::ShowCanvas() {
    if (!Allowed()) {
        engine::Log::Warning(
            "DebugModeManager: the debug canvas is off in this build; start "
            "with --debug or set \"debug\" in the config to use it");
        return;
    }
    // The canvas may arrive after this manager is gone. The reference shows that, and the copy is
    // then destroyed, since nobody would be left to close it.
    engine::Ref<DebugModeManager> self(this);
    // The canvas is made a child of this object, and `HideCanvas` relies on that to recognise a
    // canvas from the inside.
    engine::Templates::Get().InstantiateAsync(kCanvasTemplate, gameObject(),
                                              [self](engine::GameObject* canvas) {
                                                  if (!canvas) return;
                                                  if (!self) {
                                                      engine::Destroy(canvas);
                                                      return;
                                                  }
                                                  canvas->SetActive(true);
                                                  self->DebugeCanvas = canvas;
                                                  engine::Log::Info("@###@#$@#$@#$@#@#$");
                                              });
}

// Works from both sides. The scene's manager destroys the canvas it remembers. The canvas's
// manager remembers none, but finds a manager on its parent and destroys its own object.
void DebugModeManager::HideCanvas() {
    if (engine::GameObject* canvas = DebugeCanvas.Get()) engine::Destroy(canvas);
    DebugeCanvas.Reset();
    engine::GameObject* parent = gameObject()->Parent();
    if (parent && parent->GetComponent<DebugModeManager>()) engine::Destroy(gameObject());
}

void DebugModeManager::OnClickReflashDaily() {
    DataManager::DailyGiftCleanTime();
}

void DebugModeManager::OnShowRateUs() {
    if (ShowRateUsPanel) ShowRateUsPanel();
}

void DebugModeManager::OnClickReflashPopTheme() {
    if (ReflashPopTheme) ReflashPopTheme();
}

void DebugModeManager::OnShowNoAds() {
    if (ShowNoAdsPanel) ShowNoAdsPanel();
}

void DebugModeManager::OnShowNoNetwork() {
    if (CantGetNetWork) CantGetNetWork();
}

void DebugModeManager::OnAutoFill() {
    if (auto* engine = Calderwyn::CWSVGManager::ShareInstance.Get()) engine->OnClickFillFull();
}

void DebugModeManager::OnQuickCompleted() {
    if (auto* engine = Calderwyn::CWSVGManager::ShareInstance.Get()) engine->QuickCompletedGraph();
}

void DebugModeManager::OnFillMonthDailyGraph() {
    // Gives no value for a field that is not set as well as for text that is no number, so the
    // caller has one test for both.
    auto number = [](const engine::Ref<engine::Text>& field) -> std::optional<int> {
        if (!field) return std::nullopt;
        // Blanks around the typed number do not count.
        std::string_view t = field->text();
        // `isspace` is undefined for negative values, which a plain char can hold for non-ASCII
        // text, hence the cast.
        while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front())))
            t.remove_prefix(1);
        while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
        return Torvesk::StringHelper::TryParseInt(t);
    };
    const std::optional<int> y = number(inputFieldYear), m = number(inputFieldMonth);
    if (!y || !m) {
        engine::Log::Warning("OnFillMonthDailyGraph: the year and the month must be numbers");
        return;
    }
    // The upper bound is applied first and the lower one last: a year of 2015 becomes 2018, a year
    // in the future becomes the current one, and months 13 and 0 become 12 and 1.
    const int year = std::max(std::min(*y, TKDateTime::Now().Year()), 2018);
    const int month = std::max(std::min(*m, 12), 1);
    DMonthDailyPtr daily =
        DataManager::MDData ? DataManager::MDData->GetMonthDaily(year, month) : nullptr;
    if (!daily) return;
    for (const CGraphDataPtr& picture : daily->ListGraph) {
        if (!picture) continue;
        // A picture never opened has no record yet, so one is created for it. Records already at 1
        // or more are left as they are and not logged.
        GraphDataPtr record = DataManager::LoadGraphData(picture->GraphID, false);
        if (!record) record = DataManager::CreateGraphData(picture->GraphID);
        if (!record || record->CompletePercent >= 1) continue;
        record->CompletePercent = 1;
        engine::Log::Info(daily->Year + " " + daily->Month + " " + picture->GraphID);
    }
    // One save after the loop covers all the records changed in it.
    DataManager::SaveGraphData();
}
