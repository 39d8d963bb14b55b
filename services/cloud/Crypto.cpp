/*
 * Wraps OpenSSL's one-shot hashing and block base64 functions so that callers deal in strings that
 * may hold any byte, zeros included. Failures of the hash functions throw, while bad base64 is an
 * ordinary result.
 */
#include "services/cloud/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace cloud::Crypto {

std::string Sha256(std::string_view data) {
    // Sized for OpenSSL's largest digest; length then cuts the result to the 32 bytes written.
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!EVP_Digest(data.data(), data.size(), out, &length, EVP_sha256(), nullptr))
        throw std::runtime_error("SHA-256 failed");
    return std::string(reinterpret_cast<char*>(out), length);
}

std::string HmacSha256(std::string_view key, std::string_view data) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(data.data()), data.size(), out, &length))
        throw std::runtime_error("HMAC-SHA256 failed");
    return std::string(reinterpret_cast<char*>(out), length);
}

std::string Hex(std::string_view bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    // The unsigned type matters: a negative char would shift to a negative index. Byte 0xAF gives
    // index 10, then 15, so "af".
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::string Sha256Hex(std::string_view data) {
    return Hex(Sha256(data));
}

std::string Base64Encode(std::string_view bytes) {
    // Four characters for each started group of three bytes: 4 bytes need 4 * (6 / 3) = 8. The
    // encoder also writes a closing zero, which lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()),
                            static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    if (text.empty()) return std::string();
    std::string out(3 * (text.size() / 4), '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    // The block decoder counts the padding as zero bytes.
    size_t pad = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
    // For "QQ==" the decoder reports 3 bytes and pad is 2, which leaves the single byte "A".
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

bool SameBytes(std::string_view a, std::string_view b) {
    // The sizes are compared first because CRYPTO_memcmp reads the same count from both sides.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace cloud::Crypto
