#pragma once
// The order and the state of an achievement on the achievements page: claimable first, then
// the ones in progress by decreasing progress, finished last.
#include "data/AchievementConfigure.h"
#include "data/AchievementRecordManager.h"

struct AchievementState {
    int level = 0;     // steps already paid
    int progress = 0;  // the counter's value
    bool finished = false;
    bool claimable = false;
};

AchievementState StateOf(const AchievementConfigureData& entry,
                         const AchievementRecordData* record);
// The fill of the bar toward the step's threshold, 0..1; a threshold of 0 or less is met.
float StepFill(int progress, int threshold);
// Whether `a` comes before `b`.
bool AchievementBefore(const AchievementState& a, const AchievementState& b);
