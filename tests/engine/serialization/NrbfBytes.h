/*
 * Each call appends to one string and returns the builder, so a chain of calls reads in stream
 * order. Nothing is checked, neither ids nor counts nor order, which lets tests write broken
 * streams as easily as good ones.
 */
#pragma once
// Builds stream bytes by hand in tests, record by record.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace engine::nrbf::test {

struct Bytes {
    std::string b;

    Bytes& U8(int v) {
        b.push_back(static_cast<char>(v));
        return *this;
    }
    // Copies the value in the host's byte order, which matches the little-endian stream on
    // little-endian machines.
    template <class T>
    Bytes& Raw(T v) {
        char buf[sizeof(T)];
        std::memcpy(buf, &v, sizeof(T));
        b.append(buf, sizeof(T));
        return *this;
    }
    Bytes& I32(std::int32_t v) { return Raw(v); }
    Bytes& F32(float v) { return Raw(v); }
    Bytes& Str(std::string_view s) {
        auto n = static_cast<std::uint32_t>(s.size());
        // The length goes out in groups of seven bits, lowest first, with the high bit set while
        // more follow: 200 becomes 0xC8 0x01.
        while (n >= 0x80) {
            U8(static_cast<int>((n & 0x7F) | 0x80));
            n >>= 7;
        }
        U8(static_cast<int>(n));
        b.append(s);
        return *this;
    }
    // The header of a stream whose root object has id 1.
    Bytes& Header() { return U8(0).I32(1).I32(-1).I32(1).I32(0); }
    Bytes& End() { return U8(11); }
    Bytes& Library(std::int32_t id, std::string_view name) { return U8(12).I32(id).Str(name); }
    Bytes& String(std::int32_t id, std::string_view text) { return U8(6).I32(id).Str(text); }
    Bytes& Ref(std::int32_t id) { return U8(9).I32(id); }
    Bytes& Null() { return U8(10); }
    Bytes& Nulls256(int n) { return U8(13).U8(n); }
    Bytes& Nulls(std::int32_t n) { return U8(14).I32(n); }
};

}  // namespace engine::nrbf::test
