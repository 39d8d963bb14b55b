/*
 * Runs the colour merge from a command line and turns each outcome into an exit status. Arguments
 * are checked completely before the drawing is opened. The merged text is then written under the
 * output folder, and the summary goes to out only after that write succeeded, while errors and
 * skipped elements go to err.
 */
#include "tools/svg-authoring/MergeCommand.h"

#include <charconv>
#include <cmath>
#include <ostream>

#include "engine/storage/IdValidator.h"
#include "tools/picture-import/ImportError.h"
#include "tools/picture-import/XmlDocument.h"
#include "tools/svg-authoring/CommandLine.h"
#include "tools/svg-authoring/SvgColourMerge.h"
#include "tools/svg-authoring/ToolOutputs.h"

namespace svg_authoring {

int RunMerge(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    constexpr const char* kUsage =
        "usage: svg-merge-colours DRAWING.svg --out DIR [--offset F] [--name FILE.svg] [--force]";
    std::string error;
    const auto a = ParseToolArguments(args, {"--offset", "--name"}, error);
    float offset = 0;
    // The optional is tested first because it is empty when parsing failed, in which case error
    // already holds the reason.
    if (a && a->values.count("--offset")) {
        const std::string& v = a->values.at("--offset");
        const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), offset);
        // The end check refuses trailing text, so "0.5x" fails although 0.5 was read. The finite
        // check is needed for "nan", which from_chars accepts and which would pass both range
        // comparisons.
        if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(offset) ||
            offset < 0 || offset > 1)
            error = "--offset needs a number from 0 to 1, not \"" + v + "\"";
    }
    if (!a || !error.empty()) {
        err << "svg-merge-colours: " << error << "\n" << kUsage << "\n";
        return 2;
    }
    const std::string name = a->drawing.string();
    const auto given = a->values.find("--name");
    const std::string file =
        given != a->values.end() ? given->second : a->drawing.filename().string();
    // The output stays inside --out: the name is one plain file name.
    if (!engine::IdValidator::IsValid(file)) {
        err << "svg-merge-colours: \"" << file << "\" is not a valid file name\n";
        return 1;
    }
    try {
        const ColourMerge merge =
            MergeSvgColours(picture_import::ReadSourceFile(a->drawing), offset);
        // Skipped elements are only reported; the run goes on and can still return 0.
        for (const std::string& s : merge.skipped)
            err << "svg-merge-colours: " << name << ": skipped " << s << "\n";
        if (!WriteToolOutputs({{a->out / file, merge.text}}, a->drawing, a->force, error)) {
            err << "svg-merge-colours: " << name << ": " << error << "\n";
            return 1;
        }
        out << (a->out / file).string() << ": " << merge.ListSrcColor.size() << " colours, "
            << merge.ListColorGroup.size() << " after merging, " << merge.replaced
            << " fills rewritten\n";
        return 0;
    } catch (const picture_import::ImportError& e) {
        err << "svg-merge-colours: " << name << ": " << e.what() << "\n";
        return 1;
    }
}

}  // namespace svg_authoring
