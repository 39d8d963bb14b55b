#pragma once
// A static content host on loopback for the client's tests: it serves the files of
// tests/content/server (or texts put in by a test), records every path asked for, and can be
// told to answer a path with a 404, an "AccessDenied" page, late, by dropping the connection
// half-way, or with a redirect to the same path on another host (127.0.0.2).
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/Harness.h"

class ContentServer {
  public:
    enum class Mode { Serve, NotFound, Denied, Slow, Drop, Hold, Away };

    ContentServer() {
        namespace fs = std::filesystem;
        fs::path root = engine::test::SourceDir() / "tests/content/server";
        for (auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            files_["/" + fs::relative(entry.path(), root).generic_string()] =
                std::string((std::istreambuf_iterator<char>(in)), {});
        }
        server_.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            Answer(req.path, res);
        });
        // Late answers hold their threads; enough of them that the others still get through.
        server_.new_task_queue = [] { return new httplib::ThreadPool(64); };
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    ~ContentServer() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }

    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    void Put(const std::string& path, std::string body) {
        std::lock_guard lock(mutex_);
        files_[path] = std::move(body);
    }
    void SetMode(const std::string& path, Mode mode) {
        std::lock_guard lock(mutex_);
        modes_[path] = mode;
    }
    // Lets held answers go.
    void Release() { released_ = true; }
    std::vector<std::string> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    bool WasAsked(const std::string& path) const {
        std::lock_guard lock(mutex_);
        for (auto& r : requests_)
            if (r == path) return true;
        return false;
    }
    void ClearRequests() {
        std::lock_guard lock(mutex_);
        requests_.clear();
    }

  private:
    void Answer(const std::string& path, httplib::Response& res) {
        Mode mode = Mode::Serve;
        std::string body;
        bool found = false;
        {
            std::lock_guard lock(mutex_);
            requests_.push_back(path);
            if (auto it = modes_.find(path); it != modes_.end()) mode = it->second;
            if (auto it = files_.find(path); it != files_.end()) {
                body = it->second;
                found = true;
            }
        }
        // Server-side waits only: the game under test never sleeps.
        if (mode == Mode::Slow)
            for (int i = 0; i < 250 && !stopping_; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (mode == Mode::Hold)
            while (!released_ && !stopping_)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (mode == Mode::Away) {
            res.set_redirect("http://127.0.0.2:" + std::to_string(port_) + path);
            return;
        }
        if (mode == Mode::NotFound || (!found && mode != Mode::Denied && mode != Mode::Drop)) {
            res.status = 404;
            res.set_content("<html><body>404 Not Found</body></html>", "text/html");
            return;
        }
        if (mode == Mode::Denied) {
            res.status = 200;
            res.set_content(
                "<Error><Code>AccessDenied</Code><Message>Access Denied</Message></Error>",
                "application/xml");
            return;
        }
        if (mode == Mode::Drop) {
            // Promises more than it sends, then hangs up.
            res.set_content_provider(4096, "text/plain",
                                     [](size_t, size_t, httplib::DataSink& sink) {
                                         sink.write("{\"List", 6);
                                         return false;
                                     });
            return;
        }
        res.set_content(body, "text/plain");
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> stopping_{false}, released_{false};
    mutable std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::map<std::string, Mode> modes_;
    std::vector<std::string> requests_;
};
