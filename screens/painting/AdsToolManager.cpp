/*
 * Runs the timers behind the tool offer and reports through the callback passed in when a timer is
 * started. GamePanel reaches them through the AdsTool hooks that Awake installs. Whichever timer
 * ends first goes through Fire, which sets Trigger and stops both timers; no further offer fires
 * until TriggerIntervalTimer or ResetAll clears Trigger.
 */
#include "screens/painting/AdsToolManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/storage/Config.h"
#include "screens/painting/GamePanel.h"

void AdsToolManager::Awake() {
    ShareInstance = this;
    engine::Ref<AdsToolManager> self(this);
    GamePanel::AdsTool.ResetAll = [self] {
        if (self) self->ResetAll();
    };
    GamePanel::AdsTool.TriggerIntervalTimer = [self] {
        if (self) self->TriggerIntervalTimer();
    };
    GamePanel::AdsTool.Timer_Touch = [self](CallBackFunction show) {
        if (self) self->Timer_Touch(std::move(show));
    };
    GamePanel::AdsTool.Timer_Global = [self](CallBackFunction show) {
        if (self) self->Timer_Global(std::move(show));
    };
}

void AdsToolManager::OnDestroy() {
    // An instance that is no longer the shared one leaves the hooks alone, as they belong to its
    // successor.
    if (ShareInstance == this) {
        ShareInstance.Reset();
        GamePanel::AdsTool = {};
    }
}

void AdsToolManager::ApplyConfig() {
    const engine::Config& config = engine::Config::Current();
    if (!config.Has("ToolOfferTouchDelays")) return;
    const nlohmann::json& value = config.Json().at("ToolOfferTouchDelays");
    // Collected in a local list, so one bad entry leaves the current delays untouched. Fractions
    // are cut off: 12.9 becomes 12. An empty array is accepted.
    std::vector<int> delays;
    bool ok = value.is_array();
    if (ok)
        for (const auto& v : value) {
            if (!v.is_number() || v.get<double>() < 0) {
                ok = false;
                break;
            }
            delays.push_back(static_cast<int>(v.get<double>()));
        }
    if (!ok) {
        engine::Log::Warning("AdsToolManager: ToolOfferTouchDelays is not a list of seconds; " +
                             value.dump() + " ignored");
        return;
    }
    ListTouchInterval = std::move(delays);
}

void AdsToolManager::StopCorountineHandle(engine::RoutineHandle& handle) {
    if (handle.Valid()) StopRoutine(handle);
    // Cleared through the reference, so stopping the same handle twice is harmless.
    handle = {};
}

void AdsToolManager::ResetAll() {
    Flag_Trigger_Interval = false;
    CountPerGraph = 0;
    Touch_Count = 0;
    Trigger = false;
    StopCorountineHandle(Cor_Global);
    StopCorountineHandle(Cor_Touch);
    // The cool-down has to stop too, or one begun on the previous picture would clear the flag
    // during the next.
    StopCorountineHandle(Cor_TriggerInterval);
}

bool AdsToolManager::MayStart() const {
    // With the limit at 8, counts 0 to 7 may start a timer.
    return !Debug_HideAll && CountPerGraph < MaxCountPerGraph;
}

void AdsToolManager::Timer_Touch(CallBackFunction callBack) {
    if (!MayStart() || Flag_Trigger_Interval) return;
    const int n = static_cast<int>(ListTouchInterval.size());
    double delay = Trigger_Interval;
    if (n - 1 >= 1) {
        // Later offers stay on the last delay. With delays 30, 60 and 90, counts 0, 1 and 2 pick
        // them in turn, and count 3 is cut back to 2, giving 90 again.
        Touch_Count = std::min(Touch_Count, n - 1);
        delay = ListTouchInterval[static_cast<size_t>(Touch_Count)];
    }
    StopCorountineHandle(Cor_Touch);
    Cor_Touch = StartRoutine(Ie_Timer(delay, std::move(callBack), true));
}

void AdsToolManager::Timer_Global(CallBackFunction callBack) {
    if (!MayStart()) return;
    // Replaces a running global timer, so its wait starts over. Unlike the touch timer, it may
    // start during the cool-down.
    StopCorountineHandle(Cor_Global);
    Cor_Global = StartRoutine(Ie_Timer(Global_Interval, std::move(callBack), false));
}

// The callback is taken by value so that it lives in the routine across the wait.
engine::Routine AdsToolManager::Ie_Timer(double delay, CallBackFunction callBack, bool touch) {
    co_await engine::WaitSeconds(delay);
    Fire(callBack, touch);
}

void AdsToolManager::Fire(const CallBackFunction& callBack, bool touch) {
    if (Trigger) return;
    // Set before the callback runs, so the flags already hold while the offer is being opened.
    Trigger = true;
    Flag_Trigger_Interval = true;
    const int before = CountPerGraph;
    if (callBack) callBack();
    if (touch)
        ++Touch_Count;
    else
        engine::Log::Info("Timer_Global Trigger " + std::to_string(before));
    ++CountPerGraph;
    // These stops come after the callback, so a touch or global timer started inside it is
    // cancelled as well.
    StopCorountineHandle(Cor_Global);
    StopCorountineHandle(Cor_Touch);
}

void AdsToolManager::TriggerIntervalTimer() {
    // Offers may fire again from here, but touch timers stay blocked until the routine below
    // clears the flag after Trigger_Interval seconds.
    Trigger = false;
    StopCorountineHandle(Cor_TriggerInterval);
    Flag_Trigger_Interval = true;
    Cor_TriggerInterval = StartRoutine(Ie_TriggerInterval(Trigger_Interval));
}

engine::Routine AdsToolManager::Ie_TriggerInterval(double delay) {
    co_await engine::WaitSeconds(delay);
    Flag_Trigger_Interval = false;
}
