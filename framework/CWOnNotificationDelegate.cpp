/*
 * Builds the listeners that are not member handlers and runs the call for every kind. The key
 * prefixes "f:", "n:" and "a:" keep the kinds from comparing equal.
 */
#include "framework/CWOnNotificationDelegate.h"

#include <atomic>

namespace Torvesk {

CWOnNotificationDelegate::CWOnNotificationDelegate(void (*handler)(const Notification&)) {
    key_ = "f:";
    key_.append(reinterpret_cast<const char*>(&handler), sizeof(handler));
    if (handler) call_ = handler;
}

CWOnNotificationDelegate::CWOnNotificationDelegate(const engine::Object* owner, std::string name,
                                                   Handler handler)
    : owner_(owner), key_("n:" + name), call_(std::move(handler)) {
    // Without an owner life_ stays empty, and OwnerAlive then holds for good.
    if (owner) life_ = owner->GetLifetime();
}

CWOnNotificationDelegate CWOnNotificationDelegate::Anonymous(Handler handler) {
    static std::atomic<unsigned long long> next{1};
    CWOnNotificationDelegate listener;
    listener.key_ = "a:" + std::to_string(next++);
    listener.call_ = std::move(handler);
    return listener;
}

void CWOnNotificationDelegate::operator()(const Notification& notification) const {
    // Checked at call time, since an earlier listener of the same dispatch may have destroyed this
    // owner.
    if (call_ && OwnerAlive()) call_(notification);
}

}  // namespace Torvesk
