#pragma once
// The token ladder's panel over the painting screen, with this game's steps.
namespace engine {
class GameObject;
}
class TokenRewardInGame;

TokenRewardInGame* BuildTokenRewardPanel(engine::GameObject* parent);
