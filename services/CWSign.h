#pragma once
// The base of a sign-in provider. A provider answers `SignIn` and `SignSilent` through the
// callback it is given, from any thread; the manager hands the answer to the main thread.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "services/CWSignUserData.h"

class CWSign : public engine::Behaviour {
  public:
    using Finished = std::function<void(CWSignUserData)>;
    using StatusTable = std::map<std::string, std::string>;

    CWSignProvider SignProvider = CWSignProvider::None;
    // A silent sign-in succeeds at once without asking the provider (a development switch).
    bool Flag_Silent_Foke = false;
    bool flag_Log = true;
    std::function<void()> Action_StartSignIn;
    std::function<void(CWSignUserData)> Action_CallBackSignIn;
    std::function<void(CWSignUserData)> Action_CallBackSignSilentIn;
    CWSignUserData UserData;

    virtual void Init() {}
    virtual void SignIn(Finished) {}
    virtual void SignOut() {}
    virtual void SignSilent(CWSignUserData, Finished) {}
    virtual void LoginStatusCallback(const StatusTable&) {}

    void Log(const std::string& s) const;
    static void AddStatusFailed(StatusTable& table, const std::string& messge);
};
