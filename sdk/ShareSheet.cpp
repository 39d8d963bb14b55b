#include "sdk/ShareSheet.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>
#include <vector>

#include "engine/log/Log.h"

extern char** environ;

namespace sdk {

bool ShareSheet::ShareFile(const std::string& path, const std::string& subject,
                           const std::string& text) {
    engine::Log::Info("Share " + path + " subject:" + subject + " text:" + text);
    std::string program = "xdg-open";
    std::string file = path;
    std::vector<char*> argv{program.data(), file.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        engine::Log::Error("Share: could not start xdg-open for " + path);
        return false;
    }
    // The opener runs on its own; its exit is collected so that it leaves no zombie.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace sdk
