/*
 * Creates, finds, activates and destroys scene objects and manages the components on them. The
 * tree itself is held by the transforms, so questions about parents and children go through
 * `transform_`. A new object is dormant until it has its transform and its place; only then can
 * refreshActivity() turn it and its components on. `active_` is a stored result that depends on
 * the parent's, so changes are worked out from the top down. Destruction runs the other way:
 * descendants first, then the components, and the transform last.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/layers.h"
#include "engine/scene/world_state.h"

namespace Engine {
namespace {

/// Whether the object's path ends in `path`; a leading "/" ties it to a root.
bool isAtPath(const Transform* at, std::string_view path) {
    // Matches from the last name upwards. For "Canvas/Title" the object must be called "Title";
    // the path shrinks to "Canvas", which the parent must match, and with no slash left the answer
    // is true.
    for (; at; at = at->parent()) {
        const std::size_t slash = path.rfind('/');
        // Without a slash, npos + 1 wraps to 0 and the whole path is compared.
        if (at->sceneObject().name() != path.substr(slash + 1)) return false;
        if (slash == std::string_view::npos) return true;
        // "/Root" has its slash at 0, so the match holds only if this object has no parent.
        if (slash == 0) return !at->parent();
        path = path.substr(0, slash);
    }
    return false;
}

// Depth first, an object before its children. An inactive object is skipped with its whole
// subtree, since nothing below it can be active.
SceneObject* findAmong(const std::vector<Transform*>& transforms, std::string_view path) {
    for (const Transform* transform : transforms) {
        if (!transform->sceneObject().isActive()) continue;
        if (isAtPath(transform, path)) return &transform->sceneObject();
        if (SceneObject* found = findAmong(transform->children(), path)) return found;
    }
    return nullptr;
}

}  // namespace

SceneObject& SceneObject::create(std::string name, Transform* parent) {
    SceneObject& object = createDormant(std::move(name), parent);
    object.dormant_ = false;
    // While dormant, a root is kept out of the list of roots, so it is linked again here. A child
    // was already listed under its parent and would appear twice.
    if (!parent) object.transform_->link(nullptr);
    object.refreshActivity();
    return object;
}

SceneObject& SceneObject::createDormant(std::string name, Transform* parent) {
    if (parent && parent->sceneObject().dying_)
        throw Error("\"{}\" cannot be created under \"{}\", which is being destroyed", name,
                    parent->sceneObject().path());
    const std::shared_ptr<SceneObject> object(new SceneObject(std::move(name)));
    WorldState::get().adopt(object);
    // add() sets `transform_` when it recognises a Transform, so this has to come before the link.
    object->add(Component::make<Transform>());
    object->transform_->link(parent);
    return *object;
}

SceneObject* SceneObject::find(std::string_view nameOrPath) {
    return findAmong(WorldState::get().roots, nameOrPath);
}

std::string SceneObject::path() const {
    return transform_->parent() ? transform_->parent()->sceneObject().path() + "/" + name_ : name_;
}

void SceneObject::setLayer(std::int32_t layer) {
    if (layer < 0 || layer >= Layers::kCount) throwBadIndex("layer", layer, Layers::kCount);
    layer_ = layer;
}

void SceneObject::setActive(bool active) {
    // Below an inactive parent only the flag changes, because shouldBeActive() still gives false.
    if (active != std::exchange(activeSelf_, active)) refreshActivity();
}

// The flag is kept on the root alone, and isKeptAcrossScenes() reads it there.
// Transform::setParent clears it on the object it moves.
void SceneObject::keepAcrossScenes() {
    if (const Transform* parent = transform_->parent())
        parent->sceneObject().keepAcrossScenes();
    else
        kept_ = true;
}

bool SceneObject::isKeptAcrossScenes() const {
    return transform_->parent() ? transform_->parent()->sceneObject().isKeptAcrossScenes() : kept_;
}

void SceneObject::destroy() {
    WorldState::get().destroyAtFrameEnd(this);
}

void SceneObject::destroyNow() {
    // A callback may ask for the same destruction again; the second call ends here.
    if (std::exchange(dying_, true)) return;
    // Walks a copy, whose shared pointers keep each component in memory even if a callback removes
    // it from the list.
    for (const auto& component : std::vector(components_)) component->notifyDestruction();
    while (!transform_->children().empty()) {
        Transform& child = *transform_->children().front();
        child.sceneObject().destroyNow();
        // Without this the loop would not end for a child that is already dying, as its
        // destroyNow() returns without unlinking.
        child.unlink();  // still linked when its own destruction is what destroys this object
    }

    transform_->unlink();
    active_ = false;
    while (components_.size() > 1) remove(*components_.back());
    // Index 0 holds the transform, which the loop above spares so that the other components still
    // have it while they are removed.
    transform_->endLife();
    endLife();
    WorldState::get().bury(*this);
}

Component& SceneObject::addComponent(const TypeInfo& type) {
    // This check is what makes the unchecked static cast below valid.
    if (!type.derivesFrom(Types::of<Component>())) throw Error("{} is not a component", type.name);
    return add(std::static_pointer_cast<Component>(type.create()));
}

Component& SceneObject::add(std::shared_ptr<Component> component) {
    if (dying_) throw Error("{} cannot be added to \"{}\", which is being destroyed", component->typeName(), path());
    component->sceneObject_ = this;
    // The address of the object's pointer, not of the transform: when a derived transform replaces
    // the old one, all components see the new one.
    component->transform_ = &transform_;
    components_.push_back(component);
    if (auto* transform = dynamic_cast<Transform*>(component.get())) {
        if (Transform* old = std::exchange(transform_, transform)) {
            transform->takePlaceOf(*old);
            // Keeps the transform first, as destroyNow() relies on: [Old, A, New] becomes [New, A,
            // Old]. The old one has already handed over its parent and children when it is
            // destroyed.
            std::swap(components_.front(), components_.back());
            old->destroyNow();
        }
    }
    component->refreshActivity();
    return *component;
}

void SceneObject::remove(Component& component) {
    const auto slot = std::ranges::find(components_, &component, &std::shared_ptr<Component>::get);
    if (slot == components_.end()) return;
    // The component refers to its object by plain pointer, so it shares ownership of the object's
    // memory for as long as it lives itself.
    component.sceneObjectMemory_ = shared_from_this();
    component.endLife();
    WorldState::get().bury(std::move(*slot));
    components_.erase(slot);
}

Component* SceneObject::findComponent(const TypeInfo& type) const {
    const auto found = std::ranges::find_if(components_, [&type](const auto& each) { return type.matches(*each); });
    return found == components_.end() ? nullptr : found->get();
}

void SceneObject::throwMissingComponent(const std::type_info& type) const {
    throw Error("\"{}\" has no {}", path(), Types::nameOf(type));
}

bool SceneObject::sendMessage(std::string_view method, const std::string& argument) {
    bool delivered = false;
    // A receiver may add or remove components, so the loop walks a copy; the isAlive() test then
    // skips those that an earlier receiver destroyed.
    for (const auto& component : std::vector(components_)) {
        const Component& receiver = *component;
        const TypeInfo* type = Types::find(typeid(receiver));
        if (!type || !component->isAlive()) continue;
        const auto message = std::ranges::find(type->messages, method, &MessageInfo::name);
        if (message == type->messages.end()) continue;
        Log::guarded([&] { message->deliver(*component, argument); });
        // Counts as delivered even if the method threw, since the guard has logged that.
        delivered = true;
    }
    return delivered;
}

bool SceneObject::shouldBeActive() const {
    const Transform* parent = transform_->parent();
    return activeSelf_ && !dormant_ && isAlive() && (!parent || parent->sceneObject().active_);
}

/// All flags are settled before the first callback, so that a callback sees the whole tree as it now is.
void SceneObject::refreshActivity() {
    std::vector<Component*> affected;
    collectActivityChanges(affected);
    for (Component* component : affected) component->refreshActivity();
}

void SceneObject::collectActivityChanges(std::vector<Component*>& affected) {
    // An object whose state stays the same ends the descent, because its children depend on
    // nothing higher up than its `active_`. Switching off A above B (on) above C (off) flips A and
    // B and stops at C.
    if (shouldBeActive() == active_) return;
    // Must flip before the children are visited, as their shouldBeActive() reads it.
    active_ = !active_;
    for (const auto& component : components_) {
        if (!active_) component->stopAllRoutines();
        affected.push_back(component.get());
    }
    for (const Transform* child : transform_->children()) child->sceneObject().collectActivityChanges(affected);
}

}  // namespace Engine
