/*
 * Samples keyed curves into a pose. KeyAt finds the key in force for each channel, and the value
 * is mixed towards the next key, except for sprites, which switch. An empty curve leaves its field
 * of the pose as it came, which lets several clips be laid over one pose.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {

namespace {

float Mix(float a, float b, float t) {
    return Mathf::LerpUnclamped(a, b, t);
}
Vector2 Mix(Vector2 a, Vector2 b, float t) {
    return Vector2::LerpUnclamped(a, b, t);
}
Color Mix(Color a, Color b, float t) {
    return Color::LerpUnclamped(a, b, t);
}

// The last key at or before `time`; the first key when `time` lies before it.
template <class T>
size_t KeyAt(const Curve<T>& curve, float time) {
    // Needs keys sorted by time. With keys at 0, 1 and 2, time 1 gives index 1; of keys with equal
    // times the last one wins. An empty curve would also give 0, so callers check for that first.
    auto after = std::upper_bound(curve.begin(), curve.end(), time,
                                  [](float t, const Keyframe<T>& k) { return t < k.time; });
    return after == curve.begin() ? 0 : static_cast<size_t>(after - curve.begin()) - 1;
}

template <class T>
void Sample(const Curve<T>& curve, float time, T& out) {
    if (curve.empty()) return;
    const size_t i = KeyAt(curve, time);
    const Keyframe<T>& from = curve[i];
    // Past this test, time lies strictly between the two keys, so span is above zero and can be
    // divided by.
    if (i + 1 == curve.size() || time <= from.time) {
        out = from.value;
        return;
    }
    const Keyframe<T>& to = curve[i + 1];
    const float span = to.time - from.time;
    // Back and elastic eases overshoot, so the mix is not clamped.
    out = Mix(from.value, to.value, EaseValue(from.ease, (time - from.time) / span));
}

void SampleStep(const Curve<std::string>& curve, float time, std::string& out) {
    if (!curve.empty()) out = curve[KeyAt(curve, time)].value;
}

}  // namespace

const PartChannels* AnimationClip::ChannelsOf(const std::string& part) const {
    auto it = parts.find(part);
    return it == parts.end() ? nullptr : &it->second;
}

void SampleChannels(const PartChannels& channels, float time, PartPose& pose) {
    Sample(channels.position, time, pose.position);
    Sample(channels.rotation, time, pose.rotation);
    Sample(channels.scale, time, pose.scale);
    Sample(channels.color, time, pose.color);
    SampleStep(channels.sprite, time, pose.sprite);
}

}  // namespace engine
