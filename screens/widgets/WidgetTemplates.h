#pragma once
// The templates of the shared dialogs ("Prefabs/UI/Panel/ConfirmPanel", "NoAdsPanel",
// "NoNetworkPanel"), the finished-picture view and its replay image, and builders of the
// counter bar and the reward fly-in panel.
#include <string>

namespace engine {
class GameObject;
}
class UHUD;
class UManyRewardsAnimation;

inline const std::string kCompletePanel = "Prefabs/UI/Panel/CompletePanel";
inline const std::string kCompleteImage = "Prefabs/UI/Item/CompleteImage";

void RegisterWidgetTemplates();

// A counter bar along the top of `parent`: the token counter and the four tool counters.
UHUD* BuildHUD(engine::GameObject* parent);
// The fly-in panel over `parent`, with its own bar; hidden until a run shows it.
UManyRewardsAnimation* BuildManyRewardsAnimation(engine::GameObject* parent);
// A reward icon of a kind (Enum_HolidayItemsType value), `side` units wide.
engine::GameObject* BuildRewardIcon(engine::GameObject* parent, int itemsType, float side);
