/*
 * Runs HTTP exchanges on one libcurl multi handle that the frame loop drives without blocking.
 * Send stores a Transfer in the map and attaches its easy handle; Poll then lets libcurl move
 * data, which calls OnHeader and OnBody to fill the response, and Finish turns the outcome into a
 * result. Callbacks come last, after the transfer has left the map. Requests that fail inside Send
 * take the same way out, so a callback never runs before Send returns.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/log/Guard.h"
#include "engine/log/Log.h"
#include "engine/log/LogExcerpt.h"
#include "engine/net/RedirectRule.h"
#include "engine/net/TimeLimit.h"
#include "engine/storage/Files.h"

namespace engine {

const char* ToString(HttpResult r) {
    switch (r) {
        case HttpResult::Ok:
            return "ok";
        case HttpResult::HttpError:
            return "http error";
        case HttpResult::NetworkError:
            return "network error";
        case HttpResult::Timeout:
            return "timed out";
        case HttpResult::TooLarge:
            return "too large";
        case HttpResult::FileError:
            return "file error";
    }
    return "?";
}

// The comparison is exact and OnHeader stores names in lower case, so asking for "Content-Type"
// finds nothing.
std::optional<std::string> HttpResponse::Header(const std::string& name) const {
    for (auto& [k, v] : headers)
        if (k == name) return v;
    return std::nullopt;
}

// The state of one exchange. libcurl keeps raw pointers to it and to its error buffer, so it stays
// at one heap address until the easy handle is gone. `started` is true just while that handle is
// attached to the multi handle.
struct HttpClient::Transfer {
    HttpHandle handle = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    HttpRequest request;
    HttpResponse response;
    Done done;
    bool tooLarge = false;
    bool started = false;
    std::string url;      // where the answer now being read comes from
    long hopStatus = 0;   // that answer's status
    std::string refused;  // a redirect that was not followed, quoted as logged
    char error[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        // The easy handle goes first because it still refers to the header list.
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Collects the body up to the limit, inclusive: with a limit of 10 and 8 bytes held, 2 more are
// accepted and 3 stop the transfer. libcurl reports that stop as a plain write error, so
// `tooLarge` records the real reason for Finish.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpClient::Transfer*>(user);
    size_t n = size * count;
    if (t->response.body.size() + n > t->request.maxBodyBytes) {
        t->tooLarge = true;
        return 0;  // stops the transfer
    }
    t->response.body.append(data, n);
    return n;
}

// Receives one header line per call. Each status line starts the list afresh, so after redirects
// only the last answer's headers remain. For "HTTP/1.1 302 Found" the number after the first space
// gives a hop status of 302.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpClient::Transfer*>(user);
    size_t n = size * count;
    std::string line(data, n);
    if (line.rfind("HTTP/", 0) == 0) {  // a new (redirected) answer
        t->response.headers.clear();
        auto space = line.find(' ');
        t->hopStatus = space == std::string::npos ? 0 : std::atol(line.c_str() + space + 1);
        return n;
    }
    auto colon = line.find(':');
    // Lines without a colon, such as the blank one that ends the headers, are accepted and
    // ignored.
    if (colon == std::string::npos) return n;
    std::string name = line.substr(0, colon), value = line.substr(colon + 1);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto trim = [](std::string& s) {
        s.erase(0, s.find_first_not_of(" \t"));
        // For a blank value the search yields npos, and npos + 1 wraps to 0, which leaves an empty
        // string.
        s.erase(s.find_last_not_of(" \t\r\n") + 1);
    };
    trim(value);
    // 304 is in the 3xx range but means "not modified", so it is no redirect.
    if (name == "location" && t->hopStatus >= 300 && t->hopStatus < 400 && t->hopStatus != 304) {
        // Checked before the library follows it; a refusal ends the transfer here.
        std::string target = ResolveRedirect(t->url, value);
        if (target.empty() || !RedirectAllowed(t->url, target)) {
            // The quotes keep this string non-empty, which is how Finish recognises a refusal.
            t->refused = "\"" + LogExcerpt(target.empty() ? value : target) + "\"";
            return 0;
        }
        // The next hop is resolved and checked against this address, not against the first one.
        t->url = std::move(target);
    }
    t->response.headers.emplace_back(std::move(name), std::move(value));
    return n;
}

}  // namespace

HttpClient::HttpClient(Engine& engine) : engine_(engine) {
    GlobalInit();
    multi_ = curl_multi_init();
    hook_ = engine_.AddFrameHook(FrameStage::Input, [this] { Poll(); });
}

// Handles are detached, then freed with their transfers, and only then is the multi handle cleaned
// up. Callbacks of unfinished transfers are dropped without a call.
HttpClient::~HttpClient() {
    engine_.RemoveFrameHook(hook_);
    for (auto& [handle, t] : transfers_)
        if (t->started) curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
    transfers_.clear();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpClient& HttpClient::Get() {
    return Engine::Get().Service<HttpClient>();
}

HttpHandle HttpClient::Get(const std::string& url, Done done) {
    HttpRequest r;
    r.url = url;
    return Send(std::move(r), std::move(done));
}

HttpHandle HttpClient::Send(HttpRequest request, Done done) {
    auto t = std::make_unique<Transfer>();
    t->handle = next_++;
    t->request = std::move(request);
    t->request.timeoutSeconds = ClampTimeLimit(t->request.timeoutSeconds);
    t->url = t->request.url;
    t->done = std::move(done);
    Transfer& x = *t;
    HttpHandle handle = x.handle;
    // Stored before anything can fail, so that an early return below still leaves a transfer for
    // Poll to complete, with the response's default NetworkError and status 0.
    transfers_[handle] = std::move(t);
    const HttpRequest& r = x.request;
    if (r.url.empty() || (r.method != "GET" && r.method != "POST")) {
        x.response.error = r.url.empty() ? "no URL" : "method " + r.method + " is not supported";
        return handle;  // completes at the next poll
    }
    x.easy = curl_easy_init();
    if (!x.easy) {
        x.response.error = "the HTTP library could not start a transfer";
        return handle;
    }
    CURL* e = x.easy;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, &x);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, x.error);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Only the web: a redirect must not reach a local file or another protocol.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutSeconds * 1000));
    // This stops a body whose declared size is too large before it is read; OnBody catches those
    // that declare none.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &x);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &x);
    for (auto& [name, value] : r.headers)
        x.headers = curl_slist_append(x.headers, (name + ": " + value).c_str());
    if (r.method == "POST") {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // The size must be set before the copy: without it libcurl would measure the body as a C
        // string and cut it at the first zero byte.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, r.body.c_str());
        // No "Expect: 100-continue" wait on larger bodies.
        x.headers = curl_slist_append(x.headers, "Expect:");
    }
    if (x.headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, x.headers);
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
        x.response.error = "the HTTP library refused the transfer";
        return handle;
    }
    x.started = true;
    return handle;
}

// Also works from a callback on a transfer that ended in the same poll but has not been reported
// yet. That one is already detached, hence the `started` test. A callback cancelling its own
// handle gets false.
bool HttpClient::Cancel(HttpHandle handle) {
    auto it = transfers_.find(handle);
    if (it == transfers_.end()) return false;
    if (it->second->started)
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
    transfers_.erase(it);
    return true;
}

// Sorts the outcome into a result. A refused redirect is tested first because libcurl sees only a
// callback that stopped the transfer, and `tooLarge` is tested before the general failure for the
// same reason.
void HttpClient::Finish(Transfer& t, int code) {
    HttpResponse& r = t.response;
    if (t.easy) curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    auto curlCode = static_cast<CURLcode>(code);
    if (!t.refused.empty()) {
        r.result = HttpResult::NetworkError;
        r.error = "a redirect to " + t.refused +
                  " is not followed: redirects stay on the host, and https stays https";
        // Clears the redirect's own 3xx status, so that this looks like any other failure without
        // a final answer.
        r.status = 0;
    } else if (curlCode == CURLE_OK) {
        if (r.status >= 200 && r.status < 300) {
            r.result = HttpResult::Ok;
            if (t.request.toFile) {
                if (WriteFileAtomic(*t.request.toFile, r.body)) {
                    r.body.clear();
                } else {
                    r.result = HttpResult::FileError;
                    r.error = "cannot write " + t.request.toFile->string();
                }
            }
        } else {
            r.result = HttpResult::HttpError;
            r.error = "HTTP status " + std::to_string(r.status);
        }
    } else if (curlCode == CURLE_OPERATION_TIMEDOUT) {
        r.result = HttpResult::Timeout;
        r.error = fmt::format("no answer within {:g} s", t.request.timeoutSeconds);
    } else if (t.tooLarge || curlCode == CURLE_FILESIZE_EXCEEDED) {
        r.result = HttpResult::TooLarge;
        r.error = "the body is larger than " + std::to_string(t.request.maxBodyBytes) + " bytes";
        r.body.clear();
    } else {
        r.result = HttpResult::NetworkError;
        r.error = t.error[0] ? t.error : curl_easy_strerror(curlCode);
        r.status = 0;
    }
    // A failed download to a file hands over no body, while a failed request kept in memory may
    // still carry the server's error page.
    if (r.result != HttpResult::Ok && t.request.toFile) r.body.clear();
}

void HttpClient::Poll() {
    // Requests that never started end now.
    std::vector<HttpHandle> ended;
    for (auto& [handle, t] : transfers_)
        if (!t->started) ended.push_back(handle);
    if (!transfers_.empty()) {
        int running = 0;
        curl_multi_perform(static_cast<CURLM*>(multi_), &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            if (!t) continue;
            // The result is read before the handle is removed, since removal invalidates the
            // message.
            Finish(*t, msg->data.result);
            curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
            t->started = false;
            ended.push_back(t->handle);
        }
    }
    // Callbacks run in a separate pass over copied handles, because they may call Send or Cancel
    // and so change the map.
    for (HttpHandle h : ended) {
        auto it = transfers_.find(h);
        if (it == transfers_.end()) continue;  // cancelled by an earlier callback
        // Taken out of the map first, so that during its callback the transfer no longer counts as
        // pending and cannot be cancelled.
        std::unique_ptr<Transfer> t = std::move(it->second);
        transfers_.erase(it);
        if (!t->easy && t->response.error.empty()) t->response.error = "not started";
        if (t->done) Guarded("HTTP callback", [&] { t->done(t->response); });
    }
}

// This only waits and reports nothing; a waiting loop must still call Poll to move data and run
// callbacks.
void HttpClient::WaitForActivity(int milliseconds) {
    if (transfers_.empty()) return;
    int fds = 0;
    curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, milliseconds, &fds);
}

}  // namespace engine
