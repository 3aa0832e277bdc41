/// Runs the packed sample in the caller's own world, as if it had a window.
#pragma once

#include <string_view>

namespace Testing {

/// Runs frames until the launch has finished and the scripts show their first screen; throws when it does not.
void launchSample();

/// Clicks, with the mouse, the middle of the UI object with this name or path.
void clickOn(std::string_view nameOrPath);

}  // namespace Testing
