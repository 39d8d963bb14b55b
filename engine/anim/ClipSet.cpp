/*
 * Turns JSON text into a read-only set of animation clips. Load finds the file of a resource,
 * LoadFile reads it, and Parse walks the document downwards from clip to part, channel, key and
 * value. The readers are handed a `where` string that grows on the way, so a rule broken deep in
 * the walk can still name its place. Such a break throws Refused, which Parse catches and turns
 * into null and a message for LoadFile to log. The throw also drops the half-built set, so a
 * caller never gets part of a file.
 */
#include "engine/anim/ClipSet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"

namespace engine {

namespace {

using nlohmann::json;

// A broken rule; the message says where.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Marked noreturn because EaseNamed ends in this call and has no value to return after it.
[[noreturn]] void Refuse(const std::string& where, const std::string& what) {
    throw Refused(where + ": " + what);
}

float Number(const json& v, const std::string& where) {
    if (!v.is_number()) Refuse(where, "not a number");
    // The range is checked on the double, before narrowing to float; 1e9 itself still passes, 2e9
    // does not.
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 1e9) Refuse(where, "not a finite number");
    return static_cast<float>(d);
}

// `count` numbers, or fewer down to `least` (the rest from `fill`).
std::vector<float> Numbers(const json& v, size_t least, size_t count, const std::string& where) {
    if (!v.is_array() || v.size() < least || v.size() > count)
        Refuse(where, least == count ? fmt::format("not a list of {} numbers", count)
                                     : fmt::format("not a list of {} to {} numbers", least, count));
    // Holds as many numbers as the file gave, so a caller that allows fewer than `count` must look
    // at the size before indexing.
    std::vector<float> out;
    for (size_t i = 0; i < v.size(); ++i) out.push_back(Number(v[i], where));
    return out;
}

Ease EaseNamed(const std::string& name, const std::string& where) {
    // The loop stops short of Ease::Custom, so a file cannot select that one by name. It relies on
    // the named eases being numbered from 0 up to Custom without gaps.
    for (int i = 0; i < static_cast<int>(Ease::Custom); ++i)
        if (name == EaseName(static_cast<Ease>(i))) return static_cast<Ease>(i);
    Refuse(where, "no ease named \"" + name + "\"");
}

template <class T, class ReadValue>
Curve<T> ReadCurve(const json& keys, const std::string& where, ReadValue readValue) {
    // An empty list is refused because an empty curve already stands for a channel the clip leaves
    // out.
    if (!keys.is_array() || keys.empty()) Refuse(where, "not a list of keys");
    Curve<T> curve;
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string at = fmt::format("{} key {}", where, i);
        const json& k = keys[i];
        if (!k.is_object()) Refuse(at, "not an object");
        for (const auto& [field, value] : k.items())
            if (field != "time" && field != "value" && field != "ease")
                Refuse(at, "unknown field \"" + field + "\"");
        if (!k.contains("time")) Refuse(at, "no time");
        if (!k.contains("value")) Refuse(at, "no value");
        Keyframe<T> key;
        key.time = Number(k["time"], at + " time");
        if (key.time < 0) Refuse(at, "time before the clip's start");
        // Refuses only a strictly smaller time: 0, 0.5, 0.5 passes and 0, 0.5, 0.4 does not.
        // LastTime depends on this order.
        if (!curve.empty() && key.time < curve.back().time) Refuse(at, "time goes back");
        key.value = readValue(k["value"], at + " value");
        if (k.contains("ease")) {
            if (!k["ease"].is_string()) Refuse(at, "ease is not a name");
            key.ease = EaseNamed(k["ease"].get<std::string>(), at);
        }
        curve.push_back(std::move(key));
    }
    return curve;
}

Vector2 ReadVector2(const json& v, const std::string& where) {
    auto n = Numbers(v, 2, 2, where);
    return {n[0], n[1]};
}

Vector2 ReadScale(const json& v, const std::string& where) {
    if (v.is_number()) {
        float s = Number(v, where);
        return {s, s};
    }
    return ReadVector2(v, where);
}

