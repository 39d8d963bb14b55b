#pragma once
// The colour merge on an object of a tool scene: when it starts it clusters the fill colours of
// the drawing at data folder + Path and, with flag_Write, writes the drawing with merged
// colours to data folder + SavePath. The command-line svg-merge-colours runs the same merge.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "tools/svg-authoring/SvgColourMerge.h"

namespace Calderwyn {

using svg_authoring::ColorMergeGroup;

class MergeColor : public engine::Behaviour {
  public:
    std::string Path, SavePath;
    bool flag_Write = false;
    float offset = 0;  // per channel, 0..1
    // An existing output is replaced only when this is set; the source never is.
    bool flag_Force = false;

    std::vector<engine::Color32> ListSrcColor;
    std::vector<ColorMergeGroup> ListColorGroup;

    void Start() override;
    // The whole run. False, with a log line and the previous results kept, when the drawing
    // cannot be read or the output cannot be written.
    bool LoadXML(const std::string& filepath);
    ColorMergeGroup* FindGroup(engine::Color color);
};

}  // namespace Calderwyn
