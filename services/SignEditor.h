#pragma once
// The development provider: signs in with an id typed by the developer, no questions asked.
// The manager offers it only behind the debug switch.
#include "framework/IInitializable.h"
#include "services/CWSign.h"

namespace SignIn {

class SignEditor : public CWSign, public IInitializable {
  public:
    SignEditor() { SignProvider = CWSignProvider::Editor; }
    engine::Routine Initialize(std::function<void(bool)> onComplete) override;
    void SignSilent(CWSignUserData userData, Finished onFinished) override;
};

}  // namespace SignIn
