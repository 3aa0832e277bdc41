/// Makes the sound components known by name.
#pragma once

namespace Tarvik {

void registerSoundTypes();

}  // namespace Tarvik
