#pragma once
// The desktop stand-in of the phone's share sheet: the file is handed to the desktop's opener
// (xdg-open, found on PATH), started directly without a shell so that no character of the
// path is read as a command.
#include <string>

namespace sdk {

// Starts xdg-open with `arg` (a path or an address) as its only argument, reaping it on the
// side; false, logged, when it could not be started.
bool OpenWithDesktop(const std::string& arg);

class ShareSheet {
  public:
    // False, logged, when the opener could not be started. The subject and text have no
    // place on the desktop and are only logged.
    static bool ShareFile(const std::string& path, const std::string& subject,
                          const std::string& text);
};

}  // namespace sdk
