/*
 * Runs the split from a command line: parse the arguments, split the drawing, choose a prefix,
 * then write one file per part. Each step returns early with a message on err, so the listing on
 * out appears only after the files were written.
 */
#include "tools/svg-authoring/SplitCommand.h"

#include <ostream>

#include "engine/storage/IdValidator.h"
#include "tools/picture-import/ImportError.h"
#include "tools/picture-import/XmlDocument.h"
#include "tools/svg-authoring/CommandLine.h"
#include "tools/svg-authoring/SvgSplit.h"
#include "tools/svg-authoring/ToolOutputs.h"

namespace svg_authoring {

int RunSplit(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    constexpr const char* kUsage =
        "usage: svg-split DRAWING.svg --out DIR [--prefix NAME] [--force]";
    std::string error;
    const auto a = ParseToolArguments(args, {"--prefix"}, error);
    if (!a) {
        err << "svg-split: " << error << "\n" << kUsage << "\n";
        return 2;
    }
    const std::string name = a->drawing.string();
    try {
        const SplitDrawing split = SplitSvg(picture_import::ReadSourceFile(a->drawing));
        // An empty list is an error here, since there would be nothing to write and the run would
        // otherwise look successful.
        if (split.ListPath.empty()) {
            err << "svg-split: " << name
                << ": no parts to split (the root element needs an id, and a part an id holding "
                   "\"block\" or \"line\", or the id \"mask\")\n";
            return 1;
        }
        const auto given = a->values.find("--prefix");
        // An explicit --prefix takes precedence over the root id, even when the root id would have
        // been usable.
        const std::string prefix = given != a->values.end() ? given->second : split.rootId;
        // The root id comes from the drawing: it names files only when it passes the id check.
        if (!engine::IdValidator::IsValid(prefix + "0.svg")) {
            // The check is made on the name of the first file, before any drawing is built. The
            // hint to give --prefix is left out when the refused prefix came from that option.
            err << "svg-split: " << name << ": \"" << prefix << "\" cannot name the part files"
                << (given == a->values.end() ? "; give --prefix" : "") << "\n";
            return 1;
        }
        // The part's index becomes the file number: with the prefix "cat", two parts give cat0.svg
        // and cat1.svg.
        std::vector<picture_import::OutputFile> files;
        for (std::size_t i = 0; i < split.ListPath.size(); ++i)
            files.push_back({a->out / (prefix + std::to_string(i) + ".svg"),
                             PartDrawing(split.Head, split.ListPath[i])});
        if (!WriteToolOutputs(files, a->drawing, a->force, error)) {
            err << "svg-split: " << name << ": " << error << "\n";
            return 1;
        }
        // files was filled from ListPath in order, and partIds runs parallel to that list, so one
        // index serves both.
        for (std::size_t i = 0; i < files.size(); ++i)
            out << files[i].first.string() << " " << split.partIds[i] << "\n";
        return 0;
    } catch (const picture_import::ImportError& e) {
        err << "svg-split: " << name << ": " << e.what() << "\n";
        return 1;
    }
}

}  // namespace svg_authoring
