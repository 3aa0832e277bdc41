/// Which bundle each asset goes into, and which bundles that one needs.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/content.h"

namespace Tarvik::Pack {

struct BundlePlan {
    FileSet files;
    std::vector<std::string> dependencies;
};

/// By full bundle name.
using BundlePlans = std::map<std::string, BundlePlan>;

/// Plans the bundles of `assets`, and checks the references and scenes of both sets.
BundlePlans planAssetBundles(const FileSet& assets, const FileSet& builtIn, Faults& faults);

}  // namespace Tarvik::Pack
