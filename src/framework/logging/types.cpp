/*
 * Registers the log capture under its script-visible name, with `Component` as base.
 */
#include "framework/logging/types.h"

#include "engine/scene/fields.h"
#include "framework/logging/game_logger.h"

namespace Tarvik {

void registerLoggingTypes() {
    Types::add<GameLogger, Component>("GameLogger");
}

}  // namespace Tarvik
