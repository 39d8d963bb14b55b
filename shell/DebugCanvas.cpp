// The debug canvas "Prefabs/Test/DebugCanvas": a column of test actions over the game, bound
// to the canvas's own manager, with the year and month of the daily-picture action.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"
#include "engine/ui/Text.h"
#include "framework/StringHelper.h"
#include "framework/TKDateTime.h"
#include "services/CWAdsMediation.h"
#include "shell/DebugModeManager.h"

namespace {

using engine::GameObject;

// A row takes 90 + 12 = 102 units of the column's height.
constexpr float kRowHeight = 90, kGap = 12, kWidth = 420;

// The caption takes no raycasts, so a tap on it reaches the button underneath.
engine::Text* Caption(GameObject* parent, const std::string& text) {
    GameObject* o = engine::CreateStretchedUIObject("Text", parent);
    auto* t = o->AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(36);
    t->SetAlignment(engine::TextAnchor::MiddleCenter);
    t->SetColor(engine::Color::white());
    t->raycastTarget = false;
    return t;
}

// A box in the column: row from the top, x and width within the column.
engine::RectTransform* Box(GameObject* column, const std::string& name, int row, float x,
                           float width) {
    engine::RectTransform* rt = engine::RectOf(engine::CreateUIObject(name, column));
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta({width, kRowHeight});
    // Anchor and pivot are both the top left corner and y grows upwards, so rows go down by
    // negative offsets: row 0 sits at -12 and row 2 at -12 - 2 * 102 = -216.
    rt->SetAnchoredPosition({x, -kGap - static_cast<float>(row) * (kRowHeight + kGap)});
    return rt;
}

// The button's object is named after its label unless given a name.
void AddButton(GameObject* column, int row, float x, float width, const std::string& label,
               std::function<void()> action, const std::string& name = {}) {
    engine::RectTransform* rt = Box(column, name.empty() ? label : name, row, x, width);
    rt->gameObject()->AddComponent<engine::Image>()->SetColor({0.15f, 0.15f, 0.2f, 0.9f});
    rt->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(std::move(action));
    Caption(rt->gameObject(), label);
}

// "-", the value, "+": the value's text is what the action reads.
engine::Text* AddStepper(GameObject* column, int row, const std::string& name, int value) {
    // The value's box starts at 90 + 12 = 102 and is 420 - 2 * 102 = 216 wide, so it ends at 318.
    // The "+" button starts at 330, which leaves the same gap of 12 on both sides.
    const float small = 90;
    engine::Text* text =
        Caption(Box(column, name, row, small + kGap, kWidth - 2 * (small + kGap))->gameObject(),
                std::to_string(value));
    engine::Ref<engine::Text> ref(text);
    auto step = [ref](int by) {
        if (!ref) return;
        // The text is the only store of the value, so each step parses it and writes it back; text
        // that is no number counts as 0. There are no bounds here, so the month can be stepped to
        // 13 or below 1, and `OnFillMonthDailyGraph` clamps it on use.
        const int now = Torvesk::StringHelper::TryParseInt(ref->text()).value_or(0);
        ref->SetText(std::to_string(now + by));
    };
    // The labels "-" and "+" repeat from stepper to stepper, so the objects are named after the
    // value, as in "Year -".
    AddButton(
        column, row, 0, small, "-", [step] { step(-1); }, name + " -");
    AddButton(
        column, row, kWidth - small, small, "+", [step] { step(1); }, name + " +");
    return text;
}

GameObject* BuildDebugCanvas(GameObject* parent) {
    GameObject* root = engine::CreateUIObject("DebugCanvas", parent);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 1000;  // over every panel
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0.5f;
    root->AddComponent<engine::GraphicRaycaster>();
    auto* manager = root->AddComponent<DebugModeManager>();
    engine::Ref<DebugModeManager> m(manager);
    // Turns a manager operation into a click handler. The handler holds a reference and not a bare
    // pointer, so a click after the manager is gone does nothing.
    auto bind = [m](void (DebugModeManager::*op)()) {
        return [m, op] {
            if (m) (m.Get()->*op)();
        };
    };

    GameObject* column = engine::CreateUIObject("Column", root);
    engine::RectTransform* rt = engine::RectOf(column);
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    // The height has room for 14 rows, 1428 units. The 12 rows below end at 12 + 11 * 102 + 90 =
    // 1224, so a further row fits without a change here.
    rt->SetSizeDelta({kWidth, 14 * (kRowHeight + kGap)});
    rt->SetAnchoredPosition({kGap, -kGap});

    // `row++` places the rows in the order of these calls, so moving a call moves its button.
    int row = 0;
    AddButton(column, row++, 0, kWidth, "Daily gift again",
              bind(&DebugModeManager::OnClickReflashDaily));
    AddButton(column, row++, 0, kWidth, "Pop-ups again",
              bind(&DebugModeManager::OnClickReflashPopTheme));
    AddButton(column, row++, 0, kWidth, "Rate us", bind(&DebugModeManager::OnShowRateUs));
    AddButton(column, row++, 0, kWidth, "No ads", bind(&DebugModeManager::OnShowNoAds));
    AddButton(column, row++, 0, kWidth, "No network", bind(&DebugModeManager::OnShowNoNetwork));
    AddButton(column, row++, 0, kWidth, "Reward video",
              [] { CWAdsMediation::DebugRequestRewardVideo(); });
    AddButton(column, row++, 0, kWidth, "Fill all", bind(&DebugModeManager::OnAutoFill));
    AddButton(column, row++, 0, kWidth, "Quick complete",
              bind(&DebugModeManager::OnQuickCompleted));
    const TKDateTime today = TKDateTime::Now();
    // The manager gets the text objects themselves, so "Complete the month" reads whatever the
    // steppers show at the moment of the click.
    manager->inputFieldYear = AddStepper(column, row++, "Year", today.Year());
    manager->inputFieldMonth = AddStepper(column, row++, "Month", today.Month());
    AddButton(column, row++, 0, kWidth, "Complete the month",
              bind(&DebugModeManager::OnFillMonthDailyGraph));
    // This is the canvas's own manager, which holds no canvas reference of its own; `HideCanvas`
    // closes it by destroying the object it sits on.
    AddButton(column, row++, 0, kWidth, "Close", bind(&DebugModeManager::HideCanvas));
    return root;
}

}  // namespace

// Where debugging is not allowed the template stays unregistered. `Allowed` is read at this call,
// so the option and the config have to be settled before it.
void DebugModeManager::RegisterCanvasTemplate() {
    if (!Allowed()) return;
    engine::Templates::Get().Register(kCanvasTemplate, BuildDebugCanvas);
}
