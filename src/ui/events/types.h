/// Makes the event listeners known to content.
#pragma once

namespace Tarvik {

void registerEventTypes();

}  // namespace Tarvik
