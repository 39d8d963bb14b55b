#pragma once
// Converters for table cells. Numbers are parsed the same way on every machine (a '.' is the
// decimal point whatever the locale); surrounding blanks are tolerated. A malformed cell raises
// StringHelper::FormatError, which the table readers catch per row.
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Torvesk {

// Names of an enumeration's members for ConvertToEnum: specialise with
//   static constexpr std::array<std::pair<std::string_view, E>, N> values{{...}};
template <class E>
struct EnumNames;

class StringHelper {
  public:
    class FormatError : public std::runtime_error {
      public:
        using std::runtime_error::runtime_error;
    };

    // `base` is 2, 8, 10 or 16. In base 10 a sign is allowed; in the other bases the digits are
    // the 32-bit pattern ("FFFFFFFF" is -1) and base 16 may start with "0x".
    static int ConvertToInt(std::string_view text, int base = 10, int defaultValue = 0);
    static std::uint32_t ConvertToUInt32(std::string_view text, int base = 10,
                                         std::uint32_t defaultValue = 0);
    // "1" and "0", else true or false in any case.
    static bool ConvertToBoolean(std::string_view text);
    static float ConvertToFloat(std::string_view text);
    // The whole text as a base-10 number, nothing when it is not exactly one (no blanks, no
    // '+'); for values from records and servers rather than table cells.
    static std::optional<int> TryParseInt(std::string_view text);
    static std::optional<float> TryParseFloat(std::string_view text);
    // Newlines become blanks, tabs and CRs go, then the text is split at `separator` (empty
    // parts kept, so they fail to parse) and every part read as a float.
    static std::vector<float> ConvertOffsetData(std::string_view text, char separator);
    // Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates, nothing above
    // U+10FFFF): what a JSON writer accepts as text.
    static bool IsUtf8(std::string_view text);

    // The member whose name is exactly `text`.
    template <class E>
    static E ConvertToEnum(std::string_view text) {
        for (const auto& [name, value] : EnumNames<E>::values)
            if (name == text) return value;
        throw FormatError("no member named '" + std::string(text) + "'");
    }

    StringHelper() = delete;
};

}  // namespace Torvesk
