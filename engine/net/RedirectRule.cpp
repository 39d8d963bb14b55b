/*
 * Reads URLs with libcurl's URL parser and holds each handle in a unique_ptr, so every return path
 * frees it. ResolveRedirect gives the absolute form that RedirectAllowed needs, so a relative
 * Location value has to go through it first.
 */
#include "engine/net/RedirectRule.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

namespace engine {
namespace {

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
using Url = std::unique_ptr<CURLU, UrlDeleter>;

Url Parse(const std::string& text) {
    Url url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return {};
    return url;
}

// libcurl allocates the string it hands out, so it is copied and then freed; lower case lets the
// caller compare with ==.
std::optional<std::string> Part(const Url& url, CURLUPart which) {
    char* part = nullptr;
    if (curl_url_get(url.get(), which, &part, 0) != CURLUE_OK || !part) return std::nullopt;
    std::string text(part);
    curl_free(part);
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

bool RedirectAllowed(const std::string& from, const std::string& to) {
    Url a = Parse(from), b = Parse(to);
    if (!a || !b) return false;
    auto hostA = Part(a, CURLUPART_HOST), hostB = Part(b, CURLUPART_HOST);
    auto schemeA = Part(a, CURLUPART_SCHEME), schemeB = Part(b, CURLUPART_SCHEME);
    if (!hostA || !hostB || !schemeA || !schemeB || *hostA != *hostB) return false;
    // Other schemes are refused even when both sides agree: ftp to ftp reaches the last line and
    // gives false.
    if (*schemeB == "https") return *schemeA == "https" || *schemeA == "http";
    return *schemeB == "http" && *schemeA == "http";
}

std::string ResolveRedirect(const std::string& base, const std::string& location) {
    Url url = Parse(base);
    // A handle that already holds a URL resolves a relative one against it: base path /a/b with
    // location c gives /a/c.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, location.c_str(), 0) != CURLUE_OK) return {};
    char* text = nullptr;
    if (curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK || !text) return {};
    std::string resolved(text);
    curl_free(text);
    return resolved;
}

}  // namespace engine
