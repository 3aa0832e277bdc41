/*
 * Gives Lua scripts their view of the scene: objects, components, transforms, scene loading and
 * the application. `bindScene` runs one helper for each group, and each helper registers names
 * with the binder of the `LuaState` it is handed. Most entries point straight at C++ members;
 * small functions and lambdas stand in where a script passes a type by name or leaves an argument
 * out. Type names go through `Types::get`, so the component searches and `addComponent` share one
 * way of naming types.
 */
#include "engine/scene/bindings.h"

#include "engine/lua/binder.h"
#include "engine/scene/application.h"
#include "engine/scene/layers.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

Component* findComponent(const SceneObject& object, std::string_view type) {
    return object.findComponent(Types::get(type));
}

// Appends to `found` instead of replacing it, so that one vector can gather the matches of many
// objects. Components of one object stay in the order in which the object holds them.
void collect(const SceneObject& object, const TypeInfo& type, std::vector<Component*>& found) {
    for (const auto& component : object.components())
        if (type.matches(*component)) found.push_back(component.get());
}

std::vector<Component*> findComponents(const SceneObject& object, std::string_view type) {
    std::vector<Component*> found;
    collect(object, Types::get(type), found);
    return found;
}

std::vector<Component*> findComponentsBelow(const SceneObject& root, std::string_view typeName,
                                            std::optional<bool> includeInactive) {
    // Looked up once, before the walk; the lambda below then uses the same `TypeInfo` for every
    // object visited.
    const TypeInfo& type = Types::get(typeName);
    std::vector<Component*> found;
    // A script that leaves the flag out gets `ActiveOnly`, the same as passing false.
    root.forEachBelow(includeInactive.value_or(false) ? Search::IncludeInactive : Search::ActiveOnly,
                      [&](const SceneObject& object) { collect(object, type, found); });
    return found;
}

Component* findComponentBelow(const SceneObject& root, std::string_view type, std::optional<bool> includeInactive) {
    // Runs the full search and keeps its first result, so it costs as much as
    // `findComponentsBelow` and follows the same order and the same default for inactive objects.
    const std::vector<Component*> found = findComponentsBelow(root, type, includeInactive);
    return found.empty() ? nullptr : found.front();
}

Component* findComponentAbove(const SceneObject& object, std::string_view type) {
    // Starts at the object itself, not at its parent, so a match on the object wins over one
    // higher up. For C below B below A it looks at C, B and then A, and gives null once A has no
    // parent. Whether an object is active plays no part here.
    for (const Transform* at = &object.transform(); at; at = at->parent())
        if (Component* found = findComponent(at->sceneObject(), type)) return found;
    return nullptr;
}

void bindObjects(LuaState& lua) {
    // `isAlive` takes a `Ref` and not an `Object&`, because the question has to be answerable for
    // an object that is already gone: its `Ref` reads as null, which becomes false.
    lua.bindClass<Object>("Engine.Object")
        .property("typeName", &Object::typeName)
        .method("isAlive", [](const Ref<Object>& object) { return static_cast<bool>(object); });
    lua.bindClass<Asset>("Engine.Asset").property("name", &Asset::name, &Asset::setName);
    lua.bindClass<ObjectTemplate>("Engine.ObjectTemplate").method("instantiate", &ObjectTemplate::instantiate);
    // `setEnabled` is bound both as the setter of `isEnabled` and as a method, so scripts may use
    // either form. `findComponent` needs a lambda because the search works on a scene object: it
    // looks among the components that stand beside this one.
    lua.bindClass<Component>("Engine.Component")
        .property("sceneObject", &Component::sceneObject)
        .property("transform", &Component::transform)
        .property("isEnabled", &Component::isEnabled, &Component::setEnabled)
        .property("isActive", &Component::isActive)
        .method("setEnabled", &Component::setEnabled)
        .method("findComponent",
                [](const Component& self, std::string_view type) { return findComponent(self.sceneObject(), type); })
        .method("destroy", &Component::destroy)
        .method("destroyNow", &Component::destroyNow);
}

void bindSceneObject(LuaState& lua) {
    // `create` serves both as the factory and as a named function. The free functions above take
    // the scene object as their first parameter, which lets them be bound as methods like real
    // members. `isActiveSelf` has a getter alone; the change goes through `setActive`.
    lua.bindClass<SceneObject>("Engine.SceneObject")
        .factory(&SceneObject::create)
        .function("create", &SceneObject::create)
        .function("find", &SceneObject::find)
        .function("roots", &World::roots)
        .method("clone", &SceneObject::clone)
        .property("name", &SceneObject::name, &SceneObject::setName)
        .property("path", &SceneObject::path)
        .property("tag", &SceneObject::tag, &SceneObject::setTag)
        .property("layer", &SceneObject::layer, &SceneObject::setLayer)
        .property("isActiveSelf", &SceneObject::isActiveSelf)
        .property("isActive", &SceneObject::isActive)
        .property("transform", &SceneObject::transform)
        .method("setActive", &SceneObject::setActive)
        .method("keepAcrossScenes", &SceneObject::keepAcrossScenes)
        .method("destroy", &SceneObject::destroy)
        .method("destroyNow", &SceneObject::destroyNow)
        .method("addComponent",
                [](SceneObject& self, std::string_view type) { return &self.addComponent(Types::get(type)); })
        .method("findComponent", &findComponent)
        .method("findComponents", &findComponents)
        .method("findComponentBelow", &findComponentBelow)
        .method("findComponentsBelow", &findComponentsBelow)
        .method("findComponentAbove", &findComponentAbove)
        .method("sendMessage", &SceneObject::sendMessage);
}

