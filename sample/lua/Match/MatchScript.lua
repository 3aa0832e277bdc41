-- Stands in for the game server: decides a whole match from a seed. Plain tables, and nothing of the engine.
local Dice = require("Match.Dice")
local Plays = require("Match.Plays")
local Tactics = require("Match.Tactics")

local MatchScript = {}

local DURATION = 90 * 60 -- seconds
local ROUNDS = 10
local BENCH_SIZE = 5
local SUBSTITUTION_ROUNDS = {Mine = 7, Opponent = 8} -- the pitch makes one change a round
local HOME_ATTACKS, AWAY_ATTACKS = 1, 2
local KEEPER, FIELD_PLAYER = 1, 2
local BENCH_REGION_IDS = {Mine = 19, Opponent = 15} -- beside each bench, as that team sees the pitch
local ATTACK_SKILLS, DEFENCE_SKILL = {1, 2}, 3

-- In percent.
local BUILD_UP_CHANCE, SKILL_CHANCE, USER_CHANCE = 70, 45, 35
local BUILD_UP_ODDS, FINISHING_ODDS = {55, 90}, {25, 65}

local NAMES = {
    Mine = {
        "Abara", "Brandt", "Castell", "Dunmore", "Eklund", "Farrow", "Gallo", "Hale", "Ibarra", "Jansen", "Kovac",
        "Lindo", "Marsh", "Novak", "Okoro", "Pell",
    },
    Opponent = {
        "Quill", "Rask", "Soler", "Tanaka", "Ulmer", "Varga", "Wynn", "Xander", "Yilmaz", "Zoric", "Aldous", "Bexley",
        "Corso", "Dray", "Esker", "Finch",
    },
}

local function range(first, last)
    local list = {}
    for value = first, last do table.insert(list, value) end
    return list
end

local function replace(list, old, new)
    for index, value in ipairs(list) do
        if value == old then list[index] = new end
    end
end

local function makeMember(side, number, name, position)
    return {
        Id = side .. number, Name = name, Type = 0, Pos = position, Block = BENCH_REGION_IDS[side],
        ProtoId = number, Level = 1, FormationIdx = 0, CalcAttr = {}, PropLevel = {}, SkillList = {},
    }
end

-- The keeper and the substitutes may stand anywhere among the members. Besides the script's `record`, a team has the
-- numbers of its `keeper`, its `bench`, and its `field` players from the back to the front.
local function makeTeam(dice, side, clubId)
    local numbers = dice:Shuffled(range(0, Tactics.SQUAD_SIZE + BENCH_SIZE - 1))
    local team = {
        keeper = numbers[1],
        field = {unpack(numbers, 2, Tactics.SQUAD_SIZE)},
        bench = {unpack(numbers, Tactics.SQUAD_SIZE + 1)},
    }
    table.sort(team.field)

    local keeperPlace, members = 1, {}
    for _, number in ipairs(team.field) do
        if number < team.keeper then keeperPlace = keeperPlace + 1 end
    end
    for index, name in ipairs(dice:Shuffled(NAMES[side])) do
        members[index] = makeMember(side, index - 1, name, index - 1 == team.keeper and KEEPER or FIELD_PLAYER)
    end
    local formationId = Tactics.FormationId(dice:Roll(1, Tactics.SHAPE_COUNT), keeperPlace)
    team.record = {ClubId = clubId, FormationId = formationId, Members = members}
    return team
end

local function substitute(dice, team)
    local leaving
    repeat leaving = dice:Pick(team.field) until leaving ~= team.user
    replace(team.field, leaving, table.remove(team.bench))
end

-- Some of the six field players from `firstPlace` on. The user is made the first of them more often than is his due.
local function pickPlayers(dice, team, firstPlace)
    local players = dice:Shuffled({unpack(team.field, firstPlace, firstPlace + 5)})
    if team.user and dice:Chance(USER_CHANCE) then
        replace(players, team.user, players[1])
        players[1] = team.user
    end
    return players
end

local function pickPlay(dice, finishes)
    local lots = {}
    for tree = 0, #Plays do
        if Plays[tree].finishes == finishes then
            for _ = 1, Plays[tree].weight do table.insert(lots, tree) end
        end
    end
    return dice:Pick(lots)
end

