#pragma once
// Plain GETs of the content server's texts, and the reading of its version texts.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/HttpRequest.h"

namespace ContentTransport {

using OnText = std::function<void(const std::string& body)>;
using OnError = std::function<void()>;

// How strictly an answer counts as success. A version file keeps the old rule: only a
// transport failure or an "AccessDenied" body fails, so a 404 page reads as version 0. A table
// body also fails on status 400 or more, so that an error page never replaces a table.
enum class Kind { VersionText, Body };

// GET `path` with a time limit (a time-out counts as a network error). Exactly one of the
// callbacks runs, on the main thread in a later frame, unless the request is cancelled.
engine::HttpHandle Ie_RequstText(const std::string& path, double timeoutSeconds, Kind kind,
                                 OnText callBack, OnError errorCallBack = nullptr);

// A version text as a decimal int, blanks around it ignored; none when it is not one.
std::optional<int> ParseVersion(std::string_view text);
// The Part's reading: 0 when it does not parse; the override raises it to at least its value.
int ServerVersionOf(std::string_view text, int debugOverride);

}  // namespace ContentTransport
