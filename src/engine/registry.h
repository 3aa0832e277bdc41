/// Makes every engine class known to content.
#pragma once

namespace Engine {

/// Once per process, before anything is loaded.
void registerEngineTypes();

}  // namespace Engine
