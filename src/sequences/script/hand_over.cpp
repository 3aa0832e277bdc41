// Fetching a match from the scripts.

#include <utility>

#include "framework/scripting/lua_calls.h"
#include "sequences/script/soccer_game_network.h"

namespace Tarvik::SoccerGameNetwork {
namespace {

constexpr std::string_view kModule = "SoccerGamePart";

/// An error in them names the function that gave them, since the match's keys are named alone.
std::vector<Conf_Formation> fetchFormations() {
    // The fetch stands outside the try, so only errors from reading the records gain the prefix
    // here.
    const LuaTable formations = Util::fetchTable(kModule, "GetFormation");
    try {
        return Conf_Formation::ArrayFromLua(formations);
    } catch (const Error& error) {
        throw Error("GetFormation: {}", error.what());
    }
}

}  // namespace

void UpdateGameResult() {
    const LuaTable script = Util::fetchTable(kModule, "GetGameResult");
    const bool isHomeField = LuaValue::BoolValue(script, "IsHomeField");
    auto mine = readPart(script, "Mine", &SoccerTeamResult::FromLua);
    auto opponent = readPart(script, "Opponent", &SoccerTeamResult::FromLua);
    // At least one round is required, so that a first round exists once replaceMatch sets
    // RoundIndex to 0.
    auto rounds = readFilled<SoccerGameAttackRound>(script, "Templates");
    const std::int32_t seed = LuaValue::IntValue(script, "Seed");
    const std::int32_t duration = LuaValue::IntValue(script, "Duration");
    const auto myFieldShirt = LuaValue::StringValue(script, "MyFieldPlayerShirt");
    const auto myKeeperShirt = LuaValue::StringValue(script, "MyGoalKeeperShirt");
    const auto theirFieldShirt = LuaValue::StringValue(script, "OppFieldPlayerShirt");
    const auto theirKeeperShirt = LuaValue::StringValue(script, "OppGoalKeeperShirt");
    const auto mainPlayerId = LuaValue::StringValue(script, "CurrentPlayerId");
    // Areas already held are copied, not moved out: if a later read throws, as fetchFormations
    // may, FieldAreaDef must still be filled. The scripts are asked only while the list is empty,
    // so an empty answer means asking again with the next match.
    auto fieldAreas =
        FieldAreaDef.empty() ? readPart(script, "FieldArea", &Conf_FieldArea::ArrayFromLua) : FieldAreaDef;
    // Formations come from a script function of their own, not from the match table, and are
    // likewise fetched only while none are held.
    auto formations = FormationDef.empty() ? fetchFormations() : FormationDef;

    // All of it could be read; only now does the previous match give way.
    IsHomeField = isHomeField;
    Seed = seed;
    MatchDuration = static_cast<float>(duration);
    MyFieldPlayerShirt = myFieldShirt;
    MyGoalKeeperShirt = myKeeperShirt;
    OppFieldPlayerShirt = theirFieldShirt;
    OppGoalKeeperShirt = theirKeeperShirt;
    MainPlayerId = mainPlayerId;
    FieldAreaDef = std::move(fieldAreas);
    FormationDef = std::move(formations);
    // Replacing Rounds ends the life of the old round records; replaceMatch points CurrentRound
    // and PreviousRound into the new list before it returns.
    replaceMatch(std::move(mine), std::move(opponent), std::move(rounds));
}

}  // namespace Tarvik::SoccerGameNetwork
