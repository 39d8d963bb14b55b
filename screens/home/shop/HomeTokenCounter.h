#pragma once
// The home screen's token counter: a pill above the tab bar whose tap opens the shop.
namespace engine {
class GameObject;
}
class TokenHUD;

TokenHUD* BuildHomeTokenCounter(engine::GameObject* home);
