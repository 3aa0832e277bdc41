/*
 * Registers the scene's own classes for content, with `Component` and `Asset` ahead of the classes
 * that name them as their base.
 */
#include "engine/scene/types.h"

#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void registerSceneTypes() {
    Types::add<SceneObject, Object>("SceneObject");
    Types::add<Component, Object>("Component");
    Types::add<Transform, Component>("Transform");
    Types::add<Asset, Object>("Asset");
    Types::add<ObjectTemplate, Asset>("ObjectTemplate");
}

}  // namespace Engine
