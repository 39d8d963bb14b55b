/*
 * Starts the providers in turn, then restores the stored sign-in or runs an interactive one.
 * Provider answers pass through MainThreadQueue before they touch Data, the record the methods
 * share and SaveUserData writes to the preferences. Silent attempts carry a generation number, so
 * an answer to an abandoned attempt is recognised and dropped. Results then go out to the cloud
 * hooks, the account row and the UI listeners. A new sign-in first signs out the current user,
 * which also ends a silent attempt that is still waiting.
 */
#include "services/CWSignMananger.h"

#include <fmt/format.h>

#include <filesystem>
#include <memory>

#include "data/LocalStore.h"
#include "engine/log/Log.h"
#include "engine/render/ImageConversion.h"
#include "engine/storage/Files.h"
#include "engine/storage/IdValidator.h"
#include "engine/storage/Paths.h"
#include "framework/CWDump.h"
#include "framework/MainThreadQueue.h"
#include "framework/TKDateTime.h"
#include "services/TKAnalytics.h"

namespace {

template <class... A, class... B>
void Raise(const std::vector<std::function<void(A...)>>& hooks, B&&... args) {
    auto copy = hooks;  // a listener may change the list
    // The arguments go to each hook as lvalues, not forwarded, because a moved-from value would
    // reach the second listener empty.
    for (auto& hook : copy)
        if (hook) hook(args...);
}

// The stored text as log lines show it: ids only under the id switch.
std::string LogJson(CWSignUserData data) {
    // The record came by value, so masking the ids changes this copy and not the caller's record.
    if (!CWSignMananger::flag_LogIds) {
        for (std::string* field : {&data.ProviderId, &data.id, &data.UserName})
            if (!field->empty()) *field = "<id>";
    }
    return data.ToStoredJson();
}

std::filesystem::path DataFolder() {
    return engine::Engine::Get().GetPaths().data;
}

// Frame time: the sign-in waits count the frames a player sees, paused game or not.
float FrameSeconds() {
    return engine::Time::unscaledDeltaTime();
}

}  // namespace

void CWSignMananger::Awake() {
    // The first instance to awake keeps the slot; a later one doesn't replace it, and OnDestroy
    // clears the slot just for its holder.
    if (!ShareInstance) ShareInstance = this;
}

void CWSignMananger::OnDestroy() {
    if (ShareInstance.Get() == this) ShareInstance.Reset();
}

void CWSignMananger::Log(const std::string& s) const {
    if (Flag_Log) engine::Log::Info(s);
}

// --- Start-up.

engine::Routine CWSignMananger::Initialize(std::function<void(bool)> onComplete) {
    for (auto& entry : ListSign) {
        CWSign* sign = entry.Get();
        if (!sign) continue;
        sign->gameObject()->SetActive(true);
        std::string name = sign->gameObject()->name();
        if (!dynamic_cast<IInitializable*>(sign)) {
            engine::Log::Error(name + " 没有实现 IInitializable 接口！");
            continue;
        }
        Log("登录模块开始初始化模块: " + name);
        // The development provider is activated but not initialised, since SignIn builds its
        // record without calling a provider.
        if (sign->SignProvider == CWSignProvider::Editor) continue;
        double started = engine::Time::realtimeSinceStartup();
        // Providers start one after another, so their waits add up: three that never answer, at 5
        // seconds each, hold start-up for about 15 seconds.
        co_await RunWithTimeout(name, sign, initializationTimeout);
        Log(fmt::format("{} 加载耗时:{}", name, engine::Time::realtimeSinceStartup() - started));
    }
    double started = engine::Time::realtimeSinceStartup();
    if (CheckSilenceSigin()) {
        int generation = silentGeneration_;
        float waited = 0;
        // The wait ends on an answer, on a sign-out that bumps the generation, or at the limit. A
        // failed answer sets the flag too, so it doesn't use up the remaining time.
        while (!flag_silentSignIn && generation == silentGeneration_ && waited < kSilentWaitLimit) {
            co_await engine::NextFrame();
            waited += FrameSeconds();
        }
        if (!flag_silentSignIn && generation == silentGeneration_) {
            // The stored record stays: the next start tries again.
            engine::Log::Warning(fmt::format(
                "静默登录: no answer within {} s; this run is not signed in", kSilentWaitLimit));
            // The bump makes the callback's captured number stale, so an answer after this point
            // can't sign the player in mid-game. Clearing Data makes IsSign false.
            ++silentGeneration_;
            Data.reset();
        }
    }
    Log(fmt::format("静默登录 加载耗时:{}", engine::Time::realtimeSinceStartup() - started));
    // Reports success even when a provider timed out or nobody was signed in: start-up goes on
    // without a sign-in.
    if (onComplete) onComplete(true);
}

