/*
 * Keeps the main thread's id in an atomic that other threads may read while it is set.
 */
#include "engine/log/MainThread.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace engine {
namespace {
std::atomic<std::thread::id> gMainThread{};
}

void SetMainThread() {
    gMainThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
}

bool IsMainThread() {
    std::thread::id main = gMainThread.load(std::memory_order_relaxed);
    // A default id matches no running thread, so it can stand for "not set yet".
    return main == std::thread::id{} || main == std::this_thread::get_id();
}

void MainThreadViolation(const char* what) {
    // Straight to stderr: the log's listeners are main-thread code themselves.
    std::fprintf(stderr, "[error] %s used off the main thread\n", what);
    std::abort();
}

}  // namespace engine
