/// Makes the scripting room's components known by name.
#pragma once

namespace Tarvik {

void registerScriptingTypes();

}  // namespace Tarvik
