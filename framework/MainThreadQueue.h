#pragma once
// Work handed from other threads to the main thread: any thread queues an action, the start-up
// sequencer runs what is queued once a frame. Lives below the sequencer so that the services
// it starts can queue without knowing it.
#include <deque>
#include <functional>

class MainThreadQueue {
  public:
    static void Enqueue(std::function<void()> action);
    // Everything queued so far, oldest first; later actions wait for the next call.
    static std::deque<std::function<void()>> TakeAll();
};
