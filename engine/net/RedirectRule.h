#pragma once
// Where a redirect may lead. A server may move a path on its own host, and from http up to
// https, but not send the client to another host (it would fetch, and trust, what a third party
// serves) nor down from https to http.
#include <string>

namespace engine {

// Whether a redirect from the absolute URL `from` to the absolute URL `to` is followed: the
// same host (letter case aside), and the same scheme or http to https.
bool RedirectAllowed(const std::string& from, const std::string& to);

// A Location header's value (absolute, or relative to `base`) as an absolute URL; empty when
// it does not parse.
std::string ResolveRedirect(const std::string& base, const std::string& location);

}  // namespace engine
