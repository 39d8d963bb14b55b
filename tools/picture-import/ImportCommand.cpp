/*
 * Turns a command line into a finished import: it checks the arguments, completes or clears what
 * an interrupted run left, reads the artwork, builds the map and the picture, renders the previews
 * and writes the files. The outputs are gathered in memory and handed to WriteAll together, so a
 * refusal at an earlier stage replaces no target. Stages report failure in two ways, by throwing
 * or by an empty result with the reason in the shared `error` string, and RunImport turns both
 * into one message and exit status 1. Status 2 is kept for arguments that Parse rejects.
 */
#include "tools/picture-import/ImportCommand.h"

#include <charconv>
#include <iostream>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/log/Log.h"
#include "engine/storage/IdValidator.h"
#include "tools/picture-import/ImportError.h"
#include "tools/picture-import/ImportLimits.h"
#include "tools/picture-import/OutputFiles.h"
#include "tools/picture-import/PictureBuilder.h"
#include "tools/picture-import/PlanarMap.h"
#include "tools/picture-import/Preview.h"
#include "tools/picture-import/SvgReader.h"

namespace picture_import {
namespace {

constexpr const char* kUsage =
    "usage: picture-import ARTWORK.svg --id ID --out DIR [--category NAME ...] "
    "[--max-colours N] [--entry FILE] [--background ARTWORK.svg] [--no-preview]";

std::string Help() {
    return std::string(kUsage) +
           "\n\nImports an SVG artwork as a picture bundle with its previews and catalogue "
           "entry.\nArtwork beyond these limits is refused with the element that crossed "
           "one:\n" +
           DescribeLimits();
}

// An empty `entry` or `background` means the option was not given. The path helpers and the
// background step test for that.
struct Arguments {
    std::filesystem::path artwork, out, entry, background;
    std::string id;
    std::vector<GraphCategory> categories;
    int maxColours = 40;
    bool previews = true;
    bool help = false;
};

// Nothing, with the reason in `error`, for a command line that cannot be run.
std::optional<Arguments> Parse(const std::vector<std::string>& args, std::string& error) {
    Arguments a;
    bool haveArtwork = false, haveOut = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as it stands and moves `i` past it, so the loop does not see it
        // again. A leading dash does not matter here: "--max-colours -3" reaches the range check
        // below and gets its message.
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--id") {
            auto v = value();
            if (!v) return std::nullopt;
            a.id = *v;
        } else if (arg == "--out") {
            auto v = value();
            if (!v) return std::nullopt;
            a.out = *v;
            haveOut = true;
        } else if (arg == "--category") {
            auto v = value();
            if (!v) return std::nullopt;
            auto c = ParseGraphCategory(*v);
            // New and None are values of the enum, but neither is accepted as a picture's
            // category.
            if (!c || *c == GraphCategory::New || *c == GraphCategory::None) {
                error = "unknown category \"" + *v + "\"";
                return std::nullopt;
            }
            a.categories.push_back(*c);
        } else if (arg == "--max-colours") {
            auto v = value();
            if (!v) return std::nullopt;
            auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), a.maxColours);
            // from_chars stops at the first character that does not fit, so "12x" parses as 12 and
            // only the end check refuses it. `ec` catches text without a number and values too
            // large for int.
            if (ec != std::errc() || end != v->data() + v->size() || a.maxColours < 1) {
                error = "--max-colours needs a whole number of at least 1, not \"" + *v + "\"";
                return std::nullopt;
            }
        } else if (arg == "--entry") {
            auto v = value();
            if (!v) return std::nullopt;
            a.entry = *v;
        } else if (arg == "--background") {
            auto v = value();
            if (!v) return std::nullopt;
            a.background = *v;
        } else if (arg == "--no-preview") {
            a.previews = false;
        } else if (arg == "--help" || arg == "-h") {
            // Returns before the check for required arguments, so "--help" works alone. A bad
            // argument ahead of it is still reported as an error.
            a.help = true;
            return a;
        } else if (!arg.empty() && arg[0] == '-') {
            // Must follow the known options. An artwork whose name begins with a dash can be given
            // as "./-name.svg".
            error = "unknown option " + arg;
            return std::nullopt;
        } else if (!haveArtwork) {
            a.artwork = arg;
            haveArtwork = true;
        } else {
            error = "more than one artwork given";
            return std::nullopt;
        }
    }
    // The id is tested by its content, so an empty --id counts as missing. The output directory is
    // tested by a flag, so an empty --out passes and gives paths relative to the working
    // directory.
    if (!haveArtwork || a.id.empty() || !haveOut) {
        error = "the artwork, --id and --out are required";
        return std::nullopt;
    }
    // The id names files: the bundle "<ID>s" and the previews "<ID>@512".
    if (!engine::IdValidator::IsValid(a.id) || !engine::IdValidator::IsValid(a.id + "@512")) {
        error = "\"" + a.id + "\" is not a valid picture id";
        return std::nullopt;
    }
    return a;
}

}  // namespace

