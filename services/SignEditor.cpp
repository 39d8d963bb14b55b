/*
 * Reports its start-up as done at once and answers a silent sign-in immediately with the caller's
 * own data, marked as silent.
 */
#include "services/SignEditor.h"

namespace SignIn {

engine::Routine SignEditor::Initialize(std::function<void(bool)> onComplete) {
    if (onComplete) onComplete(true);
    co_return;
}

void SignEditor::SignSilent(CWSignUserData userData, Finished onFinished) {
    userData.Silent = true;
    if (onFinished) onFinished(userData);
    Log("<color=red> Editor Silence Sign  </color>");
}

}  // namespace SignIn
