#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "engine/log/Log.h"

using namespace engine;

// Worker threads log while captures come and go on this thread. Once removed, a listener is
// never called again, nor still running, or a capture's destructor would free the mutex and
// entries that a worker is about to use.
TEST(Log, RemovedListenersAreNotCalledWhileWorkersLog) {
    Log::SetEcho(false);
    std::atomic<bool> stop{false};
    std::vector<std::thread> workers;
    for (int i = 0; i < 4; ++i)
        workers.emplace_back([&stop] {
            while (!stop.load(std::memory_order_relaxed)) Log::Info("work");
        });
    std::atomic<int> lateCalls{0};
    for (int round = 0; round < 1000; ++round) {
        LogCapture capture;
        // A listener in front that takes a while widens the gap between a worker's copy of
        // the list and its call of the next listener.
        int slow = Log::AddListener([](const LogEntry&) { std::this_thread::yield(); });
        auto gone = std::make_shared<std::atomic<bool>>(false);
        int watched = Log::AddListener([gone, &lateCalls](const LogEntry&) {
            if (gone->load()) ++lateCalls;
        });
        while (!capture.Contains("work")) {
        }
        Log::RemoveListener(watched);
        gone->store(true);
        Log::RemoveListener(slow);
    }
    stop = true;
    for (auto& w : workers) w.join();
    Log::SetEcho(true);
    EXPECT_EQ(lateCalls.load(), 0);
}

TEST(Log, AListenerMayLogAndRemoveItself) {
    Log::SetEcho(false);
    int id = 0, calls = 0;
    id = Log::AddListener([&](const LogEntry& e) {
        ++calls;
        if (e.message == "echo") Log::Info("nested");
        if (e.message == "stop") Log::RemoveListener(id);
    });
    Log::Info("echo");
    Log::Info("stop");
    Log::Info("after");
    Log::SetEcho(true);
    EXPECT_EQ(calls, 3);
}
