/// The widgets that content can name, and their shaders.
#pragma once

namespace Tarvik {

void registerWidgetTypes();

}  // namespace Tarvik
