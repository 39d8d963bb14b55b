#pragma once
// The small rewards' pop-up and star over the painting screen's HUD, with this game's rows:
// tokens land under the top bar and wait for a tap, tools land on their buttons.
class GamePanel;
class RewardTipsAnimation;

RewardTipsAnimation* BuildRewardTips(GamePanel* panel);
