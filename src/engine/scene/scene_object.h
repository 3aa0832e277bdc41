/// A named thing in the world: a transform and the components on it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Engine {

class TypeInfo;

/// Whether a search through the hierarchy looks at inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

/// The world owns every scene object. A plain pointer or reference is good until the frame ends; keep a `Ref`.
class SceneObject final : public Object {
public:
    /// An active object at its parent's origin, or a root of the active scene.
    static SceneObject& create(std::string name, Transform* parent = nullptr);

    /// The first active object with this name, or at this path ("Canvas/Title"; "/Root/Canvas" starts at a root).
    static SceneObject* find(std::string_view nameOrPath);

    /// A copy with its descendants and their editor fields, under the same name and with the same local placement.
    /// References to things inside the original point at their copies.
    SceneObject& clone(Transform* parent = nullptr) const;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    std::string path() const;

    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }

    std::int32_t layer() const { return layer_; }
    void setLayer(std::int32_t layer);

    /// The object's own flag; it is `isActive` only when those above it are too.
    bool isActiveSelf() const { return activeSelf_; }
    bool isActive() const { return active_; }
    void setActive(bool active);

    Transform& transform() const { return *transform_; }

    /// Lets the object's whole tree outlive scene changes.
    void keepAcrossScenes();
    bool isKeptAcrossScenes() const;

    /// With its descendants, at the end of the frame.
    void destroy();
    void destroyNow();

    /// On an active object, `OnCreate` and `OnEnable` have run when this returns.
    template <std::derived_from<Component> T, class... Args>
    T& addComponent(Args&&... args) {
        return static_cast<T&>(add(Component::make<T>(std::forward<Args>(args)...)));
    }
    Component& addComponent(const TypeInfo& type);

    /// In the order they were added, the transform first. Walk by index when the loop may add or destroy at once.
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    /// `T` may be any class or interface.
    template <class T>
    T* findComponent() const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    Component* findComponent(const TypeInfo& type) const;

    /// A missing one is an error that names the object and the type.
    template <class T>
    T& requireComponent() const {
        if (T* found = findComponent<T>()) return *found;
        throwMissingComponent(typeid(T));
    }

    template <class T>
    T& findOrAddComponent() {
        T* found = findComponent<T>();
        return found ? *found : addComponent<T>();
    }

    template <class T>
    std::vector<T*> findComponents() const {
        std::vector<T*> found;
        collect(found);
        return found;
    }

    /// On this object and below it, depth first.
    template <class T>
    std::vector<T*> findComponentsBelow(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        forEachBelow(search, [&found](const SceneObject& object) { object.collect(found); });
        return found;
    }

    template <class T>
    T* findComponentBelow(Search search = Search::ActiveOnly) const {
        T* found = nullptr;
        forEachBelow(search,
                     [&found](const SceneObject& object) { found = found ? found : object.findComponent<T>(); });
        return found;
    }

    /// On this object or the nearest one above it.
    template <class T>
    T* findComponentAbove() const {
        for (const Transform* at = transform_; at; at = at->parent())
            if (T* found = at->sceneObject().findComponent<T>()) return found;
        return nullptr;
    }

    /// Visits this object and its descendants, depth first. The visitor must leave the hierarchy as it is.
    template <class Visitor>
    void forEachBelow(Search search, const Visitor& visit) const {
        visit(transform_->sceneObject());
        for (const Transform* child : transform_->children())
            if (search == Search::IncludeInactive || child->sceneObject().activeSelf_)
                child->sceneObject().forEachBelow(search, visit);
    }

    /// Calls the method that components list under this name (`Fields::message`); false when none does.
    bool sendMessage(std::string_view method, const std::string& argument);

private:
    friend class Component;
    friend class Transform;
    friend class WorldState;
    friend class ObjectBuilder;

    explicit SceneObject(std::string name) : name_(std::move(name)) {}

    /// An object that is dormant: no callback runs in it or below it until it is woken.
    static SceneObject& createDormant(std::string name, Transform* parent);

    Component& add(std::shared_ptr<Component> component);
    void remove(Component& component);
    bool shouldBeActive() const;
    void refreshActivity();
    void collectActivityChanges(std::vector<Component*>& affected);
    [[noreturn]] void throwMissingComponent(const std::type_info& type) const;

    template <class T>
    void collect(std::vector<T*>& found) const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }

    std::string name_;
    std::string tag_;
    std::int32_t layer_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::shared_ptr<Component>> components_;
    std::size_t worldIndex_ = 0;
    bool activeSelf_ = true;
    bool active_ = false;
    bool dormant_ = true;
    bool kept_ = false;
    bool dying_ = false;
};

}  // namespace Engine
