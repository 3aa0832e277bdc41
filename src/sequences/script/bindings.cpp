/*
 * Gives the Lua scripts one table through which they trigger the fetch of a match and ask about
 * its rounds and players.
 */
#include "sequences/script/bindings.h"

#include "engine/lua/binder.h"
#include "sequences/script/soccer_game_network.h"

namespace Tarvik {

void bindMatchScript(LuaState& lua) {
    lua.bindTable("SoccerGameNetwork")
        .function("UpdateGameResult", &SoccerGameNetwork::UpdateGameResult)
        .function("IsMyRound", &SoccerGameNetwork::IsMyRound)
        .function("GetPlayerId", &SoccerGameNetwork::GetPlayerId);
}

}  // namespace Tarvik
