#pragma once
// The named clips of an animated graphic, read from a JSON file among the built-in resources
// ("Anim/DrawLineFinger" is resources/Resources/Anim/DrawLineFinger.json).
//
// The file:
//   {
//     "clips": {
//       "idle": {                        the clip's name
//         "duration": 1.2,               seconds; optional, else the time of its last key
//         "parts": {
//           "Finger": {                  a part of the graphic, by name
//             "position": [{"time": 0, "value": [0, 0], "ease": "InOutSine"},
//                          {"time": 0.6, "value": [120, -40]}],
//             "rotation": [{"time": 0, "value": 15}],         degrees, anticlockwise
//             "scale":    [{"time": 0, "value": [1, 1]}],     or one number for both axes
//             "color":    [{"time": 0, "value": [1, 1, 1, 0.5]}],  r, g, b (, a) in 0..1
//             "sprite":   [{"time": 0.3, "value": "finger"}]  switches at the key
//           }
//         }
//       }
//     }
//   }
// Positions are in the parent part's frame, in canvas units. Key times are seconds from the
// clip's start, not negative and not decreasing within a channel. "ease" (optional, default
// "Linear") names one of the tween eases ("OutQuad", "InOutSine", "OutBack", ...) and shapes
// the run from that key to the next. A channel the clip leaves out keeps the bind pose.
//
// A file that breaks any of these rules is refused whole, with a log line naming the place:
// a graphic then has no clips and shows its bind pose.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class ClipSet;
using ClipSetPtr = std::shared_ptr<const ClipSet>;

class ClipSet {
  public:
    // Null, with the reason in `error`, when the text breaks the format.
    static ClipSetPtr Parse(const std::string& text, std::string* error);
    // Null, logged, when the file is missing or refused.
    static ClipSetPtr LoadFile(const std::filesystem::path& file);
    // A built-in resource by path without extension; null, logged, as LoadFile.
    static ClipSetPtr Load(const std::string& resourcePath);

    AnimationClipPtr Find(const std::string& name) const;
    std::vector<std::string> Names() const;
    size_t size() const { return clips_.size(); }

  private:
    std::unordered_map<std::string, AnimationClipPtr> clips_;
};

}  // namespace engine
