#pragma once

namespace Engine {

/// Registers the plain asset types with their formats, and lets scenes be found in bundles.
void registerAssetTypes();

}  // namespace Engine
