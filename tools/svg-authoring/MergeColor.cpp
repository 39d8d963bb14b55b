/*
 * Runs the colour merge for a scene object and keeps its source colours and clusters for later
 * lookups. Start calls LoadXML, which merges, stores the results and writes the output if asked;
 * FindGroup then searches the stored clusters with the current offset.
 */
#include "tools/svg-authoring/MergeColor.h"

#include "engine/log/Log.h"
#include "engine/storage/Paths.h"
#include "tools/picture-import/ImportError.h"
#include "tools/picture-import/XmlDocument.h"
#include "tools/svg-authoring/ToolOutputs.h"

namespace Calderwyn {

void MergeColor::Start() {
    LoadXML(Path);
}

bool MergeColor::LoadXML(const std::string& filepath) {
    const std::string data = engine::Paths::Current().data.string();
    const std::string source = data + filepath;
    svg_authoring::ColourMerge merge;
    try {
        merge = svg_authoring::MergeSvgColours(picture_import::ReadSourceFile(source), offset);
    } catch (const picture_import::ImportError& e) {
        engine::Log::Error("MergeColor: " + source + ": " + e.what());
        return false;
    }
    for (const std::string& s : merge.skipped) engine::Log::Warning("MergeColor: skipped " + s);
    // The old results are replaced only once the merge has succeeded.
    ListSrcColor = std::move(merge.ListSrcColor);
    ListColorGroup = std::move(merge.ListColorGroup);
    if (!flag_Write) return true;
    std::string error;
    if (!svg_authoring::WriteToolOutputs({{data + SavePath, merge.text}}, source, flag_Force,
                                         error)) {
        engine::Log::Error("MergeColor: " + error);
        return false;
    }
    return true;
}

ColorMergeGroup* MergeColor::FindGroup(engine::Color color) {
    // Not a pure lookup: on a match the colour joins the cluster and so shifts its mean. The
    // pointer refers into ListColorGroup and lasts only until that vector is replaced or grows.
    return svg_authoring::FindGroup(ListColorGroup, offset, engine::Color32(color));
}

}  // namespace Calderwyn
