/// The managers' base and the parameter component, for content.
#pragma once

namespace Tarvik {

void registerUtilTypes();

}  // namespace Tarvik
