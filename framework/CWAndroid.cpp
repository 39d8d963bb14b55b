/*
 * Turns the plugin look-up at start and the vibration calls into log lines that carry their
 * arguments, changing no state.
 */
#include "framework/CWAndroid.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

void CWAndroid::Start() {
    engine::Log::Info(fmt::format("CWAndroid: {}.getInstance({}): no plugin on this platform",
                                  ClassName, gameObject()->name()));
}

void CWAndroid::OnClickTest() {
    // Start leaves plunginObject at its initial false, so a click logs nothing until other code
    // sets it.
    if (plunginObject) engine::Log::Info("CWAndroid: CallAndroid");
}

void AndoridVibration::Vibrate() {
    engine::Log::Info("AndoridVibration: vibrate");
}
void AndoridVibration::Vibrate(long milliseconds) {
    engine::Log::Info(fmt::format("AndoridVibration: vibrate {} ms", milliseconds));
}
void AndoridVibration::Vibrate(const std::vector<long>& pattern, int repeat) {
    // A pattern of 0 and 100 with repeat -1 logs "vibrate [0, 100] repeat -1".
    engine::Log::Info(
        fmt::format("AndoridVibration: vibrate [{}] repeat {}", fmt::join(pattern, ", "), repeat));
}
void AndoridVibration::Cancel() {
    engine::Log::Info("AndoridVibration: cancel");
}
