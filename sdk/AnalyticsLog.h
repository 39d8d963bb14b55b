#pragma once
// The desktop analytics backend's store: one JSON line per event appended to
// "<data>/analytics.jsonl". Lines are written and flushed by a worker thread, so sending an
// event never waits on the disk; a line cut short by a crash loses that one event.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace engine {
class Engine;
}

namespace sdk {

class AnalyticsLog {
  public:
    explicit AnalyticsLog(engine::Engine& engine);
    ~AnalyticsLog();  // writes what is queued, then stops
    AnalyticsLog(const AnalyticsLog&) = delete;
    AnalyticsLog& operator=(const AnalyticsLog&) = delete;
    static AnalyticsLog& Get();

    // Queues one line (without its line break).
    void Append(std::string line);
    // Waits until every line queued so far is on disk (tests, and the end of a run).
    void Flush();
    const std::filesystem::path& File() const { return file_; }

  private:
    void Run();

    std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable wake_, drained_;
    std::deque<std::string> queue_;
    bool writing_ = false;
    bool stop_ = false;
    bool warned_ = false;
    std::thread thread_;
};

}  // namespace sdk
