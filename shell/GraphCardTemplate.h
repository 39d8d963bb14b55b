#pragma once
// The picture card's object template (registered with the panel templates).
namespace engine {
class GameObject;
}
engine::GameObject* BuildGraphCard(engine::GameObject* parent);
