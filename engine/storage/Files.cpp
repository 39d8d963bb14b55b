/*
 * Replaces files as a whole, reads them as a whole, and moves damaged ones out of the way.
 * WriteFileAtomic runs in a fixed order: write the temporary file, sync it, close it, rename it,
 * then sync the folder. Failures are logged and returned, and a failed write removes its temporary
 * file and leaves the target as it was.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
std::function<bool(const fs::path&)> gFault;
std::atomic<unsigned> gCounter{0};

// write may accept fewer bytes than asked: if it takes 4 of 10, the loop goes on from the fifth
// with 6 left. A call interrupted by a signal is simply repeated.
bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// The rename itself lasts through a power loss only once the folder is flushed. This is best
// effort, with no result reported; an empty path means the current folder.
void SyncDirectory(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
}  // namespace

void SetAtomicWriteFaultForTests(std::function<bool(const fs::path&)> fault) {
    gFault = std::move(fault);
}

bool WriteFileAtomic(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
    // Process id plus counter keep simultaneous writers of one target off each other's temporary
    // file.
    tmp += fmt::format(".tmp{}-{}", ::getpid(), gCounter++);
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error(fmt::format("write {} failed: {}", path.string(), std::strerror(errno)));
        return false;
    }
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int err = errno;
    // close stands first so that the descriptor is released even when the write failed.
    ok = (::close(fd) == 0) && ok;
    if (ok && gFault && gFault(path)) {
        ok = false;
        err = EIO;
    }
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        Log::Error(fmt::format("write {} failed: {}", path.string(), std::strerror(err)));
        fs::remove(tmp, ec);
        return false;
    }
    SyncDirectory(path.parent_path());
    return true;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(buffer).str();
}

fs::path SetAside(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return {};
    fs::path target = path;
    target += ".corrupt";
    // Tries .corrupt, then .corrupt1, .corrupt2 and so on until a name is free.
    for (int i = 1; fs::exists(target, ec); ++i) {
        target = path;
        target += fmt::format(".corrupt{}", i);
    }
    fs::rename(path, target, ec);
    if (ec) {
        Log::Error(fmt::format("cannot set aside {}: {}", path.string(), ec.message()));
        return {};
    }
    Log::Warning(fmt::format("kept unreadable {} as {}", path.string(), target.string()));
    return target;
}

}  // namespace engine
