#pragma once
#include <string>

namespace engine {

// What the game may know of the machine it runs on.
struct Device {
    std::string uniqueIdentifier;  // stable per machine
    std::string model;
    std::string name;
    std::string type;  // "Desktop"

    static const Device& Current();
};

}  // namespace engine
