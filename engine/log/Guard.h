#pragma once
// The exception boundary around every engine callback: an exception that escapes game code
// is reported as an exception log entry and the frame goes on.
#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Logs the exception currently being handled, with the place it was caught.
void ReportCurrentException(std::string_view where);

// The stack of the calling thread as text, one frame a line.
std::string CurrentStackTrace(int skip = 1);

template <class F>
bool Guarded(std::string_view where, F&& fn) {
    try {
        std::forward<F>(fn)();
        return true;
    } catch (...) {
        ReportCurrentException(where);
        return false;
    }
}

}  // namespace engine
