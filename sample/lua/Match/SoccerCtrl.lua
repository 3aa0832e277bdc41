-- What the pitch calls by name during a match. The commentary also goes to standard output.
local Commentary = require("Match.Commentary")
local Kit = require("UI.Kit")
local Overlay = require("Match.Overlay")
local Plays = require("Match.Plays")

SoccerCtrl = {}

local ARROW_TOP, ARROW_BOTTOM = 700, -680 -- from the middle of the screen: clear of the score and the comments
local BANNER_ASIDE = 520 -- away from the goal that the ball is in
-- Of game time. The sample's groups take 17 seconds at most, from one start tree to the next; a match that has said
-- nothing for this long waits on a node that never ends.
local STUCK_SECONDS = 60

local script, overlay, onExit
local goals, announcedRound, hideAt
local group, lastHeard -- the group announced last, {round =, index =}; when the pitch last had something to say

local function heard()
    lastHeard = Engine.Time.now
end

local function whereStuck()
    if not group then return "before its first group" end
    local round = script.Templates[group.round]
    local index = math.min(group.index, #round.KeyMovementGroups)
    local tree = round.KeyMovementGroups[index].BehaviorTree
    local name = Plays[tree] and ('"' .. Plays[tree].name .. '"') or "unknown"
    return ("in round %d of %d, group %d of %d, whose tree is %s (%d of the scene's KeymovementGroupBehaviorList)")
        :format(group.round, #script.Templates, index, #round.KeyMovementGroups, name, tree)
end

local function report(time, text)
    print(("%2d' %s"):format(math.floor(time / 60) + 1, text))
end

local function showFor(seconds, component)
    component.sceneObject:setActive(true)
    hideAt[component] = Engine.Time.now + seconds
end

local function announce(text, seconds)
    overlay.noticeText.text = text
    showFor(seconds, overlay.notice)
end

-- Once the scene has loaded. `handlers` has onBack(), and onExit(goals) for the end of the match.
function SoccerCtrl.Open(matchScript, handlers)
    script, overlay, onExit = matchScript, Overlay.New(handlers.onBack), handlers.onExit
    goals, announcedRound, hideAt = {}, nil, {}
    group = nil
    heard()

    Engine.Canvas.updateAll() -- the arrow's frame is measured now
    local pitch = SoccerPitch.current
    pitch:SetTimeText(overlay.clock)
    pitch:SetCanvasRoot(overlay.pointers)
    pitch:SetControllerName(overlay.nameLabel)
    pitch:SetPlayerArrow(overlay.arrow, overlay.pointers, ARROW_TOP, ARROW_BOTTOM)

    local home, away = Commentary.TEAMS[script.IsHomeField], Commentary.TEAMS[not script.IsHomeField]
    local welcome = ("%s are at home to %s."):format(home, away)
    print(welcome)
    announce(welcome, 6)
end

function SoccerCtrl.Close()
    if overlay then Kit.Destroy(overlay.canvas) end
    script, overlay, onExit, lastHeard = nil, nil, nil, nil
end

function SoccerCtrl.OnFrame()
    for component, time in pairs(hideAt) do
        if Engine.Time.now >= time then
            component.sceneObject:setActive(false)
            hideAt[component] = nil
        end
    end
    if lastHeard and Engine.Time.now - lastHeard > STUCK_SECONDS then
        lastHeard = nil -- said once
        ErrLogPart.Fail(("The match has stood still for %d seconds %s"):format(STUCK_SECONDS, whereStuck()))
    end
end

function SoccerCtrl.AddScore(isMyself)
    heard()
    table.insert(goals, isMyself)
    overlay.score.text = ("%d - %d"):format(Commentary.Score(goals))
    overlay.scorer.text = Commentary.TEAMS[isMyself]
    overlay.goalBanner.transform.anchoredPosition = Engine.Vector2(0, isMyself and -BANNER_ASIDE or BANNER_ASIDE)
    overlay.pointers.sceneObject:setActive(false) -- they stand still while play is paused, and the camera does not
end

function SoccerCtrl.ExitGame()
    onExit(goals)
end

-- The start tree asks before every group; only a round's first is announced.
function SoccerCtrl.AddAdmissionComment(time, _, duration)
    heard()
    overlay.pointers.sceneObject:setActive(true)
    local round = Commentary.RoundAt(script, time)
    group = {round = round, index = group and group.round == round and group.index + 1 or 1}
    if round == announcedRound then return end
    announcedRound = round

    local opening = Commentary.RoundOpening(script, round)
    report(time, opening)
    announce(opening, duration)
end

function SoccerCtrl.AddScreenComment(time, commentType, ...)
    heard()
    local line = Commentary.Line(script, commentType, ...)
    report(time, line)
    overlay.commentText.text = line
    return overlay.comment
end

function SoccerCtrl.AddComment(_, commentType, index1, index2, isAttacker1, isAttacker2, isTrivial1, isTrivial2, goaled,
                               duration, blinkFrequency)
    heard()
    if goaled then
        showFor(duration, overlay.goalBanner)
        SoccerPitch.current:FlashGoal(overlay.goalBanner, 1 / blinkFrequency, duration / 2)
    end
    return Commentary.Line(script, commentType, index1, index2, isAttacker1, isAttacker2, isTrivial1, isTrivial2)
end

function SoccerCtrl.GetCommentItem(text)
    return Overlay.Bubble(overlay, text)
end

function SoccerCtrl.GetSkill(skillId)
    return Overlay.Skill(overlay, Commentary.SKILLS[skillId])
end

-- The odds are the attackers'; the panel shows the user's own, and does not give the outcome away.
function SoccerCtrl.GetAttributeFeedback(_, successRate, isAttacker)
    local odds = isAttacker and successRate or 100 - successRate
    return Overlay.Odds(overlay, (isAttacker and "Attack " or "Defence ") .. odds .. "%", odds >= 50)
end

local function duellist(isAttacker, playerIndex, abilityIds)
    local abilities = {}
    for index, id in ipairs(abilityIds) do abilities[index] = Commentary.ABILITIES[id] end
    return {
        name = Commentary.Name(script, isAttacker, playerIndex, false),
        abilities = table.concat(abilities, " · "),
        isMine = isAttacker == SoccerGameNetwork.IsMyRound(),
    }
end

function SoccerCtrl.GetAbilityFeedback(_, successRate, isAttacker1, index1, abilities1, _, isAttacker2, index2,
                                       abilities2)
    local first, second = duellist(isAttacker1, index1, abilities1), duellist(isAttacker2, index2, abilities2)
    return Overlay.Duel(overlay, first, second, successRate)
end

return SoccerCtrl
