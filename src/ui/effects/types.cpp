/*
 * Registers the effect types by name, each together with a base type, and has GlowEffect add its
 * shader. The names are separate strings, so renaming a class does not change them.
 */
#include "ui/effects/types.h"

#include "engine/scene/fields.h"
#include "ui/effects/door.h"
#include "ui/effects/glow_effect.h"
#include "ui/effects/particle_manager.h"
#include "ui/effects/shake_camera.h"
#include "ui/effects/show_fps.h"

namespace Tarvik {

void registerEffectTypes() {
    Types::add<Door, Component>("Door");
    Types::add<Effect::GlowEffect, ImageEffect>("GlowEffect");
    Types::add<ParticleManager, Manager>("ParticleManager");
    Types::add<ShakeCamera, Component>("ShakeCamera");
    Types::add<ShowFPS, Component>("ShowFPS");
    Effect::GlowEffect::addShader();
}

}  // namespace Tarvik
