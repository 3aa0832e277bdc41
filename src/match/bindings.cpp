/*
 * Makes chosen members of two pitch classes callable from Lua. A method that scripts need has to
 * be listed here under the name they use.
 */
#include "match/bindings.h"

#include "engine/lua/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/pitch/soccer_pitch.h"

namespace Tarvik {

void bindMatch(LuaState& lua) {
    lua.bindClass<SoccerBase>("SoccerBase")
        .method("RandomRange", &SoccerBase::RandomRange)
        .method("RandomValue", &SoccerBase::RandomValue);

    // Names SoccerBase as its base, which is why that class is bound first and its methods are not
    // repeated here.
    lua.bindClass<SoccerPitch, SoccerBase>("SoccerPitch")
        .staticProperty("current", &SoccerPitch::current)
        .method("StopGame", &SoccerPitch::StopGame)
        .method("SetTimeText", &SoccerPitch::SetTimeText)
        .method("SetPlayerArrow", &SoccerPitch::SetPlayerArrow)
        .method("SetControllerName", &SoccerPitch::SetControllerName)
        .method("SetCanvasRoot", &SoccerPitch::SetCanvasRoot)
        .method("FlashGoal", &SoccerPitch::FlashGoal);
}

}  // namespace Tarvik
