#include "engine/assets/bindings.h"

#include "engine/assets/raw_assets.h"
#include "engine/lua/binder.h"

namespace Engine {

// Scripts reach bundles only through the resource manager, which counts their users and paces their opening.
void bindAssets(LuaState& lua) {
    lua.bindClass<TextAsset>("Engine.TextAsset")
        .property("text", &TextAsset::text)
        .property("bytes", &TextAsset::bytes);
    lua.bindClass<VideoClip>("Engine.VideoClip").property("bytes", &VideoClip::bytes);
}

}  // namespace Engine
