#include "sdk/AnalyticsLog.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace sdk {

AnalyticsLog::AnalyticsLog(engine::Engine& engine)
    : file_(engine.GetPaths().data / "analytics.jsonl"), thread_([this] { Run(); }) {}

AnalyticsLog::~AnalyticsLog() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

AnalyticsLog& AnalyticsLog::Get() {
    return engine::Engine::Get().Service<AnalyticsLog>();
}

void AnalyticsLog::Append(std::string line) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(line));
    }
    wake_.notify_one();
}

void AnalyticsLog::Flush() {
    std::unique_lock lock(mutex_);
    drained_.wait(lock, [this] { return queue_.empty() && !writing_; });
}

void AnalyticsLog::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) {
            if (stop_) return;
            continue;
        }
        std::deque<std::string> batch;
        batch.swap(queue_);
        writing_ = true;
        lock.unlock();
        bool ok = false;
        if (std::FILE* out = std::fopen(file_.c_str(), "ab")) {
            ok = true;
            for (auto& line : batch) {
                line.push_back('\n');
                ok = std::fwrite(line.data(), 1, line.size(), out) == line.size() && ok;
            }
            ok = std::fflush(out) == 0 && ok;
            ok = std::fclose(out) == 0 && ok;
        }
        lock.lock();
        writing_ = false;
        if (!ok && !warned_) {
            // Once: a full disk would otherwise log every event.
            warned_ = true;
            engine::Log::Warning("analytics: cannot append to " + file_.string());
        }
        drained_.notify_all();
    }
}

}  // namespace sdk