std::filesystem::path BundlePath(const std::filesystem::path& dir, const std::string& id) {
    return dir / "android" / "svg" / "svg" / (id + "s");
}
// Takes the full asset name, size suffix included, not the bare id.
std::filesystem::path PreviewPath(const std::filesystem::path& dir, const std::string& name) {
    return dir / "android" / "svg" / "sprite" / name;
}
std::filesystem::path EntryPath(const std::filesystem::path& dir, const std::string& id) {
    return dir / (id + ".json");
}

int RunImport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string error;
    auto a = Parse(args, error);
    if (!a) {
        err << "picture-import: " << error << "\n" << kUsage << "\n";
        return 2;
    }
    if (a->help) {
        out << Help();
        return 0;
    }
    const std::string name = a->artwork.string();
    // The cleanup below names the preview paths even under --no-preview, because the interrupted
    // run may have been writing them.
    const std::filesystem::path entry = a->entry.empty() ? EntryPath(a->out, a->id) : a->entry;
    // The bundle first: WriteAll journals beside its first file.
    FinishInterruptedWrite({BundlePath(a->out, a->id), PreviewPath(a->out, a->id + "@512"),
                            PreviewPath(a->out, a->id), entry});
    try {
        const Artwork art = ReadSvgFile(a->artwork);
        for (auto& s : art.skipped) err << "picture-import: " << name << ": skipped " << s << "\n";
        PlanarMapOptions options;
        options.maxColours = a->maxColours;
        const PlanarMap map = BuildPlanarMap(art, options);
        std::optional<Background> background;
        if (!a->background.empty()) {
            // The background artwork is drawn whole, in full colour, behind the regions.
            const std::string bgName = a->background.string();
            const Artwork bgArt = ReadSvgFile(a->background);
            if (bgArt.width != art.width || bgArt.height != art.height)
                throw ImportError("", "the background " + bgName + " is not the artwork's size");
            // Only the layers of this second picture are used; its bundle and entry are dropped.
            const Picture bgPic =
                BuildPicture(bgArt, BuildPlanarMap(bgArt, options), a->id, a->categories);
            PreviewRenderer renderer;
            auto png = renderer.RenderPng(bgPic.layers, kPreviewSize, error);
            // Thrown so that the handler below reports it, with the background's name ahead of the
            // renderer's reason.
            if (!png) throw ImportError("background " + bgName, error);
            background = Background{std::move(*png), kPreviewSize};
        }
        const Picture pic =
            BuildPicture(art, map, a->id, a->categories, background ? &*background : nullptr);
        // Has to stay the first element: the cleanup above looks for the journal beside this path
        // only.
        std::vector<std::pair<std::filesystem::path, std::string>> files = {
            {BundlePath(a->out, a->id), pic.bundle}};
        if (a->previews) {
            PreviewRenderer previews;
            // For the id "cat" this makes "cat@512" at 512 pixels and "cat" at 1024.
            for (const auto& [suffix, size] : {std::pair<std::string, int>{"@512", 512},
                                               std::pair<std::string, int>{"", kPreviewSize}}) {
                const std::string asset = a->id + suffix;
                auto png = previews.RenderPng(pic.layers, size, error);
                // Without a PNG the bundling step is skipped, which leaves the renderer's reason
                // in `error`.
                auto bundle = png ? PreviewBundle(asset, *png, size, error) : std::nullopt;
                if (!bundle) {
                    err << "picture-import: " << name << ": " << error << "\n";
                    return 1;
                }
                files.push_back({PreviewPath(a->out, asset), std::move(*bundle)});
            }
        }
        // WriteAll renames in list order, so the catalogue entry appears only after the files it
        // belongs to are in place.
        files.push_back({entry, pic.entryJson});
        if (!WriteAll(files, error)) {
            err << "picture-import: " << name << ": " << error << "\n";
            return 1;
        }
        out << a->id << ": " << pic.regions << " regions (" << pic.numberedRegions << " numbered), "
            << pic.colours << " colours, " << pic.triangles << " triangles, "
            << pic.colourLayers + pic.lineLayers << " layers (" << pic.colourLayers << " colour, "
            << pic.lineLayers << " line)\n";
        return 0;
    } catch (const ImportError& e) {
        err << "picture-import: " << name << ": " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        // What the limits did not foresee (the geometry library's own range check, memory)
        // still ends as a refusal, never as an abort.
        err << "picture-import: " << name << ": cannot be imported: " << e.what() << "\n";
        return 1;
    }
}

int RunImportCommand(int argc, char** argv) {
    // Skips the program name; `argc` must be at least 1.
    std::vector<std::string> args(argv + 1, argv + argc);
    return RunImport(args, std::cout, std::cerr);
}

}  // namespace picture_import
