#include "sdk/DeviceBuild.h"

#include <fstream>
#include <mutex>

namespace sdk {
namespace {

std::mutex gMutex;
std::optional<DeviceBuild> gOverride;

std::optional<std::string> FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line) || line.empty()) return std::nullopt;
    return line;
}

}  // namespace

DeviceBuild DeviceBuild::Read() {
    {
        std::lock_guard lock(gMutex);
        if (gOverride) return *gOverride;
    }
    DeviceBuild build;
    build.MANUFACTURER = FirstLine("/sys/class/dmi/id/sys_vendor");
    build.BRAND = FirstLine("/sys/class/dmi/id/board_vendor");
    if (!build.BRAND) build.BRAND = build.MANUFACTURER;
    return build;
}

void DeviceBuild::Override(std::optional<DeviceBuild> build) {
    std::lock_guard lock(gMutex);
    gOverride = std::move(build);
}

}  // namespace sdk
