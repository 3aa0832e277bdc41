-- The first script of every interpreter: at the launch, and again after each re-login and restart.
local Router = require("Logic.Router")

function Main()
    require("Logic.ErrLogPart")
end

function OnFrame(dt) Router.Dispatch("OnFrame", dt) end
function OnLateFrame() Router.Dispatch("OnLateFrame") end
function OnPhysicsStep(dt) Router.Dispatch("OnPhysicsStep", dt) end
