#pragma once
// A wave that rises until it fills its rect and falls until it is empty, calling back once at
// each end; with AutoRoll it goes up and down for ever.
#include "framework/CW2dWave.h"

class VT2dWave : public CW2dWave {
  public:
    float SpeedUpY = 10;
    float SpeedDownY = 10;
    float DownSpeedX = -1800;
    float AddSpeed = 8;
    bool AutoRoll = false;
    float DA = 0, DW = 0, DQ = 0, DK = 0;
    float deltaYSum = 0;
    float waveXStartCount = 0;
    bool flag_hide = false;
    CallBackFunction WaveUpCallBack;
    CallBackFunction WaveDownCallBack;

    // Rises; `call` runs once the whole rect is covered.
    void ShowWave(CallBackFunction call) override;
    void CalcShowWave() override;
    // Falls; `call` runs once nothing is left.
    void HideWave(CallBackFunction call);
    void StopHideWave();

  private:
    engine::Routine Ie_HideWave();
    void CalcHideWave();
    engine::RoutineHandle hideRoutine_;
};
