#pragma once
// A listener of the event bus. Two listeners are equal when they are the same handler bound to
// the same object, so a component can remove with a freshly made {this, &X::doEventY}.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"
#include "framework/Notification.h"

namespace Torvesk {

class CWOnNotificationDelegate {
  public:
    using Handler = std::function<void(const Notification&)>;

    CWOnNotificationDelegate() = default;

    // A member handler of an object: {this, &TokenHUD::doEventTokenChange}. When the object is
    // an engine object, the call is skipped once it has been destroyed.
    template <class T, class C>
    requires std::is_base_of_v<C, T> CWOnNotificationDelegate(
        T* owner, void (C::*handler)(const Notification&))
        : owner_(Identity(owner)), key_(MemberKey(handler)) {
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            if (owner) life_ = owner->GetLifetime();
        }
        if (owner && handler)
            call_ = [owner, handler](const Notification& n) { (owner->*handler)(n); };
    }

    // A free function: equal to itself.
    CWOnNotificationDelegate(void (*handler)(const Notification&));

    // A callable bound to an object under a name of the caller's choice: equal to any other
    // delegate with the same owner and name.
    CWOnNotificationDelegate(const engine::Object* owner, std::string name, Handler handler);

    // A callable with no identity of its own: a new listener each time, equal only to its copies.
    static CWOnNotificationDelegate Anonymous(Handler handler);

    void operator()(const Notification& notification) const;
    bool operator==(const CWOnNotificationDelegate& other) const {
        return owner_ == other.owner_ && key_ == other.key_;
    }
    explicit operator bool() const { return static_cast<bool>(call_); }
    // False once the engine object it is bound to has been destroyed.
    bool OwnerAlive() const { return !life_ || life_->alive; }

  private:
    template <class T>
    static const void* Identity(T* owner) {
        // The most derived object, so that casts to different bases still compare equal.
        if constexpr (std::is_polymorphic_v<T>) {
            return owner ? dynamic_cast<const void*>(owner) : nullptr;
        } else {
            return owner;
        }
    }
    template <class M>
    static std::string MemberKey(M handler) {
        std::string key = "m:";
        key += typeid(M).name();
        key += ':';
        key.append(reinterpret_cast<const char*>(&handler), sizeof(handler));
        return key;
    }

    const void* owner_ = nullptr;
    std::string key_;
    std::shared_ptr<const engine::Lifetime> life_;
    Handler call_;
};

}  // namespace Torvesk
