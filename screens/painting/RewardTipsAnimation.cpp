#include "screens/painting/RewardTipsAnimation.h"

void RewardTipsAnimation::StarFly(engine::GameObject* /*SrcTransform*/,
                                  const std::string& rewardId) {
    // The star's flight is drawn by the screen; the pop-up follows its end.
    Invoke(
        [this, rewardId] {
            if (OnArrived) OnArrived(rewardId);
        },
        FlySeconds);
}