namespace {

// Written from the provider's thread, read by the main-thread routine.
struct InitRun {
    std::atomic<bool> done{false};
    std::atomic<bool> success{false};
    std::atomic<bool> timedOut{false};
    void Mark(bool ok) {
        success.store(ok, std::memory_order_relaxed);
        // The result is written before this release store, so a reader that sees done through an
        // acquire load also sees the matching success value, although that one is relaxed.
        done.store(true, std::memory_order_release);
    }
};

}  // namespace

engine::Routine CWSignMananger::RunWithTimeout(std::string moduleName, CWSign* module,
                                               float timeout) {
    auto* init = dynamic_cast<IInitializable*>(module);
    if (!init) co_return;
    auto run = std::make_shared<InitRun>();
    // The callback shares ownership of the run state because the provider may answer after this
    // routine has returned.
    module->StartRoutine(init->Initialize([run, moduleName](bool ok) {
        run->Mark(ok);
        MainThreadQueue::Enqueue([run, moduleName, ok] {
            if (run->timedOut.load(std::memory_order_acquire))
                engine::Log::Warning("[忽略] " + moduleName + " 初始化回调迟到，已按超时处理。");
            else
                run->Mark(ok);
        });
    }));
    float elapsed = 0;
    while (true) {
        // Checked before the time limit, so an answer that arrives during the last awaited frame
        // still counts. With a timeout of 0 there is one check and no wait.
        if (run->done.load(std::memory_order_acquire)) {
            Log(moduleName +
                (run->success.load(std::memory_order_relaxed) ? "加载成功" : "加载失败"));
            co_return;
        }
        if (elapsed >= timeout) break;
        co_await engine::NextFrame();
        elapsed += FrameSeconds();
    }
    // From here on the flags are no longer polled; a late answer ends in the warning queued above.
    // The provider's own routine isn't stopped.
    run->timedOut.store(true, std::memory_order_release);
    engine::Log::Warning(moduleName + "某模块初始化超时！");
}

// --- Silent sign-in.

bool CWSignMananger::CheckSilenceSigin() {
    std::string text = LocalStore::Prefs().GetString(SignKey, "");
    // Data gets an empty record first, so the code below can dereference it whether the text was
    // missing, unreadable or good.
    Data = CWSignUserData{};
    if (!text.empty()) {
        if (auto stored = CWSignUserData::FromStoredJson(text)) {
            Data = std::move(*stored);
        } else {
            // Kept aside; nobody is signed in until the player signs in again.
            LocalStore::KeepUnreadable(SignKey, text);
            engine::Log::Error("CWSignMananger: the stored sign-in is unreadable");
        }
    }
    LastSynchronize = LocalStore::Prefs().GetString(SynchronizeKey, "");
    Log("Init CWSignUserData:" + (text.empty() ? std::string() : LogJson(*Data)) +
        "  Data.SignProvider:" + SignProviderName(Data->SignProvider));
    // Covers a missing record, an unreadable one and one stored with no provider. False tells
    // Initialize that there is nothing to wait for.
    if (Data->SignProvider == CWSignProvider::None) return false;
    if (Data->SignProvider == CWSignProvider::Editor && !EditorAllowed) {
        engine::Log::Warning(
            "CWSignMananger: the development sign-in needs the debug switch; "
            "not restored");
        // Just the memory copy is dropped; the stored text stays, so a later start with the switch
        // on can restore it.
        Data.reset();
        return false;
    }

    // The picture isn't part of the stored JSON, so it is read again from its file, with the
    // default icon as fallback.
    Data->TextImage = LoadAvatar(Data->ImagePath);
    if (!Data->TextImage) Data->TextImage = DefaultHeadIconTexture;

    CWSignProvider provider = Data->SignProvider;
    // Taken before the request so the callback can carry it. If this attempt is number 1 and the
    // wait is given up, the counter becomes 2 and an answer still carrying 1 is ignored.
    int generation = ++silentGeneration_;
    if (CWSign* sign = FindSignProvider(provider)) {
        engine::Ref<CWSignMananger> self(this);
        sign->SignSilent(*Data, [self, generation](CWSignUserData answer) {
            MainThreadQueue::Enqueue([self, generation, answer = std::move(answer)] {
                auto* me = self.Get();
                if (!me) return;
                if (generation != me->silentGeneration_) {
                    engine::Log::Warning("CWSignMananger: a late silent sign-in is ignored");
                    return;
                }
                me->SilentSignInCallBack(answer);
            });
        });
        if (auto* analytics = TKAnalytics::ShareInstance())
            analytics->EventSignInSilent(SignProviderName(provider));
    }
    // The development user counts as signed in at once, so the loop in Initialize ends without
    // waiting a frame.
    if (provider == CWSignProvider::Editor && Data) {
        Data->Silent = true;
        flag_silentSignIn = true;
    }
    return true;
}

