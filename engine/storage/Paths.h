#pragma once
// The folders the game reads and writes.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct Paths {
    std::filesystem::path data;             // writable: settings, fill files, snapshots
    std::filesystem::path streamingAssets;  // packaged bundles, read only
    std::filesystem::path resources;        // built-in resources, read only

    // $XDG_DATA_HOME/tessera, else ~/.local/share/tessera.
    static std::filesystem::path DefaultDataFolder();
    // The packaged folders: $TESSERA_RESOURCES (holding Resources/ and StreamingAssets/),
    // else the build's own resources folder.
    static Paths Defaults();

    static const Paths& Current();
    static void SetCurrent(Paths paths);
};

// Built-in resources are looked up by path without extension ("Configure/dif").
class Resources {
  public:
    static std::optional<std::filesystem::path> Find(const std::string& path);
    static std::optional<std::string> LoadText(const std::string& path);
    static bool Exists(const std::string& path) { return Find(path).has_value(); }
};

}  // namespace engine
