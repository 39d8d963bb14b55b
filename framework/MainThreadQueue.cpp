#include "framework/MainThreadQueue.h"

#include <mutex>

namespace {

// Exists from its first use, before any sequencer, so actions queued early run once one does.
struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> actions;
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

void MainThreadQueue::Enqueue(std::function<void()> action) {
    auto& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.actions.push_back(std::move(action));
}

std::deque<std::function<void()>> MainThreadQueue::TakeAll() {
    std::deque<std::function<void()>> actions;
    auto& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    actions.swap(queue.actions);
    return actions;
}
