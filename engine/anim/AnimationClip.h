#pragma once
// A clip: for each named part of an animated graphic, keyed curves of its position, rotation,
// scale, colour and sprite over the clip's time. A channel the clip does not key keeps the
// part's bind pose.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

// Where a part is and how it looks: position in its parent part's frame (canvas units),
// rotation in degrees anticlockwise, scale per axis, a colour that tints its sprite, and the
// sprite's name (empty: the part draws nothing and only carries its children).
struct PartPose {
    Vector2 position;
    float rotation = 0;
    Vector2 scale{1, 1};
    Color color = Color::white();
    std::string sprite;
};

// `ease` shapes the run from this key to the next one. Sprite keys switch at their time.
template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    Ease ease = Ease::Linear;
};

template <class T>
using Curve = std::vector<Keyframe<T>>;

struct PartChannels {
    Curve<Vector2> position, scale;
    Curve<float> rotation;
    Curve<Color> color;
    Curve<std::string> sprite;
};

struct AnimationClip {
    std::string name;
    float duration = 0;  // seconds
    std::unordered_map<std::string, PartChannels> parts;

    const PartChannels* ChannelsOf(const std::string& part) const;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

// Writes the channels that `channels` keys into `pose`, at `time` seconds into the clip.
// Before the first key a curve holds its first value, after the last its last value.
void SampleChannels(const PartChannels& channels, float time, PartPose& pose);

}  // namespace engine