void bindTransform(LuaState& lua) {
    // `setParent` is bound twice because a member pointer does not carry default arguments: the
    // first binding expects the full argument list, and the lambda serves calls that give only the
    // parent. `parent`, `children`, `childCount`, `scale`, `right` and `up` have getters alone.
    lua.bindClass<Transform>("Engine.Transform")
        .property("localPosition", &Transform::localPosition, &Transform::setLocalPosition)
        .property("localRotation", &Transform::localRotation, &Transform::setLocalRotation)
        .property("localScale", &Transform::localScale, &Transform::setLocalScale)
        .property("localEulerAngles", &Transform::localEulerAngles, &Transform::setLocalEulerAngles)
        .property("position", &Transform::position, &Transform::setPosition)
        .property("rotation", &Transform::rotation, &Transform::setRotation)
        .property("eulerAngles", &Transform::eulerAngles, &Transform::setEulerAngles)
        .property("scale", &Transform::scale)
        .property("forward", &Transform::forward, &Transform::setForward)
        .property("right", &Transform::right)
        .property("up", &Transform::up)
        .property("hasChanged", &Transform::hasChanged, &Transform::setHasChanged)
        .method("lookAt", &Transform::lookAt)
        .method("rotate", &Transform::rotate)
        .method("rotateAround", &Transform::rotateAround)
        .method("transformPoint", &Transform::transformPoint)
        .method("inverseTransformPoint", &Transform::inverseTransformPoint)
        .property("parent", &Transform::parent)
        .method("setParent", &Transform::setParent)
        .method("setParent", [](Transform& self, Transform* parent) { self.setParent(parent); })
        .property("children", &Transform::children)
        .property("childCount", &Transform::childCount)
        .property("siblingIndex", &Transform::siblingIndex, &Transform::setSiblingIndex)
        .method("child", &Transform::child)
        .method("isBelow", &Transform::isBelow)
        .method("find", &Transform::find)
        .method("require", &Transform::require);
}

void bindScenes(LuaState& lua) {
    lua.bindClass<Operation>("Engine.Operation")
        .property("isDone", &Operation::isDone)
        .property("progress", &Operation::progress);
    lua.bindClass<SceneLoad, Operation>("Engine.SceneLoad").readOnlyField("failed", &SceneLoad::failed);
    // Lua compares two userdata by identity unless `__eq` is given, so two handles to the same
    // scene could differ. The lambda hands the question to the C++ comparison.
    lua.bindClass<SceneHandle>("Engine.SceneHandle")
        .readOnlyField("id", &SceneHandle::id)
        .readOnlyField("name", &SceneHandle::name)
        .method("__eq", [](const SceneHandle& a, const SceneHandle& b) { return a == b; });
    // `load` and `loadAsync` are overloaded in C++, so their plain addresses would be ambiguous;
    // `overloadOf` picks the versions that take a string.
    lua.bindTable("Engine.Scenes")
        .staticProperty("active", &Scenes::active)
        .function("load", overloadOf<std::string>(&Scenes::load))
        .function("loadAsync", overloadOf<std::string>(&Scenes::loadAsync));
    lua.bindTable("Engine.Layers").function("byName", &Layers::byName).function("nameOf", &Layers::nameOf);
    lua.bindValue<LayerMask>("Engine.LayerMask")
        .constructor<>()
        .function("of", &LayerMask::of)
        .field("bits", &LayerMask::bits);
}

void bindApplication(LuaState& lua) {
    // Has to be a reference: the fields below are bound by address, and addresses inside a local
    // copy would dangle as soon as this function returns.
    HostSettings& host = Application::host();
    // `as_const` turns the bound addresses into pointers to const, which keeps scripts from
    // writing the host's settings. `targetFrameRate` goes without it, since it is a wish that
    // scripts may set.
    lua.bindTable("Engine.Application")
        .staticField("packagePath", &std::as_const(host.packagePath))
        .staticField("persistentDataPath", &std::as_const(host.persistentDataPath))
        .staticField("identifier", &std::as_const(host.identifier))
        .staticField("version", &std::as_const(host.version))
        .staticField("headless", &std::as_const(host.headless))
        .staticField("targetFrameRate", &Application::wishes().targetFrameRate)
        .staticProperty("streamingAssetsPath", &Application::streamingAssetsPath)
        .staticProperty("isPaused", &Application::isPaused)
        // An exit status is one byte: a larger one would end the program with another.
        .function("quit", [](std::optional<std::uint8_t> status) { Application::quit(status.value_or(0)); });
}

}  // namespace

// The helpers above are local to this namespace, so a new group of bindings reaches scripts only
// when it is called from here.
void bindScene(LuaState& lua) {
    bindObjects(lua);
    bindSceneObject(lua);
    bindTransform(lua);
    bindScenes(lua);
    bindApplication(lua);
}

}  // namespace Engine
