/*
 * Works out where data and packaged resources live, and finds resources by name without their
 * extension. Environment variables win over built-in locations, and an empty variable counts as
 * unset. Resources looks under whichever Paths is current at the time of the call.
 */
#include "engine/storage/Paths.h"

#include <cstdlib>

#include "engine/storage/Files.h"

#ifndef TESSERA_RESOURCE_ROOT
#define TESSERA_RESOURCE_ROOT "resources"
#endif

namespace engine {
namespace fs = std::filesystem;
namespace {
Paths& CurrentPaths() {
    // Defaults runs once, on first use, so later changes to the environment have no effect here.
    static Paths paths = Paths::Defaults();
    return paths;
}
}  // namespace

fs::path Paths::DefaultDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return fs::path(xdg) / "tessera";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/tessera";
    return fs::current_path() / "tessera-data";
}

Paths Paths::Defaults() {
    fs::path root = TESSERA_RESOURCE_ROOT;
    if (const char* env = std::getenv("TESSERA_RESOURCES"); env && *env) root = env;
    return {DefaultDataFolder(), root / "StreamingAssets", root / "Resources"};
}

const Paths& Paths::Current() {
    return CurrentPaths();
}
void Paths::SetCurrent(Paths paths) {
    CurrentPaths() = std::move(paths);
}

std::optional<fs::path> Resources::Find(const std::string& path) {
    // Refusing ".." keeps relative lookups from climbing out of the resources folder.
    if (path.empty() || path.find("..") != std::string::npos) return std::nullopt;
    fs::path wanted = Paths::Current().resources / path;
    std::error_code ec;
    fs::path dir = wanted.parent_path();
    std::string stem = wanted.filename().string();
    if (!fs::is_directory(dir, ec)) return std::nullopt;
    // Several files can share a stem; take the first in name order so the choice is stable.
    std::optional<fs::path> found;
    for (auto& entry : fs::directory_iterator(dir, ec)) {
        // The wanted name is compared whole with each file's stem: "Configure/dif" matches
        // dif.json in Configure, but "Configure/dif.json" would need a file such as dif.json.txt.
        if (!entry.is_regular_file(ec) || entry.path().stem().string() != stem) continue;
        if (!found || entry.path() < *found) found = entry.path();
    }
    return found;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto file = Find(path);
    if (!file) return std::nullopt;
    return ReadFile(*file);
}

}  // namespace engine
