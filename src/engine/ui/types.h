/// Makes the UI's components known to content.
#pragma once

namespace Engine {

void registerUiTypes();

}  // namespace Engine
