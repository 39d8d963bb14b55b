/*
 * Keeps one process-wide spinner overlay, with its state in a function-local static shared by the
 * static methods. Start builds the view if there is none, sizes it for the current style and shows
 * it; Stop hides it, so the next Start reuses the same objects. The refs read as empty once the
 * view is destroyed, which is how Start knows to build again and IsRunning to drop an outdated
 * flag.
 */
#include "sdk/SystemActivityIndicator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace sdk {
namespace {

struct State {
    SystemActivityIndicator::Style style = SystemActivityIndicator::Style::Small;
    bool running = false;
    engine::Ref<engine::GameObject> view;
    engine::Ref<engine::GameObject> wheel;
};

State& state() {
    static State s;
    return s;
}

float SideOf(SystemActivityIndicator::Style style) {
    return style == SystemActivityIndicator::Style::Large ? 111.0f : 60.0f;
}

void MakeView() {
    State& s = state();
    if (s.view) return;
    engine::GameObject* root = engine::CreateUIObject("SystemActivityIndicator");
    engine::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<engine::Canvas>();
    // Above the game's screens, under the ads overlay.
    canvas->sortingOrder = 29000;
    engine::GameObject* wheel = engine::CreateUIObject("Wheel", root);
    auto* rt = engine::RectOf(wheel);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    auto* image = wheel->AddComponent<engine::Image>();
    image->SetColor({0.35f, 0.35f, 0.4f, 0.9f});
    // Neither the wheel nor its spokes take touches, so the screens beneath stay usable while it
    // turns.
    image->raycastTarget = false;
    for (int i = 0; i < 4; ++i) {
        // Spokes of a wheel, paler further round.
        engine::GameObject* spoke = engine::CreateUIObject("Spoke", wheel);
        auto* srt = engine::RectOf(spoke);
        srt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // The four spokes stand at 0, 45, 90 and 135 degrees, with alpha 0.3, 0.45, 0.6 and 0.75.
        srt->SetLocalRotation(45.0f * static_cast<float>(i));
        auto* si = spoke->AddComponent<engine::Image>();
        si->SetColor({1, 1, 1, 0.3f + 0.15f * static_cast<float>(i)});
        si->raycastTarget = false;
    }
    wheel->AddComponent<SystemActivitySpinner>();
    s.view = root;
    s.wheel = wheel;
}

void Layout() {
    State& s = state();
    engine::GameObject* wheel = s.wheel.Get();
    // SetStyle may come before the first Start; the style is then just remembered, and Start
    // applies it once the wheel exists.
    if (!wheel) return;
    float side = SideOf(s.style);
    engine::RectOf(wheel)->SetSizeDelta({side, side});
    // Spokes scale with the wheel: 48 by 7.2 for Small (side 60), 88.8 by 13.32 for Large (side
    // 111).
    for (int i = 0; i < wheel->ChildCount(); ++i)
        engine::RectOf(wheel->Child(i))->SetSizeDelta({side * 0.8f, side * 0.12f});
}

}  // namespace

void SystemActivityIndicator::SetStyle(Style style) {
    state().style = style;
    Layout();
}

SystemActivityIndicator::Style SystemActivityIndicator::style() {
    return state().style;
}

void SystemActivityIndicator::Start() {
    MakeView();
    Layout();
    state().running = true;
    if (auto* view = state().view.Get()) view->SetActive(true);
    engine::Log::Info("Activity indicator started");
}

void SystemActivityIndicator::Stop() {
    State& s = state();
    // A Stop without a running indicator is ignored and not logged.
    if (!s.running) return;
    s.running = false;
    if (auto* view = s.view.Get()) view->SetActive(false);
    engine::Log::Info("Activity indicator stopped");
}

bool SystemActivityIndicator::IsRunning() {
    // A new engine (a restart in tests) starts without the overlay.
    State& s = state();
    if (s.running && !s.view) s.running = false;
    return s.running;
}

engine::GameObject* SystemActivityIndicator::View() {
    return state().view.Get();
}

void SystemActivitySpinner::Update() {
    auto* rt = engine::RectOf(gameObject());
    // The step follows frame time, so the speed doesn't depend on the frame rate: at 360 degrees
    // per second a 0.02 s frame turns the wheel by 7.2 degrees.
    rt->SetLocalRotation(rt->localRotation() - DegreesPerSecond * engine::Time::deltaTime());
}

}  // namespace sdk