local function makeDuel(id, attackers, defender, odds, success)
    return {
        KeyMovementId = id, AttackBlock = 0, AttackPlayerIdx = attackers, DefencePlayerIdx = defender,
        AttackSkillIdx = {0}, DefenceSkillIdx = {0}, SuccessRate = odds, Success = success,
    }
end

-- The first duel decides the group. The second brings in the third attacker and the second defender.
local function makeGroup(dice, attack, defence, finishes)
    local attackers, defenders = pickPlayers(dice, attack, 5), pickPlayers(dice, defence, 1)
    local odds = dice:Roll(unpack(finishes and FINISHING_ODDS or BUILD_UP_ODDS))
    local duel = makeDuel(1, {attackers[1], attackers[2]}, defenders[1], odds, dice:Chance(odds))
    if dice:Chance(SKILL_CHANCE) then
        if duel.Success then duel.AttackSkillIdx = {dice:Pick(ATTACK_SKILLS)} end
        if not duel.Success then duel.DefenceSkillIdx = {DEFENCE_SKILL} end
    end
    return {
        KeyMovementGroupId = 0, AttackPlayerIdx = attackers[1], SkillIdx = {}, BehaviorTree = pickPlay(dice, finishes),
        KeyMovements = {duel, makeDuel(2, {attackers[3]}, defenders[2], 100, true)},
    }
end

local function succeeds(group)
    for _, duel in ipairs(group.KeyMovements) do
        if not duel.Success then return false end
    end
    return true
end

local function makeRound(dice, index, homeAttacks, attack, defence)
    local groups = {}
    if dice:Chance(BUILD_UP_CHANCE) then groups[1] = makeGroup(dice, attack, defence, false) end
    if #groups == 0 or succeeds(groups[1]) then table.insert(groups, makeGroup(dice, attack, defence, true)) end

    local slot = DURATION / ROUNDS
    return {
        AttackTeamType = homeAttacks and HOME_ATTACKS or AWAY_ATTACKS, Wing = 0,
        StartTime = (index - 1) * slot + dice:Roll(60, slot - 60),
        AttackTeamData = {Squad = {attack.keeper, unpack(attack.field)}},
        DefenceTeamData = {Squad = {defence.keeper, unpack(defence.field)}},
        KeyMovementGroups = groups,
    }
end

-- The table that SoccerGamePart.GetGameResult hands over.
function MatchScript.Make(seed)
    local dice = Dice.New(seed)
    local teams = {Mine = makeTeam(dice, "Mine", 1), Opponent = makeTeam(dice, "Opponent", 2)}
    local mine, opponent = teams.Mine, teams.Opponent
    mine.user = mine.field[dice:Roll(5, #mine.field)]
    local user = mine.record.Members[mine.user + 1]
    user.Type = 1

    local isHome, rounds = dice:Chance(50), {}
    for index, turn in ipairs(dice:Shuffled(range(1, ROUNDS))) do
        for side, round in pairs(SUBSTITUTION_ROUNDS) do
            if round == index then substitute(dice, teams[side]) end
        end
        local weAttack = turn % 2 == 0
        local attack, defence = weAttack and mine or opponent, weAttack and opponent or mine
        rounds[index] = makeRound(dice, index, weAttack == isHome, attack, defence)
    end
    return {
        IsHomeField = isHome, Seed = seed, Duration = DURATION, CurrentPlayerId = user.Id,
        Mine = mine.record, Opponent = opponent.record, Templates = rounds, FieldArea = Tactics.FieldAreas(),
    }
end

-- The table that SoccerGamePart.GetFormation hands over; it serves every seed.
MatchScript.Formations = Tactics.Formations

function MatchScript.IsMyRound(script, round)
    return (round.AttackTeamType == HOME_ATTACKS) == script.IsHomeField
end

-- The decided goals in their order: true for one of the user's team, false for one against it.
function MatchScript.Goals(script)
    local goals = {}
    for _, round in ipairs(script.Templates) do
        for _, group in ipairs(round.KeyMovementGroups) do
            local play = Plays[group.BehaviorTree]
            if play and play.finishes and succeeds(group) then
                table.insert(goals, MatchScript.IsMyRound(script, round))
            end
        end
    end
    return goals
end

return MatchScript
