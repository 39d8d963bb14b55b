#pragma once
// picture-import ARTWORK.svg --id ID --out DIR [--category NAME ...] [--max-colours N]
//                [--entry FILE] [--background ARTWORK.svg] [--no-preview]
// picture-import --help: the usage and the limits of what is imported.
// Writes the picture bundle DIR/android/svg/svg/<ID>s, the preview bundles
// DIR/android/svg/sprite/<ID>@512 and <ID>, and the catalogue entry (DIR/<ID>.json unless
// --entry names another file), all or nothing, and prints a one-line summary. Exit status 0 on
// success, 1 when the artwork cannot be imported or written, 2 for a bad command line.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace picture_import {

// The side of the large preview "<ID>"; "<ID>@512" is 512 pixels.
inline constexpr int kPreviewSize = 1024;

int RunImport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
int RunImportCommand(int argc, char** argv);

// Where the outputs of picture `id` go under `dir`.
std::filesystem::path BundlePath(const std::filesystem::path& dir, const std::string& id);
std::filesystem::path PreviewPath(const std::filesystem::path& dir, const std::string& name);
std::filesystem::path EntryPath(const std::filesystem::path& dir, const std::string& id);

}  // namespace picture_import
