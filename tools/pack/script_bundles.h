/// The scripts, checked and laid out as the Lua loader expects them.
#pragma once

#include "pack/asset_bundles.h"

namespace Tarvik::Pack {

inline constexpr std::string_view kScriptFolder = "lua/";

/// The bundles for 32-bit and for 64-bit builds. Both hold source text, which either can run.
BundlePlans planScriptBundles(const FileSet& scripts, bool splitLayout, Faults& faults);

}  // namespace Tarvik::Pack
