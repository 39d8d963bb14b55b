#pragma once
// A component that exists once: the first instance wins, later ones destroy themselves, and
// Instance() makes one on demand.
#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

template <class T>
class TKSingleton : public engine::Behaviour {
  public:
    // None once the instance was destroyed (the process is shutting the object down).
    static T* Instance() {
        if (_OnDestory) return nullptr;
        if (T* existing = instance.Get()) return existing;
        engine::Log::Info("Instance ~~ " + std::to_string(engine::Time::realtimeSinceStartup()));
        auto* object = engine::GameObject::Create(TypeLabel());
        return object->AddComponent<T>();
    }

    bool isPersistant = false;

    void Awake() override {
        InstantiationRule();
        if (instance.Get() == static_cast<T*>(this)) OnSingletonInit();
    }

    void OnDestroy() override {
        engine::Log::Info("OnDestroy ");
        // Only the live instance's end counts: a duplicate that removed itself must not make
        // the real one unreachable.
        if (instance.Get() == static_cast<T*>(this)) _OnDestory = true;
    }

    virtual void OnSingletonInit() {}

    static inline engine::Ref<T> instance;
    static inline bool _OnDestory = false;

  protected:
    static std::string TypeLabel() { return engine::ShortTypeName(typeid(T)); }

  private:
    void InstantiationRule() {
        T* self = static_cast<T*>(this);
        if (!instance.Get()) {
            instance = self;
            gameObject()->SetName(TypeLabel());
            if (isPersistant) engine::DontDestroyOnLoad(gameObject());
        } else if (instance.Get() != self) {
            engine::Destroy(gameObject());
        }
    }
};
