#pragma once
// Text from outside the game (a server's body, header or error message, a downloaded file)
// reaches a log line only through here: cut to its first bytes, so that a hostile or broken
// answer cannot flood the log, and with control and non-ASCII bytes escaped, so that it cannot
// forge log lines.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

constexpr std::size_t kLogExcerptBytes = 200;

// The first `maxBytes` bytes of `text`, printable ASCII as it stands and other bytes as
// "\xNN"; a longer text ends in "... (N bytes)".
std::string LogExcerpt(std::string_view text, std::size_t maxBytes = kLogExcerptBytes);

}  // namespace engine
