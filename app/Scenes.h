#pragma once
#include <functional>
#include <optional>
#include <string>

#include "data/MonthDailyData.h"
#include "engine/core/Scene.h"

// The game's scenes: 0 the boot scene, 1 the main scene. What each holds is scene data, set
// here as a designer would set it on the scene's objects.
void RegisterScenes(engine::SceneManager& scenes);

// The catalogue auto-play: when enabled, the main scene holds its driver. `only` plays one
// picture; `onFinished` is told the counts of completed and not completed pictures.
struct AutoPlayRequest {
    std::optional<std::string> only;
    std::function<void(int completed, int failed)> onFinished;
};
void EnableAutoPlay(AutoPlayRequest request);
// The next main scene is played by hand again.
void DisableAutoPlay();

// The calendar's stand-in date for the next main scene (GConfigure's Flag_DebugMonthNewest with
// Year, Month and Day); without one the config's keys of those names give it, when they make a
// calendar date.
void SetDebugDate(std::optional<CalendarDate> date);
