#pragma once
// Base of everything that lives in a scene, and Ref<T>, the weak reference that game code
// holds across frames: it reads null once its object is destroyed.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/log/MainThread.h"

namespace engine {

struct Lifetime {
    bool alive = true;
};

class Object {
  public:
    Object() : life_(std::make_shared<Lifetime>()) {}
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool Alive() const { return life_->alive; }
    const std::shared_ptr<Lifetime>& GetLifetime() const { return life_; }

  protected:
    void MarkDestroyed() { life_->alive = false; }

  private:
    std::shared_ptr<Lifetime> life_;
};

// Main thread only, like the objects it points at (checked in debug builds): a worker that
// needs to know whether an object lives gets an atomic flag from the main thread instead.
// Copies and destruction are safe anywhere.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : ptr_(object), life_(object ? object->GetLifetime() : nullptr) {
        AssertMainThread("Ref");
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        AssertMainThread("Ref");
        return life_ && life_->alive ? ptr_ : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        ptr_ = nullptr;
        life_.reset();
    }

  private:
    T* ptr_ = nullptr;
    std::shared_ptr<const Lifetime> life_;
};

}  // namespace engine
