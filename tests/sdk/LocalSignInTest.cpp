/*
 * Tests the local sign-in, whose answers arrive on the SDK's own thread, either scripted or given
 * through Confirm. Configure writes a config file and hands the loaded settings to the singleton;
 * a test then calls Login or LoginSilent with the callback from Taker and reads the result through
 * Answered. The mutex guards what that callback stores, and Answered waits for the SDK's thread
 * before it looks. The last test covers the store review request, which runs on stepped frames
 * instead.
 */
#include "sdk/LocalSignIn.h"

#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <thread>

#include "engine/log/Log.h"
#include "engine/storage/Config.h"
#include "engine/storage/Files.h"
#include "engine/testing/Harness.h"
#include "sdk/StoreReview.h"

namespace {

using Status = sdk::LocalSignInResult::Status;

struct LocalSignInTest : ::testing::Test {
    LocalSignInTest() : h(0.25) {
        engine::Log::SetEcho(false);
        Configure(R"({"LocalSignInSecret":"s3cret","LocalSignInAccount":"alice"})");
    }
    // The current config is global, so an empty one is put back for whatever test runs next.
    ~LocalSignInTest() override { engine::Config::SetCurrent(engine::Config{}); }
    // Goes through a real file so that loading is exercised too. The sign-in is configured last,
    // from the config just made current.
    void Configure(const std::string& json) {
        auto file = h.dataDir() / "config.json";
        EXPECT_TRUE(engine::WriteFileAtomic(file, json));
        engine::Config::SetCurrent(engine::Config::Load(file));
        signIn.Configure(engine::Config::Current());
    }
    // The answer, once it came (from the SDK's thread).
    std::optional<sdk::LocalSignInResult> Answered() {
        // Wait before locking: the callback needs the same mutex, so waiting with it held could
        // block both threads. An empty optional means no answer has come.
        signIn.WaitIdle();
        std::lock_guard lock(mutex);
        return answer;
    }
    // The returned callback captures this, so it must not be called after the fixture is gone.
    sdk::LocalSignIn::Done Taker() {
        return [this](const sdk::LocalSignInResult& r) {
            std::lock_guard lock(mutex);
            answer = r;
            fromOtherThread = std::this_thread::get_id() != mainThread;
        };
    }

    engine::test::Harness h;
    sdk::LocalSignIn& signIn = sdk::LocalSignIn::Get();
    std::mutex mutex;
    std::optional<sdk::LocalSignInResult> answer;
    bool fromOtherThread = false;
    // Taken while the fixture is built, which happens on the test's thread; Taker compares against
    // it.
    std::thread::id mainThread = std::this_thread::get_id();
};

}  // namespace

TEST_F(LocalSignInTest, ScriptedAnswersComeFromTheSdksThreadAfterTheirDelay) {
    struct Case {
        sdk::LocalSignIn::Answer script;
        Status status;
    };
    for (const Case& c : {Case{sdk::LocalSignIn::Answer::Accept, Status::Ok},
                          Case{sdk::LocalSignIn::Answer::Cancel, Status::Cancelled},
                          Case{sdk::LocalSignIn::Answer::Fail, Status::Failed}}) {
        // Without this, the answer of the previous case would pass for an early one.
        answer.reset();
        signIn.answer = c.script;
        signIn.answerSeconds = 1;
        signIn.Login("Sign in as {0}?", "Yes", "No", Taker());
        // A frame is 0.25 s: three frames make 0.75 s, short of the 1 s delay, and two more make
        // 1.25 s.
        h.Step(3);
        EXPECT_FALSE(Answered());
        h.Step(2);
        auto got = Answered();
        ASSERT_TRUE(got);
        EXPECT_EQ(got->status, c.status);
        EXPECT_TRUE(fromOtherThread);
        // The id is "local-" plus the configured account; a cancelled or failed sign-in carries
        // none.
        EXPECT_EQ(got->id, c.status == Status::Ok ? "local-alice" : "");
    }
    EXPECT_FALSE(signIn.PromptOpen());
}

