#pragma once
// The desktop stand-in of the social sign-in SDK: the player confirms an in-game prompt
// "Sign in as <account>?" and gets an id ("local-" + the account) and a token (the id, ':' and
// the lower-case hex HMAC-SHA256 of the id under the deployment's secret), which the identity
// service checks with the same secret. The account comes from the config key
// "LocalSignInAccount", else the operating system's user; the secret from "LocalSignInSecret".
// Without a secret, or with an account that is no valid id, sign-in is unavailable.
//
// Answers come on the SDK's own worker thread, as on a phone; callers hand them to the main
// thread. Tests script the answers.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Config;
class Engine;
class GameObject;
}  // namespace engine

namespace sdk {

class SignInOverlay;

struct LocalSignInResult {
    enum class Status { Ok, Cancelled, Failed, Expired, Unavailable };
    Status status = Status::Failed;
    std::string id;     // "local-" + the account
    std::string token;  // id + ':' + HMAC; never logged
    bool ok() const { return status == Status::Ok; }
};

class LocalSignIn {
  public:
    using Done = std::function<void(const LocalSignInResult&)>;
    enum class Answer { Ask, Accept, Cancel, Fail };

    explicit LocalSignIn(engine::Engine& engine);
    ~LocalSignIn();
    static LocalSignIn& Get();

    // --- Script (tests). `Ask` shows the prompt; the others answer without it.
    Answer answer = Answer::Ask;
    double answerSeconds = 0;  // unscaled seconds before any answer
    bool silence = false;      // a silent sign-in never answers
    bool expired = false;      // a silent sign-in finds the session expired

    // Reads the account and the secret; the constructor takes the current config.
    void Configure(const engine::Config& config);
    bool Available() const { return !secret_.empty() && !account_.empty(); }
    const std::string& Account() const { return account_; }
    std::string Id() const { return "local-" + account_; }
    // The token of an id under a secret.
    static std::string TokenFor(const std::string& id, const std::string& secret);

    // The interactive sign-in. `prompt` is the prompt's text with "{0}" for the account;
    // `yes` and `no` the buttons' texts (the caller's language tables hold them).
    void Login(const std::string& prompt, const std::string& yes, const std::string& no, Done done);
    // Renews the session of `id` without asking: it fails for another account.
    void LoginSilent(const std::string& id, Done done);
    void Logout();
    bool LoggedIn() const { return loggedIn_; }

    // The prompt, for tests and the overlay's buttons.
    bool PromptOpen() const;
    void Confirm(bool accept);
    engine::GameObject* PromptObject() const;

    // Joins the answering threads that have run.
    void WaitIdle();

  private:
    LocalSignInResult Make(LocalSignInResult::Status status) const;
    void AnswerLater(LocalSignInResult result, Done done);
    void AnswerOnWorker(LocalSignInResult result, Done done);

    engine::Engine& engine_;
    std::string account_, secret_;
    bool loggedIn_ = false;
    Done pending_;
    engine::Ref<SignInOverlay> overlay_;
    std::mutex threadsMutex_;
    std::vector<std::thread> threads_;
};

}  // namespace sdk
