/*
 * Sets unreadable data aside and counts each case, and gives the data layer its settings and its
 * JSON text. Stored values, whether unreadable or damaged in part, meet in Keep, which writes them
 * to a new file, while whole files go to engine::SetAside.
 */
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

namespace {
// Raised by each attempt to set data aside, successful or not, and never reset; compare two
// readings to learn whether a load found damage.
int gDamage = 0;

fs::path Keep(const std::string& key, const std::string& text, const char* what,
              const char* going) {
    ++gDamage;
    const fs::path base = engine::Paths::Current().data / (key + ".corrupt");
    fs::path target = base;
    std::error_code ec;
    // With "gd.corrupt" and "gd.corrupt1" taken, this stops at "gd.corrupt2". An error from exists
    // ends the search too, and the write is then skipped.
    for (int i = 1; fs::exists(target, ec) && !ec; ++i) target = base.string() + std::to_string(i);
    if (!ec && engine::WriteFileAtomic(target, text)) {
        engine::Log::Error(fmt::format("stored \"{}\" is {}; kept as {}, going on with {}", key,
                                       what, target.string(), going));
        return target;
    }
    engine::Log::Error(
        fmt::format("stored \"{}\" is {} and could not be kept as {}{}; going on with {}, "
                    "it is replaced at its next save",
                    key, what, target.string(), ec ? ": " + ec.message() : "", going));
    return {};
}
}  // namespace

std::string ReadText(const std::string& key) {
    bool isString = true;
    auto text = Prefs().GetAnyAsText(key, &isString);
    if (!text) return {};
    if (isString) return *text;
    KeepUnreadable(key, *text);
    return {};
}

fs::path KeepUnreadable(const fs::path& file) {
    ++gDamage;
    // SetAside logs where the file went, or why it could not go.
    return engine::SetAside(file);
}

fs::path KeepUnreadable(const std::string& key, const std::string& text) {
    return Keep(key, text, "unreadable", "defaults");
}

fs::path KeepDamaged(const std::string& key, const std::string& text,
                     const std::vector<std::string>& notes) {
    // Logged before the copy is attempted, so the notes survive a failed write.
    for (auto& note : notes) engine::Log::Error(fmt::format("stored \"{}\": {}", key, note));
    return Keep(key, text, "damaged in part", "what reads");
}

int DamageCount() {
    return gDamage;
}

std::string Dump(const engine::Json& json, int indent) {
    return json.dump(indent, ' ', false, engine::Json::error_handler_t::replace);
}

}  // namespace LocalStore
