#include "sdk/LocalSignIn.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <pwd.h>
#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/storage/Config.h"
#include "engine/storage/IdValidator.h"
#include "engine/ui/RectTransform.h"
#include "sdk/SignInOverlay.h"

namespace sdk {
namespace {

std::string OsUser() {
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_name) return entry->pw_name;
    const char* user = getenv("USER");
    return user ? user : "";
}

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    if (auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

}  // namespace

LocalSignIn::LocalSignIn(engine::Engine& engine) : engine_(engine) {
    Configure(engine::Config::Current());
}

LocalSignIn::~LocalSignIn() {
    WaitIdle();
}

LocalSignIn& LocalSignIn::Get() {
    return engine::Engine::Get().Service<LocalSignIn>();
}

void LocalSignIn::Configure(const engine::Config& config) {
    secret_ = config.String("LocalSignInSecret", "");
    std::string account = config.String("LocalSignInAccount", "");
    if (account.empty()) account = OsUser();
    account_.clear();
    if (!engine::IdValidator::Check("local-" + account, "sign-in account"))
        engine::Log::Warning("local sign-in: the account is no valid id; sign-in is unavailable");
    else
        account_ = account;
    if (secret_.empty())
        engine::Log::Warning(
            "local sign-in: no LocalSignInSecret in the config; "
            "sign-in is unavailable");
}

std::string LocalSignIn::TokenFor(const std::string& id, const std::string& secret) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned length = 0;
    HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
         reinterpret_cast<const unsigned char*>(id.data()), id.size(), digest, &length);
    static const char* hex = "0123456789abcdef";
    std::string token = id + ":";
    for (unsigned i = 0; i < length; ++i) {
        token += hex[digest[i] >> 4];
        token += hex[digest[i] & 15];
    }
    return token;
}

LocalSignInResult LocalSignIn::Make(LocalSignInResult::Status status) const {
    LocalSignInResult result;
    result.status = status;
    if (status == LocalSignInResult::Status::Ok) {
        result.id = Id();
        result.token = TokenFor(result.id, secret_);
    }
    return result;
}

void LocalSignIn::Login(const std::string& prompt, const std::string& yes, const std::string& no,
                        Done done) {
    using Status = LocalSignInResult::Status;
    if (!Available()) {
        engine::Log::Warning("local sign-in: unavailable");
        return AnswerLater(Make(Status::Unavailable), std::move(done));
    }
    if (answer == Answer::Accept) loggedIn_ = true;
    switch (answer) {
        case Answer::Accept:
            return AnswerLater(Make(Status::Ok), std::move(done));
        case Answer::Cancel:
            return AnswerLater(Make(Status::Cancelled), std::move(done));
        case Answer::Fail:
            return AnswerLater(Make(Status::Failed), std::move(done));
        case Answer::Ask:
            break;
    }
    if (pending_) {
        // One prompt at a time: the earlier caller hears that it was dropped.
        AnswerLater(Make(Status::Cancelled), std::move(pending_));
    }
    pending_ = std::move(done);
    if (!overlay_) {
        auto* object = engine::CreateUIObject("SignInOverlay");
        engine::DontDestroyOnLoad(object);
        auto* overlay = object->AddComponent<SignInOverlay>();
        overlay->Build();
        overlay->onAnswer = [this](bool accept) { Confirm(accept); };
        overlay_ = overlay;
    }
    overlay_->Open(Replace(prompt, "{0}", account_), yes, no);
}

bool LocalSignIn::PromptOpen() const {
    return overlay_ && overlay_->IsOpen();
}

engine::GameObject* LocalSignIn::PromptObject() const {
    return overlay_ ? overlay_->gameObject() : nullptr;
}

void LocalSignIn::Confirm(bool accept) {
    if (overlay_) overlay_->Close();
    if (!pending_) return;
    if (accept) loggedIn_ = true;
    AnswerLater(Make(accept ? LocalSignInResult::Status::Ok : LocalSignInResult::Status::Cancelled),
                std::move(pending_));
    pending_ = nullptr;
}

void LocalSignIn::LoginSilent(const std::string& id, Done done) {
    using Status = LocalSignInResult::Status;
    if (silence) return;
    Status status = Status::Ok;
    if (!Available())
        status = Status::Unavailable;
    else if (expired || id != Id())
        status = Status::Expired;
    loggedIn_ = status == Status::Ok;
    AnswerLater(Make(status), std::move(done));
}

void LocalSignIn::Logout() {
    loggedIn_ = false;
    if (overlay_) overlay_->Close();
    engine::Log::Info("local sign-in: signed out");
}

void LocalSignIn::AnswerLater(LocalSignInResult result, Done done) {
    if (!done) return;
    if (answerSeconds <= 0) return AnswerOnWorker(std::move(result), std::move(done));
    engine_.Delayed().Add(
        answerSeconds,
        [this, result = std::move(result), done = std::move(done)]() mutable {
            AnswerOnWorker(std::move(result), std::move(done));
        },
        true);
}

void LocalSignIn::AnswerOnWorker(LocalSignInResult result, Done done) {
    // The phone SDK answers from its own thread: so does this one. Earlier answers have long
    // run: their threads are joined here, so that they do not pile up.
    WaitIdle();
    std::lock_guard lock(threadsMutex_);
    threads_.emplace_back([result = std::move(result), done = std::move(done)] { done(result); });
}

void LocalSignIn::WaitIdle() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(threadsMutex_);
        threads.swap(threads_);
    }
    for (auto& t : threads)
        if (t.joinable()) t.join();
}

}  // namespace sdk
