/// What stands in for the phone's side on a desktop.
#pragma once

#include <memory>

namespace Engine {

class NativeLayer;

/// It answers the SDK's hand-shake and the questions about the device, and with a window it uses the clipboard and
/// the browser. Other calls are logged by name; their arguments never are, since they may be keys or tokens.
std::shared_ptr<NativeLayer> makeDesktopLayer();

}  // namespace Engine
