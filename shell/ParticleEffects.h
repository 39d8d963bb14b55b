#pragma once
// The particle effects of the painting screen and the picture card, drawn with the white
// particle sprites of "Atlas/UICommon" tinted per particle, on unscaled time. Each is an
// inactive object under `parent` that plays when shown (ParticleHelper::Play) and hides itself
// once it has stopped; none takes touches. Without the atlas the particles are plain squares.
namespace engine {
class GameObject;
}

// Gold stars bursting all round and falling: a bucket fill.
engine::GameObject* BuildBucketCompleteParticle(engine::GameObject* parent);
// A ring of light sparks flying out of the point: an area fill at the tap, a brush stroke.
engine::GameObject* BuildDropperCompleteParticle(engine::GameObject* parent);
// Confetti shot upwards in two bursts, turning as it falls: a finished picture's card.
engine::GameObject* BuildCompleteConfetti(engine::GameObject* parent);
