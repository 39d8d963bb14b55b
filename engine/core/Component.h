#pragma once
// Components give objects their behaviour. The engine calls, in this order:
//   Awake      when created on an active object, or at the object's first activation
//   OnEnable   at every activation (parent activation included) while enabled
//   Start      once, before the first Update
//   Update, LateUpdate   every frame while active and enabled
//   OnDisable  when deactivated or disabled, and before destruction
//   OnDestroy  when destroyed (only components that had their Awake)
//   OnApplicationPause(bool), OnApplicationFocus(bool)
#include <functional>
#include <string>
#include <typeinfo>

#include "engine/core/Object.h"
#include "engine/routine/DelayedCalls.h"
#include "engine/routine/Routine.h"

namespace engine {

class GameObject;

// The bare class name of a type ("ModuleInitializationManager"), for logs and object names.
std::string ShortTypeName(const std::type_info& type);

class Component : public Object {
  public:
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}

    // A readable type name for logs and timing tables.
    virtual std::string TypeName() const;

  protected:
    // For components whose values follow from their place in the tree (the UI transform):
    // called right after the component is added to its object (before Awake), and after its
    // object moved under another parent; and after its object moved among its siblings.
    virtual void OnAttached() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnSiblingIndexChanged() {}

  private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool onEnableCalled_ = false;
    bool started_ = false;
};

// A component that runs routines and delayed calls. Routines stop when the object is
// deactivated or destroyed (not when only this component is disabled). Delayed calls go on
// while the object is inactive or this component is disabled, and are dropped once this
// component is destroyed.
class Behaviour : public Component {
  public:
    ~Behaviour() override;

    // Runs the first step now. On an inactive object it fails with a log line.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // Calls `fn` after `seconds` of game time (unscaled on request) while this lives.
    DelayedCalls::Id Invoke(std::function<void()> fn, double seconds, bool unscaled = false);
    DelayedCalls::Id InvokeRepeating(std::function<void()> fn, double delay, double interval);
    void CancelInvoke(DelayedCalls::Id id);
};

}  // namespace engine
