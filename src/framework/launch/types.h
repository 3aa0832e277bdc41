/// The start-up controller and the game manager, for content.
#pragma once

namespace Tarvik {

void registerLaunchTypes();

}  // namespace Tarvik
