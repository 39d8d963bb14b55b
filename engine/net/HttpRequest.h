#pragma once
// One HTTP exchange as the game asks for it and as it ends. A request either keeps the body in
// memory or, with `toFile`, writes it to that file atomically once the whole body arrived with
// a 2xx status; an earlier file stays as it was on any failure.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string url;
    std::string method = "GET";  // GET or POST
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;            // sent with POST
    double timeoutSeconds = 30;  // the whole exchange, connecting included (ClampTimeLimit)
    size_t maxBodyBytes = 64u << 20;
    std::optional<std::filesystem::path> toFile;
};

// How an exchange ended. A server's answer that is not 2xx is an HttpError with its status;
// failures before any answer (no connection, bad address, TLS) are NetworkError with status 0.
enum class HttpResult { Ok, HttpError, NetworkError, Timeout, TooLarge, FileError };

struct HttpResponse {
    HttpResult result = HttpResult::NetworkError;
    long status = 0;
    std::string error;  // what went wrong, for a log line; empty when Ok
    std::string body;   // empty when written to a file
    std::vector<std::pair<std::string, std::string>> headers;  // names in lower case
    bool ok() const { return result == HttpResult::Ok; }
    // The first header of that name (lower case), if any.
    std::optional<std::string> Header(const std::string& name) const;
};

const char* ToString(HttpResult result);

using HttpHandle = std::uint64_t;

}  // namespace engine
