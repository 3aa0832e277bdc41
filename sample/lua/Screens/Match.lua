-- Plays out a match that has been decided: the script given to Open, or else the one of the preference "sample.seed".
local Commentary = require("Match.Commentary")
local MatchScript = require("Match.MatchScript")
local Router = require("Logic.Router")
local SoccerCtrl = require("Match.SoccerCtrl")

local Util, Vector3 = Tarvik.Util, Engine.Vector3

local Match = {}

local STEPS_A_SECOND = 50 -- of the physics; at one frame for each, the picture is at its smoothest
local SHADOW_SLANT = 0.45 -- units aside for each unit of the ball's height

local isOpen, ball, shadow, startTime, formerFrameRate

local function wholeNumberPref(key, default)
    local text = Util.GetStringPrefs(key, tostring(default))
    return tonumber(text:match("^%-?%d+$"))
        or error(("the preference %s is \"%s\", not a whole number"):format(key, text))
end

-- Someone who watches gets another match each time; a run without a window or a chosen seed repeats.
local function defaultSeed()
    return Engine.Application.headless and 1 or os.time() % 1000000
end

local function handOver(script, formations)
    SoccerGamePart = {
        GetGameResult = function() return script end,
        GetFormation = function() return formations end,
    }
    SoccerGameNetwork.UpdateGameResult()
end

local function finish(script, goals)
    print(("Full time, after %d seconds of highlights."):format(Engine.Time.now - startTime))
    local shown, decided = Commentary.Result(goals), Commentary.Result(MatchScript.Goals(script))
    print("Shown:   " .. shown)
    print("Decided: " .. decided)
    if shown ~= decided then ErrLogPart.Fail("The pitch showed " .. shown .. ", but the server decided " .. decided) end
    Router.Finish()
end

local function onSceneLoaded(script)
    if not isOpen then return end
    startTime = Engine.Time.now
    ball, shadow = Engine.SceneObject.find("/Ball").transform, Engine.SceneObject.find("/BallShadow").transform
    SoccerCtrl.Open(script, {onBack = Match.OnPressBack, onExit = function(goals) finish(script, goals) end})
end

-- `formations` goes with a script that does not use those of MatchScript.
function Match.Open(script, formations)
    local application = Engine.Application
    formerFrameRate = application.targetFrameRate
    local defaultRate = application.headless and formerFrameRate or STEPS_A_SECOND
    application.targetFrameRate = wholeNumberPref("sample.fps", defaultRate)

    script = script or MatchScript.Make(wholeNumberPref("sample.seed", defaultSeed()))
    handOver(script, formations or MatchScript.Formations())
    isOpen = true
    Tarvik.LuaHelper.GetResManager():LoadLevelAdd("match", script, onSceneLoaded)
end

function Match.Close()
    if SoccerPitch.current then SoccerPitch.current:StopGame() end
    SoccerCtrl.Close()
    Engine.Application.targetFrameRate = formerFrameRate
    isOpen, ball, shadow = false, nil, nil
end

function Match.OnPressBack()
    if ball then Router.Finish() end
end

-- From straight above, only its shadow tells how high the ball is.
function Match.OnLateFrame()
    if not (ball and ball:isAlive()) then return end
    local position = ball.position
    local aside = position.y * SHADOW_SLANT
    shadow.position = Vector3(position.x - aside, shadow.position.y, position.z - aside)
    SoccerCtrl.OnFrame()
end

return Match
