#include "engine/storage/IdValidator.h"

#include <string>

#include "engine/log/Log.h"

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
    // Quote it escaped: a hostile id may hold control characters.
    std::string shown;
    for (char c : id.substr(0, kMaxIdLength)) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7f)
            shown += fmt::format("\\x{:02x}", u);
        else
            shown += c;
    }
    if (id.size() > kMaxIdLength) shown += "...";
    Log::Warning(fmt::format("Rejected {} id \"{}\"", what, shown));
    return false;
}

}  // namespace engine
