/*
 * Fetches texts through the engine's HttpClient and reads version numbers out of them. A request
 * returns its handle at once; the response is judged later, in the closure passed to Send, which
 * then picks the success or the error callback. Both callbacks may be empty.
 */
#include "content/ContentTransport.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "framework/TKLog.h"

namespace ContentTransport {

engine::HttpHandle Ie_RequstText(const std::string& path, double timeoutSeconds, Kind kind,
                                 OnText callBack, OnError errorCallBack) {
    engine::HttpRequest request;
    request.url = path;
    request.timeoutSeconds = timeoutSeconds;
    // The closure runs after this function has returned, so it owns its copy of the path and both
    // callbacks.
    auto done = [path, kind, callBack = std::move(callBack),
                 errorCallBack = std::move(errorCallBack)](const engine::HttpResponse& r) {
        const bool httpError = r.result == engine::HttpResult::HttpError;
        const bool networkError = !r.ok() && !httpError;
        const bool denied = r.body.find("AccessDenied") != std::string::npos;
        // A 404 page without the denied text reaches callBack for VersionText but counts as a
        // failure for Body. A denied body fails for both, even with a success status.
        const bool failed = networkError || denied || (kind == Kind::Body && httpError);
        if (failed) {
            // A denied body can arrive without a transport error, and then this word is all there
            // is to log.
            std::string error = r.error.empty() ? std::string("AccessDenied") : r.error;
            TKLog::Logger("Ie_RequstText " + path + " error:" + error +
                          " isHttpError:" + (httpError ? "True" : "False") +
                          " isNetworkError:" + (networkError ? "True" : "False"));
            if (errorCallBack) errorCallBack();
            return;
        }
        if (callBack) callBack(r.body);
    };
    return engine::Engine::Get().Service<engine::HttpClient>().Send(std::move(request),
                                                                    std::move(done));
}

std::optional<int> ParseVersion(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars does not accept a plus sign, so it is taken off here.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: " +12\n" gives 12, while "12a", an empty text and a number
    // too large for int give none.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int ServerVersionOf(std::string_view text, int debugOverride) {
    int v = ParseVersion(text).value_or(0);
    // With an override of 10, version 7 becomes 10 and 12 stays 12. An override of 0 or less
    // changes nothing.
    return debugOverride > 0 && v < debugOverride ? debugOverride : v;
}

}  // namespace ContentTransport
