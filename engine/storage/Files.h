#pragma once
// Every file the game writes goes through WriteFileAtomic: a temporary file beside the
// target, flushed to disk, then renamed over it, so a crash leaves the old or the new file,
// never half of one.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
std::optional<std::string> ReadFile(const std::filesystem::path& path);
// Renames a file that failed to parse to "<name>.corrupt" (numbered when that exists), so
// that it is never silently overwritten. Returns the new path, or empty on failure.
std::filesystem::path SetAside(const std::filesystem::path& path);

// Tests: called after the temporary file is written and before the rename; returning true
// makes the write fail there.
void SetAtomicWriteFaultForTests(std::function<bool(const std::filesystem::path&)> fault);

}  // namespace engine