void CWSignMananger::SilentSignInCallBack(CWSignUserData userData) {
    Data = std::move(userData);
    // Set for a failure as well: it means that an answer came, not that the player is signed in.
    flag_silentSignIn = true;
    CWDump::AddDumpContext(std::string("CWSignMananger SilentSignInCallBack End1 ") +
                           (Data->Silent ? "True" : "False"));
    Log("SilentSignInCallBack");
    if (Data->Silent) {
        Log("Silent Sign Success Data.UserName:" + LogId(Data->UserName));
        SilenceSignCallBack(true);
    } else {
        Log("Silent Sign Failed. Plaese SignIn Again");
        // Must come before the reset below, because the provider's name is read from Data.
        if (auto* analytics = TKAnalytics::ShareInstance())
            analytics->EventSignInSilentFailed(SignProviderName(Data->SignProvider), "");
        Data.reset();
        // A refused sign-in also erases the stored record, unlike a timeout, so the next start
        // doesn't try it again.
        SaveUserData(nullptr);
        SilenceSignCallBack(false);
    }
    CWDump::AddDumpContext("CWSignMananger SilentSignInCallBack End2 ");
}

void CWSignMananger::SilenceSignCallBack(bool success) {
    if (signInItem_ && signInItemCallback_)
        signInItemCallback_(success);
    else
        pendingCallbacks.push_back(success);
    if (success) {
        // Runs before StartSync, as in SignInCallBack. A user without an id gets this call but no
        // sync.
        if (Cloud.InstantiateAWS) Cloud.InstantiateAWS();
        // The sync starts now, not when the settings page first shows the account row.
        if (Data && !Data->id.empty() && Cloud.StartSync) Cloud.StartSync(*Data, true);
    } else if (ShowSilentFailedTip) {
        ShowSilentFailedTip();
    }
}

void CWSignMananger::SetSignInItem(engine::Behaviour* item, std::function<void(bool)> onSilent) {
    signInItem_ = item;
    signInItemCallback_ = std::move(onSilent);
    // The callback is tested on each pass because the row may unregister itself while it handles a
    // result; the remaining results then stay queued.
    while (!pendingCallbacks.empty() && signInItemCallback_) {
        bool result = pendingCallbacks.front();
        pendingCallbacks.pop_front();
        signInItemCallback_(result);
    }
}

void CWSignMananger::ClearSignInItem(engine::Behaviour* item) {
    // A row that was already replaced can't remove the registration of its successor.
    if (signInItem_.Get() != item) return;
    signInItem_.Reset();
    signInItemCallback_ = nullptr;
}

// --- Interactive sign-in and sign-out.

void CWSignMananger::SignIn(CWSignProvider provider, const std::string& editorUUID) {
    // Comes first so that the old user's provider, record and cloud data are cleared before the
    // new sign-in begins. It does nothing when nobody is signed in.
    SignOut();
    if (provider == CWSignProvider::Editor) {
        if (!EditorAllowed || editorUUID.empty()) {
            engine::Log::Warning(EditorAllowed
                                     ? "CWSignMananger: the development sign-in needs an id"
                                     : "CWSignMananger: the development sign-in needs "
                                       "the debug switch");
            Raise(OnSignInFailed);
            return;
        }
        // The development record is complete without a provider's answer, so the callback runs
        // directly. The id "p1" gives the user name "Editor:p1".
        CWSignUserData data;
        data.id = editorUUID;
        data.SignProvider = CWSignProvider::Editor;
        data.UserName = "Editor:" + editorUUID;
        data.Complete = true;
        Data = data;
        SignInCallBack(data);
        return;
    }
    CWSign* sign = FindSignProvider(provider);
    if (!sign) {
        Log("Can't find Provider " + SignProviderName(provider));
        return;
    }
    Raise(OnSignInStarted);
    engine::Ref<CWSignMananger> self(this);
    sign->SignIn([self](CWSignUserData answer) {
        MainThreadQueue::Enqueue([self, answer = std::move(answer)] {
            if (auto* me = self.Get()) me->SignInCallBack(answer);
        });
    });
}

