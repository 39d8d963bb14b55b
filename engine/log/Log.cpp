#include "engine/log/Log.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <memory>

namespace engine {
namespace {

struct Slot {
    Log::Listener fn;
    int calls = 0;         // calls in progress, under the state's mutex
    bool removed = false;  // under the state's mutex
};

struct LogState {
    std::mutex mutex;
    std::condition_variable callEnded;
    std::map<int, std::shared_ptr<Slot>> listeners;
    int nextId = 1;
    bool echo = true;
};

LogState& State() {
    static LogState state;
    return state;
}

// The listeners this thread is inside, so that one may remove itself (or one that logged
// to it) without waiting for its own call.
thread_local std::vector<const Slot*> tCalling;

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
    auto& state = State();
    std::vector<std::shared_ptr<Slot>> listeners;
    bool echo;
    {
        std::lock_guard lock(state.mutex);
        echo = state.echo;
        listeners.reserve(state.listeners.size());
        for (auto& [id, slot] : state.listeners) listeners.push_back(slot);
    }
    if (echo) {
        std::string line = fmt::format("{}{}\n", Prefix(entry.type), entry.message);
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    // Called outside the lock so that a listener may log in turn. A listener removed since
    // the copy is skipped, and removal waits for calls already in progress.
    for (auto& slot : listeners) {
        {
            std::lock_guard lock(state.mutex);
            if (slot->removed) continue;
            tCalling.push_back(slot.get());  // first: if it throws, nothing is counted yet
            ++slot->calls;
        }
        struct EndCall {
            LogState& state;
            Slot& slot;
            ~EndCall() {
                tCalling.pop_back();
                std::lock_guard lock(state.mutex);
                if (--slot.calls == 0) state.callEnded.notify_all();
            }
        } end{state, *slot};
        slot->fn(entry);
    }
}

int Log::AddListener(Listener listener) {
    auto& state = State();
    auto slot = std::make_shared<Slot>();
    slot->fn = std::move(listener);
    std::lock_guard lock(state.mutex);
    int id = state.nextId++;
    state.listeners.emplace(id, std::move(slot));
    return id;
}

void Log::RemoveListener(int id) {
    auto& state = State();
    std::unique_lock lock(state.mutex);
    auto it = state.listeners.find(id);
    if (it == state.listeners.end()) return;
    std::shared_ptr<Slot> slot = std::move(it->second);
    state.listeners.erase(it);
    slot->removed = true;
    // Calls on other threads finish first, so that what the listener uses may go once this
    // returns; this thread's own calls (a listener removing itself) cannot be waited for.
    auto own = static_cast<int>(std::count(tCalling.begin(), tCalling.end(), slot.get()));
    state.callEnded.wait(lock, [&] { return slot->calls == own; });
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
