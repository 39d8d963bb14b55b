#pragma once
// The colour set of one daily-gift track: the frames, the cells' backs and rings, and the text
// of a claimed day.
#include "data/DailyGiftData.h"
#include "engine/core/Math.h"

struct DailyColor {
    DailyGiftType Type = DailyGiftType::Ordinary;
    engine::Color DownColor = engine::Color::white();
    engine::Color MiddleColor = engine::Color::white();
    engine::Color CircleColor = engine::Color::white();
    engine::Color TextColor = engine::Color::black();
};
