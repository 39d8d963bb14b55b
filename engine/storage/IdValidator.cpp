#include "engine/storage/IdValidator.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/log/LogExcerpt.h"

namespace engine {

bool IdValidator::IsValid(std::string_view id) {
    if (id.empty() || id.size() > kMaxIdLength) return false;
    if (id.front() == '.') return false;
    if (id.find("..") != std::string_view::npos) return false;
    for (char c : id) {
        // ASCII only: what counts as a letter must not depend on the locale.
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_' || c == '-' || c == '@' || c == '.';
        if (!ok) return false;
    }
    return true;
}

bool IdValidator::Check(std::string_view id, std::string_view what) {
    if (IsValid(id)) return true;
    // Quoted escaped: a hostile id may hold control characters.
    Log::Warning(fmt::format("Rejected {} id \"{}\"", what, LogExcerpt(id, kMaxIdLength)));
    return false;
}

}  // namespace engine
