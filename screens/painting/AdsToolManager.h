#pragma once
// When the painting screen slides in its rewarded tool offer: a touch timer that every fill
// restarts (so it fires after the player has been idle), a global timer that fires a fixed time
// after the previous offer ended, and a cool-down after each offer during which fills start no
// touch timer. The HUD shows the offer; this only decides when.
#include <vector>

#include "engine/core/Engine.h"
#include "framework/CallBackFunction.h"

class AdsToolManager : public engine::Behaviour {
  public:
    static inline engine::Ref<AdsToolManager> ShareInstance;

    bool Debug_HideAll = false;
    int MaxCountPerGraph = 8;
    int Trigger_Interval = 90;
    int Global_Interval = 200;
    std::vector<int> ListTouchInterval;

    // Per picture.
    int CountPerGraph = 0;
    int Touch_Count = 0;
    bool Trigger = false;
    bool Flag_Trigger_Interval = false;
    engine::RoutineHandle Cor_Global, Cor_Touch, Cor_TriggerInterval;

    void Awake() override;
    void OnDestroy() override;

    void ResetAll();
    void Timer_Touch(CallBackFunction callBack);
    void TriggerIntervalTimer();
    void Timer_Global(CallBackFunction callBack);
    bool CheckCount() const { return MaxCountPerGraph >= CountPerGraph; }
    void StopCorountineHandle(engine::RoutineHandle& handle);

    // Reads "ToolOfferTouchDelays" (a list of whole seconds) from the deployment config; a value
    // of another shape is logged and the current delays are kept.
    void ApplyConfig();

  private:
    // Timers may only start below the per-picture limit; the offers come at most
    // MaxCountPerGraph times per picture.
    bool MayStart() const;
    engine::Routine Ie_Timer(double delay, CallBackFunction callBack, bool touch);
    engine::Routine Ie_TriggerInterval(double delay);
    void Fire(const CallBackFunction& callBack, bool touch);
};
