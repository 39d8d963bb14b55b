#pragma once
// The picture card's celebration clip for the replay benchmark: its four parts drawn with a
// plain sprite, "in" and then "idle" looping, under `parent`. False when the clips are missing.
namespace engine {
class GameObject;
}
bool StartCardCelebration(engine::GameObject* parent);
