#pragma once
// The zip container under bundles, over libzip, in memory only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct zip;

namespace engine {

class ZipReader {
  public:
    // Null (with `error`) when the bytes are not a consistent zip archive. The bytes must
    // outlive the reader.
    static std::unique_ptr<ZipReader> Open(std::string_view bytes, std::string& error);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    bool Has(const std::string& file) const;
    // The whole entry, checked against its stated size and checksum; refused when it is
    // larger than `maxBytes`.
    bool Read(const std::string& file, std::uint64_t maxBytes, std::string& out,
              std::string& error) const;

  private:
    explicit ZipReader(zip* archive) : archive_(archive) {}
    zip* archive_;
};

// A zip archive of the files in the given order, with fixed timestamps so that the same
// input gives the same bytes.
std::optional<std::string> WriteZip(const std::vector<std::pair<std::string, std::string>>& files,
                                    std::string& error);

}  // namespace engine
