#include "engine/log/Log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::map<int, Log::Listener> listeners;
    int nextId = 1;
    bool echo = true;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Info:
            return "";
        case LogType::Warning:
            return "[warning] ";
        case LogType::Error:
            return "[error] ";
        case LogType::Exception:
            return "[exception] ";
    }
    return "";
}

}  // namespace

void Log::Info(std::string_view message) {
    Write({LogType::Info, std::string(message), {}});
}
void Log::Warning(std::string_view message) {
    Write({LogType::Warning, std::string(message), {}});
}
void Log::Error(std::string_view message) {
    Write({LogType::Error, std::string(message), {}});
}
void Log::Exception(std::string_view message, std::string_view stackTrace) {
    Write({LogType::Exception, std::string(message), std::string(stackTrace)});
}

void Log::Write(LogEntry entry) {
    std::vector<Listener> listeners;
    bool echo;
    {
        std::lock_guard lock(State().mutex);
        echo = State().echo;
        listeners.reserve(State().listeners.size());
        for (auto& [id, l] : State().listeners) listeners.push_back(l);
    }
    if (echo) {
        std::string line = fmt::format("{}{}\n", Prefix(entry.type), entry.message);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    // Called outside the lock so that a listener may log in turn.
    for (auto& l : listeners) l(entry);
}

int Log::AddListener(Listener listener) {
    std::lock_guard lock(State().mutex);
    int id = State().nextId++;
    State().listeners.emplace(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    std::lock_guard lock(State().mutex);
    State().listeners.erase(id);
}

void Log::SetEcho(bool echo) {
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}

LogCapture::LogCapture() {
    id_ = Log::AddListener([this](const LogEntry& e) {
        std::lock_guard lock(mutex_);
        entries_.push_back(e);
    });
}

LogCapture::~LogCapture() {
    Log::RemoveListener(id_);
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> lines;
    for (auto& e : entries_) lines.push_back(e.message);
    return lines;
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

int LogCapture::Count(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& e : entries_)
        if (e.message.find(fragment) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace engine
