#pragma once
// The bridge to the phone build's in-house plugin and its vibrator. The desktop has neither:
// every call is logged and does nothing, and the plugin object stays absent.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class CWAndroid : public engine::Behaviour {
  public:
    static inline const std::string ClassName = "com.calderwynlibrary.CalderwynAndroid";
    bool plunginObject = false;  // whether the plugin answered "getInstance"

    void Start() override;
    void OnClickTest();
};

class AndoridVibration {
  public:
    static void Vibrate();
    static void Vibrate(long milliseconds);
    static void Vibrate(const std::vector<long>& pattern, int repeat);
    static void Cancel();
    static bool isAndroid() { return true; }
    static bool HasVibrator() { return true; }
};
