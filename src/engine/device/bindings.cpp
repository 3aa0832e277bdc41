#include "engine/device/bindings.h"

#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/lua/binder.h"

namespace Engine {

void bindDevice(LuaState& lua) {
    lua.bindTable("Engine.Preferences")
        .function("getString", &Preferences::getString)
        .function("getInt", &Preferences::getInt)
        .function("has", &Preferences::has)
        .function("setString", &Preferences::setString)
        .function("setInt", &Preferences::setInt)
        .function("remove", &Preferences::remove)
        .function("clear", &Preferences::clear)
        .function("save", &Preferences::save);
    lua.bindTable("Engine.Device")
        .staticProperty("uniqueIdentifier", &Device::uniqueIdentifier)
        .staticProperty("model", [] { return Device::facts().model; })
        .staticProperty("name", [] { return Device::facts().name; })
        .staticProperty("operatingSystem", [] { return Device::facts().operatingSystem; })
        .staticProperty("processorCount", [] { return Device::facts().processorCount; })
        .staticProperty("memoryMegabytes", [] { return Device::facts().memoryMegabytes; });
}

}  // namespace Engine
