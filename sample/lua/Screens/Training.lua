-- A run of exercises on the training ground, counted, with a pause button.
local Kit = require("UI.Kit")
local Router = require("Logic.Router")
local Theme = require("UI.Theme")

local Util, LuaHelper = Tarvik.Util, Tarvik.LuaHelper

local Training = {}

local DRIBBLING = 11 -- the attribute that this run trains
local EXERCISES = {"Slalom", "Cutting inside", "Zigzag"} -- in the order of the scene's trees
local GOAL_LINE = -50

local canvas, status, pauseText
local done, goals, paused

-- SoccerTrain calls these two by name.
SoccerTrainingPart, TrainCtrl = {}, {}

function SoccerTrainingPart.GetAttrConf()
    return {TrainingAttribute = {{AttributeID = DRIBBLING, BehaviorTreeId = {0, 1, 2}}}}
end

local function showStatus()
    local title = EXERCISES[done + 1] and string.format("%d / %d   %s", done + 1, #EXERCISES, EXERCISES[done + 1])
    status.text = string.format("%s\nGoals: %d", title or "Well done!", goals)
end

-- The only news of an exercise's end, the last one's too.
function TrainCtrl.GetcurrTreeIdIndex()
    local scored = Engine.SceneObject.find("/Ball").transform.position.x < GOAL_LINE
    done, goals = done + 1, goals + (scored and 1 or 0)
    print(string.format("Exercise %d of %d, %s: %s", done, #EXERCISES, EXERCISES[done], scored and "goal" or "no goal"))
    showStatus()
    if done < #EXERCISES then return done end

    SoccerTrain.current:FinishTrain()
    Util.WaitTimeToCallback(1.5, Training, Training.Leave)
    return 0
end

local function start()
    local results = {}
    for i = 1, #EXERCISES do results[i] = true end
    SoccerTrain.current:StartTrain(DRIBBLING, results, done, done)
end

-- A paused exercise begins again: ResumeTrain would go on without the players that its nodes have in hand.
function Training.TogglePause()
    if done == #EXERCISES then return end
    paused = not paused
    pauseText.text = paused and "Resume" or "Pause"
    if paused then SoccerTrain.current:PauseTrain() else start() end
end

local function buildHud()
    canvas = Kit.Screen("Training", {transparent = true})
    Kit.Header(canvas, {text = "Training", owner = Training, onBack = Training.Leave})
    local panel = Kit.Box(canvas, {
        name = "Status", at = "top", y = -210, width = 620, height = 150, radius = Theme.radius, color = Theme.shade,
    })
    status = Kit.Label(panel, {inset = 0})
    local pause = Kit.Button(canvas, {
        text = "Pause", at = "bottom", y = Theme.margin, primary = true, owner = Training, onClick = Training.TogglePause,
    })
    pauseText = pause.transform:require("Text"):findComponent("Text")
    showStatus()
end

function Training.Open()
    done, goals, paused = 0, 0, false
    LuaHelper.GetResManager():LoadLevelAdd("training", Training, function()
        Engine.SceneObject.find("/Pitch"):findComponent("SoccerTrain"):startRoutine(function()
            coroutine.yield(Engine.Until(function() return SoccerTrain.current end))
            buildHud()
            start()
        end)
    end)
end

function Training.Leave()
    if SoccerTrain.current then SoccerTrain.current:StopTrain() end
    Router.Finish()
end

Training.OnPressBack = Training.Leave

function Training.Close()
    Util.RemoveTimeCallback(Training)
    Kit.Destroy(canvas)
end

return Training
