/*
 * Turns text into numbers, booleans and float lists, and checks byte sequences for UTF-8. The
 * integer converters share one parser that works on a 64-bit magnitude and applies the range of
 * the target type afterwards. The Convert functions report bad text by throwing through Fail,
 * while the Try functions return an empty optional. Nothing here keeps state between calls.
 */
#include "framework/StringHelper.h"

#include <charconv>
#include <cstdint>

namespace Torvesk {
namespace {

// Narrows the view without copying, so the result is valid only as long as the caller's text.
std::string_view Trim(std::string_view s) {
    auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// Being noreturn, it lets callers end on a failure without returning a value. The message quotes
// the text it is given, which callers pass untrimmed.
[[noreturn]] void Fail(std::string_view text, const char* what) {
    throw StringHelper::FormatError(std::string(what) + ": '" + std::string(text) + "'");
}

// The value of an integer cell, checked against [min, max] in base 10 and read as a 32-bit
// pattern in the other bases.
std::int64_t ParseInteger(std::string_view original, int base, bool isSigned) {
    if (base != 2 && base != 8 && base != 10 && base != 16)
        Fail(original, "unsupported number base");
    std::string_view s = Trim(original);
    bool negative = false;
    // The sign is taken off here because from_chars into an unsigned type accepts none; a second
    // sign, as in "--5", therefore fails as not a number.
    if (base == 10 && !s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // Needs at least one character after the prefix. A bare "0x" keeps it, parsing stops at the
    // 'x', and the text is refused.
    if (base == 16 && s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
        s.remove_prefix(2);
    if (s.empty()) Fail(original, "not a number");
    std::uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude, base);
    if (ec == std::errc::result_out_of_range) Fail(original, "number out of range");
    // Parsing must use up the whole text, so "12a" fails instead of giving 12.
    if (ec != std::errc() || end != s.data() + s.size()) Fail(original, "not a number");

    if (base == 10) {
        // The negative signed limit is one larger, so -2147483648 passes and 2147483648 does not.
        // For unsigned targets a minus sign is accepted only before zero.
        const std::uint64_t limit =
            !isSigned ? (negative ? 0u : UINT32_MAX) : (negative ? 2147483648ull : 2147483647ull);
        if (magnitude > limit) Fail(original, "number out of range");
        return negative ? -static_cast<std::int64_t>(magnitude)
                        : static_cast<std::int64_t>(magnitude);
    }
    if (magnitude > UINT32_MAX) Fail(original, "number out of range");
    // Going through the unsigned 32-bit type keeps the bit pattern: FFFFFFFF in base 16 becomes
    // -1.
    if (isSigned) return static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
    return static_cast<std::int64_t>(magnitude);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

int StringHelper::ConvertToInt(std::string_view text, int base, int defaultValue) {
    // Only a truly empty cell yields the default; one holding just blanks reaches the parser and
    // throws.
    if (text.empty()) return defaultValue;
    return static_cast<int>(ParseInteger(text, base, true));
}

std::uint32_t StringHelper::ConvertToUInt32(std::string_view text, int base,
                                            std::uint32_t defaultValue) {
    if (text.empty()) return defaultValue;
    return static_cast<std::uint32_t>(ParseInteger(text, base, false));
}

bool StringHelper::ConvertToBoolean(std::string_view text) {
    if (text == "1") return true;
    if (text == "0") return false;
    std::string_view s = Trim(text);
    if (EqualsIgnoreCase(s, "true")) return true;
    if (EqualsIgnoreCase(s, "false")) return false;
    Fail(text, "not a boolean");
}

float StringHelper::ConvertToFloat(std::string_view text) {
    std::string_view s = Trim(text);
    // from_chars does not accept a leading plus sign, so it is dropped first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) Fail(text, "not a number");
    float value = 0;
    // from_chars ignores the C locale, so "0.5" reads the same under a comma-decimal locale.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range) Fail(text, "number out of range");
    if (ec != std::errc() || end != s.data() + s.size()) Fail(text, "not a number");
    return value;
}

namespace {
// Succeeds only if the number spans the entire text, so "12", but neither "12 " nor "12a", gives a
// value.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

std::optional<int> StringHelper::TryParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<float> StringHelper::TryParseFloat(std::string_view text) {
    return ParseWhole<float>(text);
}

std::vector<float> StringHelper::ConvertOffsetData(std::string_view text, char separator) {
    std::string cleaned;
    cleaned.reserve(text.size());
    for (char c : text) {
        // A blank keeps digits on two lines apart: "1\n2" becomes "1 2" and is refused instead of
        // reading as 12.
        if (c == '\n')
            cleaned += ' ';
        else if (c != '\t' && c != '\r')
            cleaned += c;
    }
    std::vector<float> values;
    size_t start = 0;
    while (true) {
        size_t at = cleaned.find(separator, start);
        std::string_view part(cleaned.data() + start,
                              (at == std::string::npos ? cleaned.size() : at) - start);
        // Runs before the end test, so the last part is read too. "1,2\n,3" split at ',' gives 1,
        // 2 and 3; an empty text is a single empty part and throws.
        values.push_back(ConvertToFloat(part));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return values;
}

bool StringHelper::IsUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char lead = *p++;
        if (lead < 0x80) continue;
        int more;
        std::uint32_t cp;
        // C0 and C1 are left out because they could only start overlong forms of ASCII characters.
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            cp = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            cp = lead & 0x07;
        } else {
            return false;  // a continuation byte, an overlong lead or beyond U+10FFFF
        }
        // Checked before the loop reads ahead, so a sequence cut off by the end of the text is
        // refused without reading past it.
        if (end - p < more) return false;
        for (int i = 0; i < more; ++i) {
            if ((p[i] & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: C3 A9 starts at 3, and 3 * 64 + 41 gives 233,
            // or U+00E9.
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        p += more;
        // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, ED A0 80 to the
        // surrogate D800, and F4 90 80 80 to 110000, past the last code point.
        if ((more == 2 && cp < 0x800) || (more == 3 && cp < 0x10000) || cp > 0x10FFFF ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
    }
    return true;
}

}  // namespace Torvesk
