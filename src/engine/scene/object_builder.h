/// Builds trees of objects from content and from other objects. What it builds is dormant until it is woken, so no
/// callback ever sees half a tree; what has not been handed over when the builder goes is destroyed.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/data_node.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type_info.h"

namespace Engine {

class ObjectBuilder {
public:
    ObjectBuilder() = default;
    ObjectBuilder(const ObjectBuilder&) = delete;
    ObjectBuilder& operator=(const ObjectBuilder&) = delete;
    ~ObjectBuilder();

    /// Trees that may refer to each other.
    void read(const std::vector<DataNode>& trees);
    SceneObject& copy(const SceneObject& original, Transform* parent);

    /// Both hand the trees over; `wake` brings them into the world, in order.
    std::vector<Ref<SceneObject>> release() { return std::exchange(*tops_, {}); }
    void wake();

private:
    using Copies = std::vector<std::pair<const Component*, Component*>>;

    SceneObject& create(std::string name, Transform* parent, bool isTop);
    void readObject(const DataNode& entry, Transform* parent);
    void readPlacement(SceneObject& object, const DataNode& data);
    void readComponents(SceneObject& object, const DataNode& data);
    void copyInto(SceneObject& target, const SceneObject& original);
    void copyStructure(SceneObject& target, const SceneObject& original, CloneMap& map, Copies& copies);

    std::shared_ptr<std::vector<Ref<SceneObject>>> tops_ = std::make_shared<std::vector<Ref<SceneObject>>>();
    std::vector<std::pair<Component*, DataNode>> unreadFields_;
};

}  // namespace Engine
