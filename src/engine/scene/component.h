/// A piece of behaviour on a scene object.
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>

#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace Engine {

template <class T>
class Fields;
class Component;
class SceneObject;
class Transform;

// A class that leaves a recurring callback as it is inherits the pointer's type too, and is not called for it.
template <class T>
concept SkipsSteps = std::same_as<decltype(&T::OnPhysicsStep), void (Component::*)()>;
template <class T>
concept SkipsFrames = std::same_as<decltype(&T::OnFrame), void (Component::*)()>;
template <class T>
concept SkipsLateFrames = std::same_as<decltype(&T::OnLateFrame), void (Component::*)()>;

/// Components are called in the order in which they were made. What a callback throws is logged, and the frame goes on.
/// Set up in `OnCreate`: a constructor has no scene object yet, and also runs for templates.
class Component : public Object {
public:
    SceneObject& sceneObject() const { return *sceneObject_; }
    Transform& transform() const { return **transform_; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    /// Enabled, on an object that is active in the world: between `OnEnable` and `OnDisable`.
    bool isActive() const { return active_; }

    /// Runs the routine up to its first wait. It stops when this component is destroyed or its object deactivated;
    /// disabling the component does not stop it. On an inactive object it is an error.
    RoutineHandle startRoutine(Routine routine);
    void stopAllRoutines();

    /// At the end of the frame.
    void destroy();
    void destroyNow();

    /// Once, when the component first stands on an active object; the fields read from content are set.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first step or frame.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. References to the component and its object still hold.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// The object, or one above it, has got another parent or another place among its siblings.
    virtual void OnHierarchyChanged() {}

    static void Describe(Fields<Component>& fields);

    /// A component without an object, which knows the recurring callbacks that its class has. See `addComponent`.
    template <std::derived_from<Component> T, class... Args>
    static std::shared_ptr<T> make(Args&&... args) {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<Component&>(*component).recurring_ = {!SkipsSteps<T>, !SkipsFrames<T>, !SkipsLateFrames<T>};
        return component;
    }

private:
    friend class ObjectBuilder;
    friend class RunningRoutine;
    friend class SceneObject;
    friend class Transform;
    friend class WorldState;

    struct Recurring {
        bool step = false;
        bool frame = false;
        bool lateFrame = false;
    };

    /// Brings the callbacks up to date with the enabled flag and the object's activity.
    void refreshActivity();
    void notifyDestruction();

    SceneObject* sceneObject_ = nullptr;
    Transform* const* transform_ = nullptr;  // the object's own pointer, which changes when its transform is replaced
    std::shared_ptr<const Object> sceneObjectMemory_;  // only once destroyed, for routines that still run
    Recurring recurring_;
    std::uint32_t routineEpoch_ = 0;  // routines started in an earlier epoch are stopped
    bool enabled_ = true;
    bool active_ = false;
    bool created_ = false;
    bool creating_ = false;
    bool started_ = false;
    bool dying_ = false;
    bool awaitingStart_ = false;
};

}  // namespace Engine
