#pragma once

namespace Engine {

/// Makes the graphics assets and components known to content.
void registerGraphicsTypes();

}  // namespace Engine
