#pragma once
// The engine's HTTP client (a per-engine service) on libcurl's multi interface. Transfers make
// progress once a frame, on the main thread, from the frame loop's input stage (nothing blocks
// waiting for the network), so every completion callback runs on the main thread, inside the
// exception boundary. Callbacks hold no object alive: a callback that touches game objects
// checks them through a Ref first.
#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/net/HttpRequest.h"

namespace engine {

class Engine;

class HttpClient {
  public:
    using Done = std::function<void(const HttpResponse&)>;

    explicit HttpClient(Engine& engine);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    static HttpClient& Get();

    // Starts a transfer; `done` is called once, in a later frame, unless it is cancelled. A
    // request that cannot start (bad method, no URL) completes in the next frame with a
    // NetworkError, as does one whose redirect RedirectAllowed refuses.
    HttpHandle Send(HttpRequest request, Done done);
    HttpHandle Get(const std::string& url, Done done);
    // Stops a transfer; its callback is never called. False when it has already ended.
    bool Cancel(HttpHandle handle);
    size_t pending() const { return transfers_.size(); }

    // One step of every transfer and the callbacks of those that ended (the frame hook).
    void Poll();
    // Waits up to `milliseconds` for network activity on any transfer, for tools and tests
    // that have nothing else to do.
    void WaitForActivity(int milliseconds);

    struct Transfer;  // one exchange in flight (opaque)

  private:
    void Finish(Transfer& transfer, int curlCode);

    Engine& engine_;
    void* multi_ = nullptr;
    int hook_ = 0;
    HttpHandle next_ = 1;
    std::unordered_map<HttpHandle, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
