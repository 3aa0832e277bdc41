/*
 * Reads one tree, keeps its released but never woken root as the model for clones, and destroys it
 * on unload or destruction.
 */
#include "engine/scene/object_template.h"

#include "engine/scene/object_builder.h"

namespace Engine {

ObjectTemplate::ObjectTemplate(const DataNode& data) {
    ObjectBuilder builder;
    builder.read({data});
    root_ = builder.release().front();
    setName(root_->name());
}

ObjectTemplate::~ObjectTemplate() {
    ObjectTemplate::OnUnload();
}

SceneObject& ObjectTemplate::instantiate(Transform* parent) const {
    return root_->clone(parent);
}

void ObjectTemplate::OnUnload() {
    // Null once the tree is already gone, as when unloading came before the destructor.
    if (root_) root_->destroyNow();
}

}  // namespace Engine
