#pragma once
// The hashing and text encodings that request signing and the table protocol need, on OpenSSL.
#include <optional>
#include <string>
#include <string_view>

namespace cloud::Crypto {

// Raw 32-byte digests.
std::string Sha256(std::string_view data);
std::string HmacSha256(std::string_view key, std::string_view data);
// Lower-case hex of raw bytes.
std::string Hex(std::string_view bytes);
std::string Sha256Hex(std::string_view data);

std::string Base64Encode(std::string_view bytes);
// None when the text is not base64.
std::optional<std::string> Base64Decode(std::string_view text);

// Compares in time that depends only on the lengths (signatures).
bool SameBytes(std::string_view a, std::string_view b);

}  // namespace cloud::Crypto
