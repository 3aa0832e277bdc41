/// What the scripts and the update read from files: packed bytes, archives and texts in any encoding.
#pragma once

#include <vector>

#include "target.h"

namespace Fuzz {

std::vector<Target> fileTargets();

}  // namespace Fuzz
