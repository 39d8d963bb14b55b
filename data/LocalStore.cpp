#include "data/LocalStore.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"

namespace fs = std::filesystem;

namespace LocalStore {

engine::Settings& Prefs() {
    return engine::Engine::Get().Prefs();
}

fs::path KeepUnreadable(const fs::path& file) {
    // SetAside logs where the file went, or why it could not go.
    return engine::SetAside(file);
}

fs::path KeepUnreadable(const std::string& key, const std::string& text) {
    const fs::path base = engine::Paths::Current().data / (key + ".corrupt");
    fs::path target = base;
    std::error_code ec;
    for (int i = 1; fs::exists(target, ec) && !ec; ++i) target = base.string() + std::to_string(i);
    if (!ec && engine::WriteFileAtomic(target, text)) {
        engine::Log::Error(
            fmt::format("stored \"{}\" is unreadable; kept as {}, going on with defaults", key,
                        target.string()));
        return target;
    }
    engine::Log::Error(
        fmt::format("stored \"{}\" is unreadable and could not be kept as {}{}; going on with "
                    "defaults, it is replaced at its next save",
                    key, target.string(), ec ? ": " + ec.message() : ""));
    return {};
}

std::string Dump(const engine::Json& json, int indent) {
    return json.dump(indent, ' ', false, engine::Json::error_handler_t::replace);
}

}  // namespace LocalStore