Color ReadColor(const json& v, const std::string& where) {
    auto n = Numbers(v, 3, 4, where);
    // Checks the components that were given; [1, 0.5, 0] has three, so its alpha becomes 1 below.
    for (float c : n)
        if (c < 0 || c > 1) Refuse(where, "a colour component outside 0..1");
    return {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
}

std::string ReadSprite(const json& v, const std::string& where) {
    if (!v.is_string()) Refuse(where, "not a sprite name");
    return v.get<std::string>();
}

// The channel's name picks the value type and the reader passed to ReadCurve, which makes the
// checks all channels share. A misspelt channel is refused, so it cannot silently leave a part in
// its bind pose.
PartChannels ReadPart(const json& part, const std::string& where) {
    if (!part.is_object()) Refuse(where, "not an object");
    PartChannels c;
    for (const auto& [channel, keys] : part.items()) {
        const std::string at = where + " " + channel;
        if (channel == "position")
            c.position = ReadCurve<Vector2>(keys, at, ReadVector2);
        else if (channel == "rotation")
            c.rotation = ReadCurve<float>(keys, at, Number);
        else if (channel == "scale")
            c.scale = ReadCurve<Vector2>(keys, at, ReadScale);
        else if (channel == "color")
            c.color = ReadCurve<Color>(keys, at, ReadColor);
        else if (channel == "sprite")
            c.sprite = ReadCurve<std::string>(keys, at, ReadSprite);
        else
            Refuse(where, "unknown channel \"" + channel + "\"");
    }
    return c;
}

template <class T>
float LastTime(const Curve<T>& curve) {
    // The last key is also the latest, since ReadCurve lets no time go back; an empty curve adds
    // nothing to the clip's length.
    return curve.empty() ? 0 : curve.back().time;
}

AnimationClip ReadClip(const std::string& name, const json& clip) {
    const std::string where = "clip \"" + name + "\"";
    if (!clip.is_object()) Refuse(where, "not an object");
    for (const auto& [field, value] : clip.items())
        if (field != "duration" && field != "parts")
            Refuse(where, "unknown field \"" + field + "\"");
    AnimationClip out;
    out.name = name;
    if (clip.contains("parts")) {
        const json& parts = clip["parts"];
        if (!parts.is_object()) Refuse(where + " parts", "not an object");
        for (const auto& [part, channels] : parts.items())
            out.parts[part] = ReadPart(channels, where + " part \"" + part + "\"");
    }
    // With last keys at 0.6 for position, 0 for rotation and 0.3 for sprite, this ends as 0.6. A
    // clip without parts keeps 0.
    float last = 0;
    for (const auto& [part, c] : out.parts)
        last = std::max({last, LastTime(c.position), LastTime(c.rotation), LastTime(c.scale),
                         LastTime(c.color), LastTime(c.sprite)});
    out.duration = last;
    if (clip.contains("duration")) {
        // A stated duration replaces the derived one, whether it is longer or shorter than the
        // last key's time.
        out.duration = Number(clip["duration"], where + " duration");
        if (out.duration < 0) Refuse(where + " duration", "negative");
    }
    return out;
}

}  // namespace

ClipSetPtr ClipSet::Parse(const std::string& text, std::string* error) {
    try {
        json doc;
        try {
            doc = json::parse(text);
        } catch (const json::parse_error& e) {
            // Thrown inside the inner handler, so it passes on to the outer one and is reported
            // like any other broken rule.
            Refuse("the file", fmt::format("not JSON (at byte {})", e.byte));
        }
        if (!doc.is_object() || !doc.contains("clips") || !doc["clips"].is_object())
            Refuse("the file", "no \"clips\" object");
        auto set = std::make_shared<ClipSet>();
        for (const auto& [name, clip] : doc["clips"].items()) {
            if (name.empty()) Refuse("a clip", "no name");
            // Each clip has its own shared pointer, so one handed out by Find stays alive after
            // the set is gone.
            set->clips_[name] = std::make_shared<const AnimationClip>(ReadClip(name, clip));
        }
        return set;
    } catch (const Refused& e) {
        if (error) *error = e.what();
        return nullptr;
    }
}

ClipSetPtr ClipSet::LoadFile(const std::filesystem::path& file) {
    auto text = ReadFile(file);
    if (!text) {
        Log::Error("Animation clips " + file.string() + ": cannot be read");
        return nullptr;
    }
    std::string error;
    ClipSetPtr set = Parse(*text, &error);
    if (!set) Log::Error("Animation clips " + file.string() + " refused, " + error);
    return set;
}

ClipSetPtr ClipSet::Load(const std::string& resourcePath) {
    auto file = Resources::Find(resourcePath);
    if (!file) {
        Log::Error("Animation clips " + resourcePath + ": no such resource");
        return nullptr;
    }
    return LoadFile(*file);
}

AnimationClipPtr ClipSet::Find(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

std::vector<std::string> ClipSet::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, clip] : clips_) names.push_back(name);
    // The map has no fixed order; sorting gives the same list for the same clips.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
