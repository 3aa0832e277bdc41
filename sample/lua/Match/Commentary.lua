-- The words of a match: what the trees' comment types, skills and abilities mean, and who is meant.
local MatchScript = require("Match.MatchScript")

local Commentary = {}

-- By isMine.
Commentary.TEAMS = {[true] = "Harbour", [false] = "Foundry"}
Commentary.SKILLS = {"Burst of pace", "Silk touch", "Iron wall"}
Commentary.ABILITIES = {"Pace", "Control", "Marking", "Tackling"}

-- {1} and {2} are the two players whom the node names.
local COMMENTS = {
    [1] = "{1} slips it through to {2}.",
    [2] = "{1} looks long for {2}.",
    [3] = "{1} swings a cross in to {2}.",
    [4] = "{1} plays a one-two with {2}.",
    [5] = "{1} runs at {2}.",
    [6] = "{1} leaves {2} behind!",
    [7] = "{2} reads it and cuts it out.",
    [8] = "{2} takes the ball off {1}.",
    [9] = "{1} scores!",
    [10] = "{1} puts it wide.",
    [11] = "{1} shoots, and the keeper has it.",
    [12] = "{2} trips {1}. Free kick.",
    [13] = "{2} brings {1} down. Penalty!",
    [14] = "{1} switches play to {2}.",

    -- What the players call out.
    [20] = "Here!",
    [21] = "Mine!",
    [22] = "Yes!",
    [23] = "So close!",
}

local function teamOf(script, isMine)
    return isMine and script.Mine or script.Opponent
end

-- Of a player of the group that is being played.
function Commentary.Name(script, isAttacker, playerIndex, isTrivial)
    local team = teamOf(script, isAttacker == SoccerGameNetwork.IsMyRound())
    return team.Members[SoccerGameNetwork.GetPlayerId(isAttacker, playerIndex, isTrivial) + 1].Name
end

function Commentary.Line(script, commentType, index1, index2, isAttacker1, isAttacker2, isTrivial1, isTrivial2)
    local line = COMMENTS[commentType] or error("there is no comment of type " .. commentType)
    return (line:gsub("{(%d)}", function(which)
        if which == "1" then return Commentary.Name(script, isAttacker1, index1, isTrivial1) end
        return Commentary.Name(script, isAttacker2, index2, isTrivial2)
    end))
end

local function squadOf(script, round, isMine)
    return (MatchScript.IsMyRound(script, round) == isMine and round.AttackTeamData or round.DefenceTeamData).Squad
end

local function firstMissing(from, squad)
    local present = {}
    for _, number in ipairs(squad) do present[number] = true end
    for _, number in ipairs(from) do
        if not present[number] then return number end
    end
end

local function substitution(script, previous, round, isMine)
    local before, now = squadOf(script, previous, isMine), squadOf(script, round, isMine)
    local leaving, entering = firstMissing(before, now), firstMissing(now, before)
    if not (leaving and entering) then return nil end
    local members = teamOf(script, isMine).Members
    return ("%s comes on for %s."):format(members[entering + 1].Name, members[leaving + 1].Name)
end

-- The position of the round that the match clock is in.
function Commentary.RoundAt(script, time)
    local current = 1
    for index, round in ipairs(script.Templates) do
        if round.StartTime <= time then current = index end
    end
    return current
end

function Commentary.RoundOpening(script, index)
    local previous, round = script.Templates[index - 1], script.Templates[index]
    local change = previous
        and (substitution(script, previous, round, true) or substitution(script, previous, round, false))
    return Commentary.TEAMS[MatchScript.IsMyRound(script, round)] .. " attack." .. (change and " " .. change or "")
end

-- How many of `goals`, as MatchScript.Goals lists them, are the user's team's and how many the opponent's.
function Commentary.Score(goals)
    local ours = 0
    for _, isMine in ipairs(goals) do ours = ours + (isMine and 1 or 0) end
    return ours, #goals - ours
end

-- "Harbour 2-1 Foundry (Foundry, Harbour, Harbour)"
function Commentary.Result(goals)
    local ours, theirs = Commentary.Score(goals)
    local order = {}
    for index, isMine in ipairs(goals) do order[index] = Commentary.TEAMS[isMine] end
    local result = ("%s %d-%d %s"):format(Commentary.TEAMS[true], ours, theirs, Commentary.TEAMS[false])
    return #goals > 0 and result .. " (" .. table.concat(order, ", ") .. ")" or result
end

return Commentary
