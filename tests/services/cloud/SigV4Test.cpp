// The signer against the published examples of the signing documentation and its test suite
// (credentials AKIDEXAMPLE, 2015-08-30 12:36:00 UTC).
#include <gtest/gtest.h>

#include "services/cloud/Crypto.h"
#include "services/cloud/SigV4.h"

using cloud::SignedRequest;
using cloud::SigV4;

namespace {

const char* kSecret = "wJalrXUtnFEMI/K7MDENG+bPxRfiCYEXAMPLEKEY";
const std::int64_t kWhen = 1440938160;  // 20150830T123600Z

struct Vector {
    const char* name;
    SignedRequest request;
    const char* service;
    const char* authorization;
};

std::string SignedAuthorization(SignedRequest request, const char* service) {
    cloud::AwsCredentials credentials{"AKIDEXAMPLE", kSecret, "", 0};
    SigV4::Sign(request, credentials, "us-east-1", service, kWhen);
    for (auto& [name, value] : request.headers)
        if (name == "Authorization") return value;
    return "";
}

}  // namespace

TEST(SigV4, ReproducesThePublishedExampleSignatures) {
    std::vector<Vector> vectors = {
        {"get-vanilla",
         {"GET", "/", "", {{"Host", "example.amazonaws.com"}}, ""},
         "service",
         "AWS4-HMAC-SHA256 Credential=AKIDEXAMPLE/20150830/us-east-1/service/aws4_request, "
         "SignedHeaders=host;x-amz-date, "
         "Signature=5fa00fa31553b73ebf1942676e86291e8372ff2a2260956d9b8aae1d763fbf31"},
        {"post-vanilla",
         {"POST", "/", "", {{"Host", "example.amazonaws.com"}}, ""},
         "service",
         "AWS4-HMAC-SHA256 Credential=AKIDEXAMPLE/20150830/us-east-1/service/aws4_request, "
         "SignedHeaders=host;x-amz-date, "
         "Signature=5da7c1a2acd57cee7505fc6676e4e544621c30862966e37dddb68e92efbe5d6b"},
        {"get-vanilla-query-order-key-case",
         {"GET", "/", "Param2=value2&Param1=value1", {{"Host", "example.amazonaws.com"}}, ""},
         "service",
         "AWS4-HMAC-SHA256 Credential=AKIDEXAMPLE/20150830/us-east-1/service/aws4_request, "
         "SignedHeaders=host;x-amz-date, "
         "Signature=b97d918cfa904a5beff61c982a1b6f458b799221646efd99d3219ec94cdf2500"},
        {"get-header-value-trim",
         {"GET",
          "/",
          "",
          {{"Host", "example.amazonaws.com"},
           {"My-Header1", " value1"},
           {"My-Header2", " \"a   b   c\""}},
          ""},
         "service",
         "AWS4-HMAC-SHA256 Credential=AKIDEXAMPLE/20150830/us-east-1/service/aws4_request, "
         "SignedHeaders=host;my-header1;my-header2;x-amz-date, "
         "Signature=acc3ed3afb60bb290fc8d2dd0098b9911fcaa05412b367055dee359757a9c736"},
        {"iam ListUsers",
         {"GET",
          "/",
          "Action=ListUsers&Version=2010-05-08",
          {{"Host", "iam.amazonaws.com"},
           {"Content-Type", "application/x-www-form-urlencoded; charset=utf-8"}},
          ""},
         "iam",
         "AWS4-HMAC-SHA256 Credential=AKIDEXAMPLE/20150830/us-east-1/iam/aws4_request, "
         "SignedHeaders=content-type;host;x-amz-date, "
         "Signature=5d672d79c15b13162d9279b0855cfba6789a8edb4c82c400e06b5924a6f2b5d7"},
    };
    for (auto& v : vectors)
        EXPECT_EQ(SignedAuthorization(v.request, v.service), v.authorization) << v.name;
}

TEST(SigV4, DerivesThePublishedSigningKeyAndCanonicalRequest) {
    EXPECT_EQ(cloud::Crypto::Hex(SigV4::SigningKey(kSecret, "20150830", "us-east-1", "iam")),
              "c4afb1cc5771d871763a393e44b703571b55cc28424d1a5e86da6ed3c154a4b9");
    SignedRequest get{"GET",
                      "/",
                      "",
                      {{"Host", "example.amazonaws.com"}, {"X-Amz-Date", "20150830T123600Z"}},
                      ""};
    std::vector<std::string> signedHeaders;
    EXPECT_EQ(SigV4::CanonicalRequest(get, signedHeaders),
              "GET\n/\n\nhost:example.amazonaws.com\nx-amz-date:20150830T123600Z\n\n"
              "host;x-amz-date\n"
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(SigV4, SessionTokenIsSignedAndTheHeaderParsesBack) {
    SignedRequest request{"POST", "/", "", {{"Host", "127.0.0.1:9"}}, "{}"};
    SigV4::Sign(request, {"AK", "SECRET", "TOKEN", 0}, "eu-west-1", "dynamodb", kWhen);
    std::string authorization;
    bool token = false;
    for (auto& [name, value] : request.headers) {
        if (name == "Authorization") authorization = value;
        if (name == "X-Amz-Security-Token") token = value == "TOKEN";
    }
    EXPECT_TRUE(token);
    auto parsed = SigV4::ParseAuthorization(authorization);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->accessKeyId, "AK");
    EXPECT_EQ(parsed->region, "eu-west-1");
    EXPECT_EQ(parsed->service, "dynamodb");
    EXPECT_EQ(parsed->signedHeaders,
              (std::vector<std::string>{"host", "x-amz-date", "x-amz-security-token"}));
    EXPECT_FALSE(SigV4::ParseAuthorization("AWS4-HMAC-SHA256 Signature=abc"));
    EXPECT_FALSE(SigV4::ParseAuthorization("Basic abc"));
}

TEST(SigV4, Base64RoundTripsAndRejectsBadText) {
    for (std::string bytes : {std::string(), std::string("a"), std::string("ab"),
                              std::string("abc"), std::string("\0\xff\x10", 3)}) {
        auto back = cloud::Crypto::Base64Decode(cloud::Crypto::Base64Encode(bytes));
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, bytes);
    }
    EXPECT_EQ(cloud::Crypto::Base64Encode("ab"), "YWI=");
    EXPECT_FALSE(cloud::Crypto::Base64Decode("abc"));
    EXPECT_FALSE(cloud::Crypto::Base64Decode("a*b="));
}
