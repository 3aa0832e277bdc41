/*
 * Builds object trees in two passes, first the objects and components, then the fields, so that a
 * field may refer to anything in the same batch. Reading queues the fields in unreadFields_, while
 * copying collects pairs of components and a map from originals to copies. Tops gather in tops_
 * until they are released or woken.
 */
#include "engine/scene/object_builder.h"

#include <algorithm>

#include "engine/scene/layers.h"
#include "engine/scene/object_template.h"

namespace Engine {

SceneObject& SceneObject::clone(Transform* parent) const {
    ObjectBuilder builder;
    SceneObject& copy = builder.copy(*this, parent);
    builder.wake();
    return copy;
}

ObjectBuilder::~ObjectBuilder() {
    for (const auto& top : *tops_) top->destroyNow();
}

void ObjectBuilder::read(const std::vector<DataNode>& trees) {
    for (const DataNode& tree : trees) readObject(tree, nullptr);
    // Only now does everything exist that a field may refer to.
    for (const auto& [component, data] : std::exchange(unreadFields_, {}))
        Types::of(*component).readFields(*component, data.within(component->sceneObject(), tops_));
}

SceneObject& ObjectBuilder::copy(const SceneObject& original, Transform* parent) {
    SceneObject& top = create(original.name(), parent, /*isTop=*/true);
    copyInto(top, original);
    return top;
}

void ObjectBuilder::wake() {
    std::vector<Component*> affected;
    for (const auto& top : release()) {
        top->dormant_ = false;
        // A top with a parent got it at creation; one without is linked only now, on waking.
        if (!top->transform().parent()) top->transform().link(nullptr);
        top->collectActivityChanges(affected);
    }
    // Refreshing waits until every tree has left dormancy, so a component refreshed early finds
    // the later trees awake too.
    for (Component* component : affected) component->refreshActivity();
}

SceneObject& ObjectBuilder::create(std::string name, Transform* parent, bool isTop) {
    // Only tops stay dormant, and wake clears the flag on nothing else, so a child's is cleared at
    // once.
    SceneObject& object = SceneObject::createDormant(std::move(name), parent);
    if (isTop)
        tops_->emplace_back(object);
    else
        object.dormant_ = false;
    return object;
}

void ObjectBuilder::readObject(const DataNode& entry, Transform* parent) {
    SceneObject& object = create(entry["name"].asString(), parent, /*isTop=*/!parent);
    const DataNode data = entry.at(object.path());
    data.allowOnly(
        {"name", "template", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"});

    // The template goes in first, so the entry's own tag, layer, active state, components and
    // placement override it, and the template's children come before the entry's.
    if (const auto source = data.find("template"))
        source->blame([&] { copyInto(object, readValue<AssetRef<ObjectTemplate>>(*source)->root()); });
    if (const auto tag = data.find("tag")) object.setTag(tag->asString());
    // An explicit layer wins, then the template's, then the parent's: a child with neither under a
    // parent on layer 5 gets 5.
    if (const auto layer = data.find("layer"))
        layer->blame([&] { object.setLayer(Layers::byName(layer->asString())); });
    else if (parent && !data.find("template"))
        object.setLayer(parent->sceneObject().layer());
    if (const auto active = data.find("active")) object.setActive(active->asBool());
    if (const auto components = data.find("components")) readComponents(object, components->at(object.path()));
    readPlacement(object, data);
    if (const auto children = data.find("children"))
        for (const DataNode& child : children->items()) readObject(child, &object.transform());
}

void ObjectBuilder::readPlacement(SceneObject& object, const DataNode& data) {
    Transform& transform = object.transform();
    if (const auto position = data.find("position")) transform.setLocalPosition(readValue<Vector3>(*position));
    if (const auto rotation = data.find("rotation")) transform.setLocalRotation(readValue<Quaternion>(*rotation));
    if (const auto scale = data.find("scale")) transform.setLocalScale(readValue<Vector3>(*scale));
}

void ObjectBuilder::readComponents(SceneObject& object, const DataNode& data) {
    for (const auto& member : data.members()) {
        const DataNode& fields = member.second;
        fields.blame([&] {
            const TypeInfo& type = Types::get(member.first);
            if (fields.isArray()) {
                // Each item makes a new component, even if one of that type exists: a list of
                // three adds three.
                for (const DataNode& item : fields.items())
                    unreadFields_.emplace_back(&object.addComponent(type), item);
                return;
            }
            // The transform and a template's components are there already; the fields then override theirs.
            const auto& present = object.components();
            // Matches by TypeInfo address, so the first component of this very type is reused, not
            // one whose registered type derives from it.
            const auto same = std::ranges::find(present, &type, [](const auto& each) { return &Types::of(*each); });
            unreadFields_.emplace_back(same != present.end() ? same->get() : &object.addComponent(type), fields);
        });
    }
}

void ObjectBuilder::copyInto(SceneObject& target, const SceneObject& original) {
    CloneMap map;
    Copies copies;
    copyStructure(target, original, map, copies);
    // Fields are copied only when the map is whole: a reference to a sibling becomes one to the
    // sibling's copy, while a target outside the tree is not in the map and stays as it is.
    for (const auto& [from, to] : copies) Types::of(*from).copyFields(*from, *to, map);
}

// The name is left to whoever created the target, so an object made from a template keeps its own.
// Dormant children are skipped, since copying an object below itself would otherwise copy the copy
// without end.
void ObjectBuilder::copyStructure(SceneObject& target, const SceneObject& original, CloneMap& map, Copies& copies) {
    map.emplace(&original, &target);
    target.tag_ = original.tag_;
    target.layer_ = original.layer_;
    target.activeSelf_ = original.activeSelf_;
    for (const auto& component : original.components()) {
        const TypeInfo& type = Types::of(*component);
        Component& copy = &type == &Types::of<Transform>() ? target.transform() : target.addComponent(type);
        map.emplace(component.get(), &copy);
        copies.emplace_back(component.get(), &copy);
    }
    // The one dormant child there can be is the copy itself, when it is made below its original.
    for (const Transform* child : original.transform().children())
        if (const SceneObject& source = child->sceneObject(); !source.dormant_)
            copyStructure(create(source.name(), &target.transform(), /*isTop=*/false), source, map, copies);
}

}  // namespace Engine
