/*
 * Starts the system's busy indicator through a routine whenever the component is enabled, and
 * stops it on disabling or when Closed is called.
 */
#include "screens/widgets/ActivityIndicator.h"

#include "sdk/SystemActivityIndicator.h"

void ActivityIndicator::OnEnable() {
    StartRoutine(Ie_Start());
}

engine::Routine ActivityIndicator::Ie_Start() {
    sdk::SystemActivityIndicator::SetStyle(sdk::SystemActivityIndicator::Style::Large);
    sdk::SystemActivityIndicator::Start();
    co_await engine::NextFrame();
}

void ActivityIndicator::OnDisable() {
    sdk::SystemActivityIndicator::Stop();
}

void ActivityIndicator::Closed() {
    sdk::SystemActivityIndicator::Stop();
}
