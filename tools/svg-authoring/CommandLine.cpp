/*
 * Turns an argument list into ToolArguments in one left-to-right pass, stopping at the first
 * argument it cannot place. Options and the drawing may come in any order, and whether both
 * required items were given is checked only at the end.
 */
#include "tools/svg-authoring/CommandLine.h"

namespace svg_authoring {

std::optional<ToolArguments> ParseToolArguments(const std::vector<std::string>& args,
                                                const std::set<std::string>& valued,
                                                std::string& error) {
    ToolArguments a;
    bool haveDrawing = false, haveOut = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool takesValue = arg == "--out" || valued.count(arg);
        // Checked before either branch below reads args[++i]. The value itself is taken as it
        // stands, even when it begins with a dash.
        if (takesValue && i + 1 >= args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        if (arg == "--out") {
            a.out = args[++i];
            haveOut = true;
        } else if (takesValue) {
            // A repeated option overwrites its earlier value.
            a.values[arg] = args[++i];
        } else if (arg == "--force") {
            a.force = true;
        } else if (!arg.empty() && arg[0] == '-') {
            error = "unknown option " + arg;
            return std::nullopt;
        } else if (!haveDrawing) {
            a.drawing = arg;
            haveDrawing = true;
        } else {
            error = "more than one drawing given";
            return std::nullopt;
        }
    }
    if (!haveDrawing || !haveOut) {
        error = "the drawing and --out are required";
        return std::nullopt;
    }
    return a;
}

}  // namespace svg_authoring
