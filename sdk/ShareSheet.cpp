/*
 * Hands a path or address to the desktop's opener as a child process and collects its exit status
 * on a detached thread, so the caller doesn't wait for the opener to exit.
 */
#include "sdk/ShareSheet.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>
#include <vector>

#include "engine/log/Log.h"

extern char** environ;

namespace sdk {

bool OpenWithDesktop(const std::string& arg) {
    std::string program = "xdg-open";
    std::string file = arg;
    // The argument list needs writable char pointers and a closing null, hence the local string
    // copies.
    std::vector<char*> argv{program.data(), file.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number instead of setting errno.
    const int err = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ);
    if (err != 0) {
        engine::Log::Warning(std::string("could not start xdg-open: ") + std::strerror(err));
        return false;
    }
    // Reaped on the side so the opener leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    // True means the opener started; its exit status is dropped.
    return true;
}

bool ShareSheet::ShareFile(const std::string& path, const std::string& subject,
                           const std::string& text) {
    engine::Log::Info("Share " + path + " subject:" + subject + " text:" + text);
    return OpenWithDesktop(path);
}

}  // namespace sdk
