#pragma once
// The engine log: one stream of plain lines that every part of the game writes to.
// Listeners see every entry (the exception handler subscribes to it); tests capture it.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

namespace engine {

enum class LogType { Info, Warning, Error, Exception };

struct LogEntry {
    LogType type = LogType::Info;
    std::string message;
    std::string stackTrace;  // filled for exceptions
};

class Log {
  public:
    using Listener = std::function<void(const LogEntry&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    // An exception that escaped a callback boundary.
    static void Exception(std::string_view message, std::string_view stackTrace);

    static void Write(LogEntry entry);

    // Listeners are called on the thread that logs; keep them cheap and thread-safe.
    static int AddListener(Listener listener);
    // Once this returns the listener is not called again and no call of it is in progress on
    // another thread, so what it uses may be freed. (It waits for those calls: a listener
    // must not wait for the thread that removes it.)
    static void RemoveListener(int id);

    // When false, entries reach listeners only (tests keep stderr quiet with this).
    static void SetEcho(bool echo);
};

// Collects every entry written while it lives; for tests.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Lines() const;  // messages only, in order
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear();

  private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    int id_ = 0;
};

}  // namespace engine