void CWSignMananger::SignInCallBack(std::optional<CWSignUserData> userData) {
    SaveUserData(userData ? &*userData : nullptr);
    if (!userData || userData->Error) {
        Raise(OnSignInFailed);
        return;
    }
    // A picture from the provider is written to disk for the next start. The default icon is just
    // set in memory, since LoadAvatar's caller falls back to it anyway.
    if (Data->TextImage)
        SaveAvatar();
    else
        Data->TextImage = DefaultHeadIconTexture;
    if (auto* analytics = TKAnalytics::ShareInstance())
        analytics->EventSignInSuccessProvier(SignProviderName(Data->SignProvider));
    Log("CWSignMananger  SignInCallBack " + LogJson(*Data));
    if (Cloud.InstantiateAWS) Cloud.InstantiateAWS();
    // Listeners get a copy because one of them may sign out and reset Data. IsSign is tested again
    // below for the same reason, so no sync starts for a user who has just left.
    CWSignUserData signedIn = *Data;
    Raise(OnSignInSuccess, signedIn);
    if (!signedIn.id.empty() && IsSign() && Cloud.StartSync) Cloud.StartSync(signedIn, false);
}

void CWSignMananger::SignOut() {
    if (!IsSign()) return;
    // The provider is looked up through Data, so this has to happen before the reset.
    if (CWSign* sign = FindSignProvider()) sign->SignOut();
    Data.reset();
    flag_silentSignIn = false;
    // Makes the answer of a silent sign-in still under way stale, and ends the wait in Initialize.
    ++silentGeneration_;
    SaveUserData(nullptr);
    Raise(OnSignOut);
    if (Cloud.CleanUserData) Cloud.CleanUserData();
}

CWSign* CWSignMananger::FindSignProvider() const {
    return Data ? FindSignProvider(Data->SignProvider) : nullptr;
}

CWSign* CWSignMananger::FindSignProvider(CWSignProvider provider) const {
    // The first entry with a matching provider wins; empty references are skipped.
    for (auto& entry : ListSign)
        if (CWSign* sign = entry.Get(); sign && sign->SignProvider == provider) return sign;
    return nullptr;
}

void CWSignMananger::SaveUserData(const CWSignUserData* data) {
    auto& prefs = LocalStore::Prefs();
    if (data) {
        // The pointer may refer to Data's own record, in which case there is nothing to copy.
        if (!Data || &*Data != data) Data = *data;
        prefs.SetString(SignKey, Data->ToStoredJson());
        Log("SaveUserData " + LogJson(*Data));
    } else {
        // Empty text is what CheckSilenceSigin reads as no stored sign-in. Data itself is left
        // alone here, so callers that sign out reset it themselves.
        prefs.SetString(SignKey, "");
        Log("SaveUserData null");
    }
    if (!prefs.Save()) engine::Log::Error("CWSignMananger: the stored sign-in was not saved");
}

void CWSignMananger::SetSynochronizeData(const std::string& date) {
    if (!Data) return;
    LastSynchronize = date;
    LocalStore::Prefs().SetString(SynchronizeKey, date);
}

void CWSignMananger::SynchronizeFinished(bool ok) {
    // Only a finished sync is a time to show as the last one.
    if (ok) SetSynochronizeData(TKDateTime::Now().ToString());
    Raise(OnSynchronized, ok);
}

// --- The avatar.

engine::Texture2DPtr CWSignMananger::LoadAvatar(const std::string& imagePath) const {
    if (imagePath.empty()) return nullptr;
    // A plain file name in the data folder, nothing that leads out of it.
    if (!engine::IdValidator::Check(imagePath, "avatar file")) return nullptr;
    std::filesystem::path file = DataFolder() / imagePath;
    // With an error code the file test reports trouble as false instead of throwing, and the
    // avatar counts as absent.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    auto bytes = engine::ReadFile(file);
    if (!bytes) return nullptr;
    auto texture = engine::Texture2D::Create(200, 200, engine::TextureFormat::RGBA32);
    if (!bytes->empty() && !engine::ImageConversion::LoadImage(
                               *texture, std::vector<std::uint8_t>(bytes->begin(), bytes->end())))
        return nullptr;
    return texture;
}

void CWSignMananger::SaveAvatar() const {
    if (!Data || !Data->TextImage) return;
    // The file name came with the provider's answer, so it passes the same check as on loading
    // before it becomes part of a path.
    if (!engine::IdValidator::Check(Data->ImagePath, "avatar file")) return;
    auto jpeg = engine::ImageConversion::EncodeToJPG(*Data->TextImage);
    if (jpeg.empty() ||
        !engine::WriteFileAtomic(
            DataFolder() / Data->ImagePath,
            std::string_view(reinterpret_cast<const char*>(jpeg.data()), jpeg.size())))
        engine::Log::Error("CWSignMananger: the avatar was not written");
}
