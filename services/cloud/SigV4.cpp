/*
 * Signs a request by reducing it to one canonical text, hashing that into a string to sign, and
 * keying an HMAC with a secret narrowed to one day, region and service. Sign drives the whole
 * path: it stamps the headers, has Signature run the steps, and adds the Authorization header
 * last. ParseAuthorization goes the other way and splits such a header into its parts without
 * checking the signature. The functions keep no state between calls; the list of signed header
 * names is passed along by reference.
 */
#include "services/cloud/SigV4.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <map>
#include <sstream>

#include "services/cloud/Crypto.h"

namespace cloud {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char above 127 can be.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Leading and trailing blanks go, inner runs of blanks become one space.
std::string TrimValue(const std::string& value) {
    // A blank is only remembered, and written as one space when another character follows, so
    // trailing blanks never reach the result. While out is empty nothing is remembered, which
    // drops leading ones. "  a \t b " becomes "a b".
    std::string out;
    bool blank = false;
    for (char c : value) {
        if (c == ' ' || c == '\t') {
            blank = !out.empty();
            continue;
        }
        if (blank) out += ' ';
        blank = false;
        out += c;
    }
    return out;
}

// Sorts the parameters by name, then by value, and gives a name without '=' an empty value:
// "b=2&a=1&c" becomes "a=1&b=2&c=". Only the first '=' splits a parameter. Nothing is encoded
// here, so the query must arrive encoded.
std::string CanonicalQuery(const std::string& query) {
    std::vector<std::pair<std::string, std::string>> params;
    std::stringstream in(query);
    std::string part;
    while (std::getline(in, part, '&')) {
        if (part.empty()) continue;
        auto eq = part.find('=');
        if (eq == std::string::npos)
            params.emplace_back(part, "");
        else
            params.emplace_back(part.substr(0, eq), part.substr(eq + 1));
    }
    std::sort(params.begin(), params.end());
    std::string out;
    for (auto& [k, v] : params) {
        if (!out.empty()) out += '&';
        out += k + "=" + v;
    }
    return out;
}

std::string Join(const std::vector<std::string>& items, char separator) {
    std::string out;
    for (auto& item : items) {
        if (!out.empty()) out += separator;
        out += item;
    }
    return out;
}

}  // namespace

std::string SigV4::AmzDate(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    // The text has 16 characters and a terminating null, which fits in 20. gmtime_r gives UTC, as
    // the closing Z says.
    char buffer[20];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &tm);
    return buffer;
}

std::string SigV4::CanonicalRequest(const SignedRequest& request,
                                    std::vector<std::string>& signedHeaders) {
    // Grouping by lower-case name merges repeated headers: "X-A: 1" and "x-a: 2" give the line
    // "x-a:1,2", with values in request order.
    std::map<std::string, std::vector<std::string>> headers;
    for (auto& [name, value] : request.headers) headers[Lower(name)].push_back(TrimValue(value));
    if (signedHeaders.empty())
        for (auto& [name, values] : headers) signedHeaders.push_back(name);
    // Sorts the caller's list in place, since the header lines and the name list below must follow
    // the same order. Names passed in must already be lower case, or the lookup finds nothing and
    // signs an empty value.
    std::sort(signedHeaders.begin(), signedHeaders.end());
    std::string canonicalHeaders;
    for (auto& name : signedHeaders) {
        auto it = headers.find(name);
        canonicalHeaders += name + ":" + (it == headers.end() ? "" : Join(it->second, ',')) + "\n";
    }
    // Each header line ends in a newline, so the extra one after canonicalHeaders makes the empty
    // line that separates the headers from the list of names.
    return request.method + "\n" + (request.path.empty() ? "/" : request.path) + "\n" +
           CanonicalQuery(request.query) + "\n" + canonicalHeaders + "\n" +
           Join(signedHeaders, ';') + "\n" + Crypto::Sha256Hex(request.body);
}

std::string SigV4::StringToSign(const std::string& amzDate, const std::string& scope,
                                const std::string& canonicalRequest) {
    return "AWS4-HMAC-SHA256\n" + amzDate + "\n" + scope + "\n" +
           Crypto::Sha256Hex(canonicalRequest);
}

