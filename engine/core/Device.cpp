/*
 * Gathers the machine's identity on first use and keeps it for the rest of the process.
 */
#include "engine/core/Device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include "engine/storage/Files.h"

namespace engine {

const Device& Device::Current() {
    static const Device device = [] {
        Device d;
        auto id = ReadFile("/etc/machine-id");
        d.uniqueIdentifier = id ? *id : "unknown";
        // The id file ends in a newline, which must not become part of the identifier.
        while (!d.uniqueIdentifier.empty() &&
               (d.uniqueIdentifier.back() == '\n' || d.uniqueIdentifier.back() == ' '))
            d.uniqueIdentifier.pop_back();
        utsname u{};
        if (uname(&u) == 0) d.model = std::string(u.sysname) + " " + u.machine;
        // The spare zeroed byte keeps the name terminated even if it is cut short.
        char host[256] = {};
        if (gethostname(host, sizeof host - 1) == 0) d.name = host;
        d.type = "Desktop";
        return d;
    }();
    return device;
}

}  // namespace engine
