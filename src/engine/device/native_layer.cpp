#include "engine/device/native_layer.h"

#include "engine/core/error.h"
#include "engine/core/text.h"
#include "engine/device/desktop_layer.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

std::shared_ptr<NativeLayer>& installed() {
    static std::shared_ptr<NativeLayer> layer;
    return layer;
}

}  // namespace

void JavaObject::throwUnexpected(std::string_view member, const JavaValue& value) {
    constexpr std::string_view kinds[] = {"null", "a boolean", "an int", "a long", "a string", "an object"};
    throw Error("the Java member {} unexpectedly gave {}", member, kinds[value.index()]);
}

NativeLayer& NativeLayer::current() {
    if (!installed()) installed() = makeDesktopLayer();
    return *installed();
}

void NativeLayer::install(std::shared_ptr<NativeLayer> layer) {
    installed() = std::move(layer);
}

void NativeLayer::sendMessage(std::string objectName, std::string method, std::string text) {
    World::post([objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
        SceneObject* receiver = SceneObject::find(objectName);
        if (!receiver || !receiver->sendMessage(method, text))
            Log::warning(
                fmt::format("no object \"{}\" takes the native message {}", excerpt(objectName), excerpt(method)));
    });
}

}  // namespace Engine
