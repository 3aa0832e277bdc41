#pragma once

#include <string_view>

#include "engine/core/error.h"
#include "framework/prelude.h"

namespace Tarvik {

/// What `reference` points at. When a scene or a script has left it empty, the error names `what`.
template <class Reference>
auto& required(const Reference& reference, std::string_view what) {
    if (!reference) throw Error("{} is missing", what);
    return *reference;
}

}  // namespace Tarvik
