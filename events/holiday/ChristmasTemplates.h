#pragma once
// The event's UI templates on the home screen: the floating button with its time-left and
// progress texts, the pop-up with its progress, frame grid and buttons, and one painted frame.
#include <string>

namespace ChristmasTemplates {

inline const std::string kFloatingButton = "Prefabs/Christmas/FloatingButton";
inline const std::string kPopup = "Prefabs/Christmas/Popup";
inline const std::string kFrame = "Prefabs/Christmas/Frame";

// The frame sprite's border, in its texture's pixels (a 400 x 500 texture).
constexpr int kFrameTextureW = 400, kFrameTextureH = 500;
constexpr int kFrameBorderW = 40, kFrameBorderH = 35;

// Registers the templates with the running engine (again is harmless).
void Register();

}  // namespace ChristmasTemplates