std::string SigV4::SigningKey(const std::string& secret, const std::string& date,
                              const std::string& region, const std::string& service) {
    // Each raw HMAC result is the key of the next step, so the order date, region, service is part
    // of the outcome. The secret itself enters only the first step.
    std::string key = Crypto::HmacSha256("AWS4" + secret, date);
    key = Crypto::HmacSha256(key, region);
    key = Crypto::HmacSha256(key, service);
    return Crypto::HmacSha256(key, "aws4_request");
}

std::string SigV4::Signature(const SignedRequest& request, const std::string& secret,
                             const std::string& amzDate, const std::string& region,
                             const std::string& service, std::vector<std::string>& signedHeaders) {
    // The day comes from amzDate itself, "20150830" out of "20150830T123600Z", so the scope, the
    // key and the timestamp cannot disagree around midnight.
    std::string date = amzDate.substr(0, 8);
    std::string scope = date + "/" + region + "/" + service + "/aws4_request";
    std::string toSign = StringToSign(amzDate, scope, CanonicalRequest(request, signedHeaders));
    return Crypto::Hex(Crypto::HmacSha256(SigningKey(secret, date, region, service), toSign));
}

void SigV4::Sign(SignedRequest& request, const AwsCredentials& credentials,
                 const std::string& region, const std::string& service, std::int64_t unixSeconds) {
    std::string amzDate = AmzDate(unixSeconds);
    auto& h = request.headers;
    // Headers of an earlier signing go first, whatever their case. Otherwise signing a request
    // again would carry two dates and sign the old Authorization too.
    std::erase_if(h, [](auto& header) {
        auto name = Lower(header.first);
        return name == "x-amz-date" || name == "authorization" || name == "x-amz-security-token";
    });
    h.emplace_back("X-Amz-Date", amzDate);
    if (!credentials.sessionToken.empty())
        h.emplace_back("X-Amz-Security-Token", credentials.sessionToken);
    // Left empty so that Signature covers each header present and fills in the names. The date and
    // session token must therefore be added before this point and Authorization after it. Changing
    // a signed header later invalidates the signature.
    std::vector<std::string> signedHeaders;
    std::string signature =
        Signature(request, credentials.secretKey, amzDate, region, service, signedHeaders);
    h.emplace_back("Authorization", "AWS4-HMAC-SHA256 Credential=" + credentials.accessKeyId + "/" +
                                        amzDate.substr(0, 8) + "/" + region + "/" + service +
                                        "/aws4_request, SignedHeaders=" + Join(signedHeaders, ';') +
                                        ", Signature=" + signature);
}

// Gives nullopt unless the scheme prefix, a credential, at least one signed header and a signature
// are all there. Unknown keys are skipped, but a piece without '=' rejects the whole header.
std::optional<SigV4Authorization> SigV4::ParseAuthorization(const std::string& header) {
    const std::string prefix = "AWS4-HMAC-SHA256 ";
    if (header.rfind(prefix, 0) != 0) return std::nullopt;
    SigV4Authorization out;
    std::stringstream in(header.substr(prefix.size()));
    std::string part;
    bool credential = false, headers = false;
    while (std::getline(in, part, ',')) {
        part = TrimValue(part);
        auto eq = part.find('=');
        if (eq == std::string::npos) return std::nullopt;
        std::string key = part.substr(0, eq), value = part.substr(eq + 1);
        if (key == "Credential") {
            std::vector<std::string> fields;
            std::stringstream c(value);
            std::string f;
            while (std::getline(c, f, '/')) fields.push_back(f);
            // The scope needs exactly five fields, such as
            // "KEYID/20150830/eu-west-1/dynamodb/aws4_request".
            if (fields.size() != 5 || fields[4] != "aws4_request") return std::nullopt;
            out.accessKeyId = fields[0];
            out.date = fields[1];
            out.region = fields[2];
            out.service = fields[3];
            credential = true;
        } else if (key == "SignedHeaders") {
            std::stringstream s(value);
            std::string name;
            while (std::getline(s, name, ';')) out.signedHeaders.push_back(name);
            headers = !out.signedHeaders.empty();
        } else if (key == "Signature") {
            out.signature = value;
        }
    }
    if (!credential || !headers || out.signature.empty()) return std::nullopt;
    return out;
}

}  // namespace cloud
