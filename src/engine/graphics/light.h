#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// One sun and an even glow. The defaults light a scene that has no `Light`.
struct Lighting {
    Vector3 direction{0.36f, -0.8f, 0.48f};  // the way the light travels
    Color color{0.65f, 0.65f, 0.65f, 1};
    Color ambient{0.45f, 0.45f, 0.45f, 1};
};

/// The sun, shining along its object's forward axis. Only the first enabled one counts.
class Light final : public Component {
public:
    static Lighting current();

    Color color = Lighting{}.color;
    Color ambient = Lighting{}.ambient;

    static void Describe(Fields<Light>& fields);
};

}  // namespace Engine
