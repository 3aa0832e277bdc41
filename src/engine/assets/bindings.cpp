#include "engine/assets/bindings.h"

#include "engine/assets/built_in.h"
#include "engine/assets/bundle.h"
#include "engine/assets/raw_assets.h"
#include "engine/lua/binder.h"

namespace Engine {

void bindAssets(LuaState& lua) {
    lua.bindClass<Bundle>("Engine.Bundle")
        .property("name", &Bundle::name)
        .property("assetPaths", &Bundle::assetPaths)
        .function("open", &Bundle::open)
        .method("load", [](Bundle& self, std::string_view name,
                           std::string_view type) { return self.load(name, Types::get(type)); })
        .method("close", &Bundle::close);
    lua.bindClass<TextAsset>("Engine.TextAsset")
        .property("text", &TextAsset::text)
        .property("bytes", &TextAsset::bytes);
    lua.bindClass<VideoClip>("Engine.VideoClip").property("bytes", &VideoClip::bytes);
    lua.bindTable("Engine.BuiltIn").function("load", [](std::string_view path, std::string_view typeName) {
        return BuiltIn::load(path, Types::get(typeName));
    });
}

}  // namespace Engine
