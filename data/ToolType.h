#pragma once
// The painting tools. The values are stored and sent to analytics: keep them.
#include <string>

enum class ToolType { None = 0, Hint = 1, Bucket = 10, Dropper = 20, Brush = 30 };

inline std::string ToolTypeName(ToolType tool) {
    switch (tool) {
        case ToolType::None:
            return "None";
        case ToolType::Hint:
            return "Hint";
        case ToolType::Bucket:
            return "Bucket";
        case ToolType::Dropper:
            return "Dropper";
        case ToolType::Brush:
            return "Brush";
    }
    return std::to_string(static_cast<int>(tool));
}
