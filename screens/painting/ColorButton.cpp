#include "screens/painting/ColorButton.h"

#include <algorithm>
#include <cmath>

#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"

float ColorButton::RingValue(int filled, int regions) {
    if (regions <= 0) return 0;
    return 1.0f - float(filled) / float(regions);
}

float ColorButton::RingSeconds(float change) {
    float seconds = std::fabs(change) / 4.0f;
    if (seconds < 0.15f) seconds = 0.25f;
    return std::min(seconds, 0.5f);
}

void ColorButton::SetChooseButton(SVGColorGroup* group, bool First) {
    Selected = Group && Group == group;
    if (!Group) return;
    int regions = RegionCount ? RegionCount(*Group) : 0;
    int filled = FilledOrRevealing ? FilledOrRevealing(*Group) : 0;
    float target = RingValue(filled, regions);
    RingTarget = target;
    if (target >= Ring) {
        Ring = target;
        return;
    }
    float from = Ring;
    Invoke(
        [this, from, First, target] {
            Ring = target;
            (void)from;
            if (Ring <= 0) RingFinished(First);
        },
        RingSeconds(target - from));
}

void ColorButton::RingFinished(bool /*First*/) {
    if (AutoChangeColor && AutoChangeColor() && ChooseNextColor) ChooseNextColor(Group);
    gameObject()->SetActive(false);
}

void ColorButton::OnClickColor() {
    if (ChooseColor) ChooseColor(Group, false, false);
    if (TutorialRunning && TutorialRunning())
        Torvesk::CWNotificationDelegateCenter::dispatchEvent(
            MsgEvent::Msg_Guide, Torvesk::MakeNotificationData({{"GuideIndex", 21}}));
}
