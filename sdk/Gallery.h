#pragma once
// The desktop stand-in of the phone's photo gallery: images go into an album folder under the
// user's pictures folder ($XDG_PICTURES_DIR, else the XDG_PICTURES_DIR line of
// ~/.config/user-dirs.dirs, else ~/Pictures). A save runs on a worker thread and reports from
// it, as the phone's gallery plugin does; callers hand the answer to the main thread.
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {
class Engine;
}

namespace sdk {

struct GallerySaveResult {
    bool success = false;
    std::filesystem::path path;  // the file written, when successful
    std::string error;           // why not, when not
};

class Gallery {
  public:
    explicit Gallery(engine::Engine&) {}
    ~Gallery();
    static Gallery& Get();

    // Where pictures go on this machine, from the environment and the user's folder settings.
    static std::filesystem::path PicturesFolder();

    // Writes `bytes` as `fileName` into the album folder. A name already in use gets " (2)",
    // " (3)", ... before its extension, so a save never replaces another image. The callback
    // runs once, on the worker thread.
    void SaveImage(std::string bytes, std::string album, std::string fileName,
                   std::function<void(GallerySaveResult)> onResult);
    // The same, on the calling thread.
    static GallerySaveResult SaveImageNow(const std::string& bytes, const std::string& album,
                                          const std::string& fileName);

    // Joins every save under way (tests, shutdown).
    void WaitIdle();

  private:
    std::mutex mutex_;
    std::vector<std::thread> threads_;
};

}  // namespace sdk
