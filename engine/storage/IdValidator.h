#pragma once
// The one check for ids that reach file names or URL paths (picture ids, theme ids, bundle names
// from the content server): letters, digits, '_', '-', '@' and '.', no leading dot, no "..",
// at most kMaxIdLength characters.
#include <cstddef>
#include <string_view>

namespace engine {

class IdValidator {
  public:
    static constexpr std::size_t kMaxIdLength = 128;

    static bool IsValid(std::string_view id);
    // IsValid, and a warning naming the id and what it was meant for when it is not.
    static bool Check(std::string_view id, std::string_view what);
};

}  // namespace engine
