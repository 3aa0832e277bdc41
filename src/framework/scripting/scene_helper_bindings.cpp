/*
 * Publishes the scene helpers to Lua by filling one table in a single chain of calls. The strings
 * are the names that scripts look up and the pointers are the functions they reach, so a C++
 * function can be renamed freely while its string stays the same, but changing a string breaks the
 * scripts that use it. A new helper stays out of reach of this table until it gets an entry here.
 */
#include "framework/scripting/scene_helper_bindings.h"

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/graphics/renderers.h"
#include "engine/lua/binder.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/scripting/scene_helpers.h"

namespace Tarvik {

void bindSceneHelpers(LuaState& lua) {
    // Each function is bound by its bare address, which works only while the name has one
    // overload. Adding a second overload to a helper makes its entry ambiguous until the wanted
    // signature is spelled out with a cast.
    lua.bindTable("Tarvik.Util")
        .function("SetObjLayer", &Util::SetObjLayer)
        .function("ClearChild", &Util::ClearChild)
        .function("SetParticleSystemNotActiveSelf", &Util::SetParticleSystemNotActiveSelf)
        .function("FindChildAndGetComponent", &Util::FindChildAndGetComponent)
        .function("TranSetText", &Util::TranSetText)
        .function("TextExchange", &Util::TextExchange)
        .function("SetAnimationSpeed", &Util::SetAnimationSpeed)
        .function("GetAnimationLength", &Util::GetAnimationLength)
        .function("GetCurrentAnimatorLength", &Util::GetCurrentAnimatorLength)
        .function("GetOpenAnimationName", &Util::GetOpenAnimationName)
        .function("GetCloseAnimationName", &Util::GetCloseAnimationName)
        .function("SetPlayAbleTrack", &Util::SetPlayAbleTrack)
        .function("SetTransformToLocal", &Util::SetTransformToLocal)
        .function("SetTranlocalPosition", &Util::SetTranlocalPosition)
        .function("SetLocalPostion", &Util::SetLocalPostion)
        .function("MoveToPosition", &Util::MoveToPosition)
        .function("TrunToRotation", &Util::TrunToRotation)
        .function("SetParentAndToLocal", &Util::SetParentAndToLocal)
        .function("SetTranParent", &Util::SetTranParent)
        .function("GetRotateRoundPos", &Util::GetRotateRoundPos)
        .function("AddUICompToPanel", &Util::AddUICompToPanel)
        .function("SetCanvasAllShaderChannels", &Util::SetCanvasAllShaderChannels)
        .function("GetContentSize", &Util::GetContentSize)
        .function("SetScreenOrientation", &Util::SetScreenOrientation)
        .function("CreateMaterial", &Util::CreateMaterial)
        .function("CombineObject", &Util::CombineObject);
}

}  // namespace Tarvik
