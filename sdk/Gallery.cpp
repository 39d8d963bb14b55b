#include "sdk/Gallery.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/core/Engine.h"

namespace sdk {
namespace {

namespace fs = std::filesystem;

fs::path Home() {
    const char* home = std::getenv("HOME");
    return home && *home ? fs::path(home) : fs::path("/tmp");
}

// The value of XDG_PICTURES_DIR in user-dirs.dirs: a quoted path that may start with $HOME.
fs::path FromUserDirs() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const fs::path file =
        (config && *config ? fs::path(config) : Home() / ".config") / "user-dirs.dirs";
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const std::string key = "XDG_PICTURES_DIR=";
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) return Home() / fs::path(value.substr(5)).relative_path();
        if (!value.empty() && value.front() == '/') return fs::path(value);
        return {};
    }
    return {};
}

// Name, then "Name (2).ext", "Name (3).ext", ...
std::string Numbered(const std::string& fileName, int n) {
    if (n == 1) return fileName;
    const fs::path p(fileName);
    return p.stem().string() + " (" + std::to_string(n) + ")" + p.extension().string();
}

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return ::fsync(fd) == 0;
}

}  // namespace

Gallery::~Gallery() {
    WaitIdle();
}

Gallery& Gallery::Get() {
    return engine::Engine::Get().Service<Gallery>();
}

fs::path Gallery::PicturesFolder() {
    if (const char* env = std::getenv("XDG_PICTURES_DIR"); env && *env) return fs::path(env);
    if (auto fromFile = FromUserDirs(); !fromFile.empty()) return fromFile;
    return Home() / "Pictures";
}

GallerySaveResult Gallery::SaveImageNow(const std::string& bytes, const std::string& album,
                                        const std::string& fileName) {
    GallerySaveResult result;
    const fs::path name(fileName);
    // The caller's name is a plain file name; anything that walks folders is refused.
    if (fileName.empty() || name.has_parent_path() || fileName == "." || fileName == ".." ||
        album.empty() || fs::path(album).has_parent_path()) {
        result.error = "not a plain file name";
        return result;
    }
    const fs::path folder = PicturesFolder() / album;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        result.error = ec.message();
        return result;
    }
    // The whole image is written and synced under a hidden name first; it then takes the
    // first free name at once (link fails when the name exists), so a reader never sees half
    // a file and two saves at once never take one name.
    static std::atomic<unsigned> serial{0};
    const fs::path temp = folder / ("." + fileName + "." + std::to_string(::getpid()) + "-" +
                                    std::to_string(serial.fetch_add(1)) + ".part");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        result.error = std::strerror(errno);
        return result;
    }
    const bool written = WriteAll(fd, bytes);
    const int writeErrno = errno;
    ::close(fd);
    if (!written) {
        ::unlink(temp.c_str());
        result.error = std::strerror(writeErrno);
        return result;
    }
    for (int n = 1; n < 10000; ++n) {
        const fs::path target = folder / Numbered(fileName, n);
        if (::link(temp.c_str(), target.c_str()) == 0) {
            ::unlink(temp.c_str());
            result.success = true;
            result.path = target;
            return result;
        }
        if (errno != EEXIST) {
            result.error = std::strerror(errno);
            break;
        }
    }
    if (result.error.empty()) result.error = "no free name";
    ::unlink(temp.c_str());
    return result;
}

void Gallery::SaveImage(std::string bytes, std::string album, std::string fileName,
                        std::function<void(GallerySaveResult)> onResult) {
    std::lock_guard lock(mutex_);
    threads_.emplace_back([bytes = std::move(bytes), album = std::move(album),
                           fileName = std::move(fileName), onResult = std::move(onResult)] {
        auto result = SaveImageNow(bytes, album, fileName);
        if (onResult) onResult(std::move(result));
    });
}

void Gallery::WaitIdle() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        threads.swap(threads_);
    }
    for (auto& t : threads) t.join();
}

}  // namespace sdk
