/// A tree of objects that stands outside the world and is copied into it.
#pragma once

#include "engine/scene/asset.h"

namespace Engine {

class DataNode;
class SceneObject;
class Transform;

class ObjectTemplate final : public Asset {
public:
    /// `data` is one object with its components and children.
    explicit ObjectTemplate(const DataNode& data);
    ~ObjectTemplate() override;

    SceneObject& instantiate(Transform* parent = nullptr) const;

    /// No callback ever runs in it.
    SceneObject& root() const { return *root_; }

private:
    void OnUnload() override;

    Ref<SceneObject> root_;
};

}  // namespace Engine