TEST_F(LocalSignInTest, TheTokenIsTheIdWithItsMacUnderTheSecret) {
    signIn.answer = sdk::LocalSignIn::Answer::Accept;
    signIn.Login("", "", "", Taker());
    // No frame is stepped and no delay is set, so waiting for the SDK's thread must be enough to
    // get the answer.
    auto got = Answered();
    ASSERT_TRUE(got && got->ok());
    EXPECT_EQ(got->token, sdk::LocalSignIn::TokenFor("local-alice", "s3cret"));
    // rfind with position 0 matches at the start only, so this tests the prefix. The whole token
    // is 12 characters of prefix plus 64 of MAC, 76 in all.
    EXPECT_EQ(got->token.rfind("local-alice:", 0), 0u);
    EXPECT_EQ(got->token.size(), std::string("local-alice:").size() + 64);
    // The same id under another secret must give another token, or the secret would not count.
    EXPECT_NE(got->token, sdk::LocalSignIn::TokenFor("local-alice", "other"));
}

TEST_F(LocalSignInTest, SilentSignInRenewsOnlyTheSameAccountUnlessExpired) {
    struct Case {
        std::string id;
        bool expired;
        Status status;
    };
    for (const Case& c :
         {Case{"local-alice", false, Status::Ok}, Case{"local-bob", false, Status::Expired},
          Case{"local-alice", true, Status::Expired}}) {
        answer.reset();
        signIn.expired = c.expired;
        signIn.LoginSilent(c.id, Taker());
        auto got = Answered();
        ASSERT_TRUE(got);
        EXPECT_EQ(got->status, c.status) << c.id;
    }
    answer.reset();
    // expired is still true from the last case, but silence comes first: after ten frames not even
    // an Expired answer arrives.
    signIn.silence = true;
    signIn.LoginSilent("local-alice", Taker());
    h.Step(10);
    EXPECT_FALSE(Answered());
}

TEST_F(LocalSignInTest, WithoutASecretOrWithABadAccountSignInIsUnavailable) {
    // Opened before Configure runs, so the message is caught whichever of the calls below writes
    // it.
    engine::LogCapture log;
    for (const char* config : {R"({"LocalSignInAccount":"alice"})",
                               R"({"LocalSignInSecret":"s","LocalSignInAccount":"../x"})"}) {
        SCOPED_TRACE(config);
        answer.reset();
        Configure(config);
        EXPECT_FALSE(signIn.Available());
        // Even a scripted Accept must not get past the missing secret or the malformed account.
        signIn.answer = sdk::LocalSignIn::Answer::Accept;
        signIn.Login("", "", "", Taker());
        auto got = Answered();
        ASSERT_TRUE(got);
        EXPECT_EQ(got->status, Status::Unavailable);
        EXPECT_TRUE(got->token.empty());
    }
    EXPECT_TRUE(log.Contains("sign-in is unavailable"));
}

TEST_F(LocalSignInTest, ASecondPromptDropsTheFirst) {
    // No answer is scripted, so the prompt stays open until something ends it.
    signIn.Login("Sign in as {0}?", "Yes", "No", Taker());
    ASSERT_TRUE(signIn.PromptOpen());
    std::optional<sdk::LocalSignInResult> second;
    std::mutex secondMutex;
    // The new prompt ends the first one, whose callback gets Cancelled. This callback has a
    // variable and a mutex of its own, to tell the two answers apart.
    signIn.Login("Sign in as {0}?", "Yes", "No", [&](const sdk::LocalSignInResult& r) {
        std::lock_guard lock(secondMutex);
        second = r;
    });
    auto first = Answered();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, Status::Cancelled);
    // Only the second prompt is left to take this answer.
    signIn.Confirm(true);
    signIn.WaitIdle();
    std::lock_guard lock(secondMutex);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->ok());
    EXPECT_FALSE(signIn.PromptOpen());
}

TEST_F(LocalSignInTest, AReviewRequestIsLoggedAndReportedDone) {
    engine::LogCapture log;
    bool done = false;
    sdk::StoreReview::Get().RequestReview([&] { done = true; });
    // The callback does not run inside RequestReview; it comes while the next two frames are
    // stepped.
    EXPECT_FALSE(done);
    h.Step(2);
    EXPECT_TRUE(done);
    EXPECT_TRUE(log.Contains("store review: review requested"));
}
