#pragma once
// The phone's build values that the ads adapter reads (manufacturer and brand). On the
// desktop they come from the machine's firmware vendor when it can be read; tests set them.
// Reading can fail: then there is no value.
#include <optional>
#include <string>

namespace sdk {

struct DeviceBuild {
    std::optional<std::string> MANUFACTURER;
    std::optional<std::string> BRAND;

    static DeviceBuild Read();
    // Replaces what Read answers (tests); none goes back to the machine's values.
    static void Override(std::optional<DeviceBuild> build);
};

}  // namespace sdk
