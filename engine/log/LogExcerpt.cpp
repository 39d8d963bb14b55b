/*
 * Builds the escaped excerpt byte by byte; the limit counts input bytes, and an escaped one takes
 * four characters, a newline becoming \x0a.
 */
#include "engine/log/LogExcerpt.h"

#include <fmt/format.h>

namespace engine {

std::string LogExcerpt(std::string_view text, std::size_t maxBytes) {
    std::string shown;
    for (char c : text.substr(0, maxBytes)) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7f)
            shown += fmt::format("\\x{:02x}", u);
        else
            shown += c;
    }
    if (text.size() > maxBytes) shown += fmt::format("... ({} bytes)", text.size());
    return shown;
}

}  // namespace engine
