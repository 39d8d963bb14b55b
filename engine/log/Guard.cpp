/*
 * Turns the exception being handled into a log entry with a readable stack trace. The reporter
 * rethrows it to learn its type, so it must run inside a catch block; with no active exception the
 * bare throw terminates the program.
 */
#include "engine/log/Guard.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>

#include "engine/log/Log.h"

namespace engine {

std::string CurrentStackTrace(int skip) {
    void* frames[64];
    int n = backtrace(frames, 64);
    char** symbols = backtrace_symbols(frames, n);
    std::string text;
    for (int i = skip; i < n && symbols; ++i) {
        std::string line = symbols[i];
        // Demangle "binary(_Z...+0x1f)" where possible so the trace reads as code.
        auto open = line.find('(');
        auto plus = line.find('+', open == std::string::npos ? 0 : open);
        // A frame without a symbol name, such as "binary(+0x1f)", has nothing between the marks
        // and stays as it is.
        if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
            std::string mangled = line.substr(open + 1, plus - open - 1);
            int status = 0;
            char* demangled = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
            if (status == 0 && demangled)
                line = line.substr(0, open + 1) + demangled + line.substr(plus);
            std::free(demangled);
        }
        text += "  at " + line + "\n";
    }
    std::free(symbols);
    return text;
}

void ReportCurrentException(std::string_view where) {
    std::string message;
    try {
        throw;
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "unknown exception";
    }
    // Skips the two innermost frames, normally this function and the tracer; the trace shows the
    // catch, not the throw.
    Log::Exception(message, "in " + std::string(where) + "\n" + CurrentStackTrace(2));
}

}  // namespace engine
