/// Bundles that depend on each other would wait for each other for ever.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace Tarvik {

/// Removes each dependency that closes a circle, and describes those circles: "a -> b -> a".
std::vector<std::string> cutDependencyCycles(std::map<std::string, std::vector<std::string>>& dependencies);

}  // namespace Tarvik
