/*
 * Supplies the scene's lighting: `Light::current` copies the first active light's direction and
 * colours, or returns the defaults of `Lighting` when there is none.
 */
#include "engine/graphics/light.h"

#include "engine/graphics/active_components.h"
#include "engine/scene/fields.h"

namespace Engine {

Lighting Light::current() {
    const auto lights = activeComponents<Light>();
    if (lights.empty()) return {};
    const Light& sun = *lights.front();
    return {sun.transform().forward(), sun.color, sun.ambient};
}

void Light::Describe(Fields<Light>& fields) {
    fields.add("color", &Light::color).add("ambient", &Light::ambient);
}

}  // namespace Engine
