-- A first screen that only the update holds. Each interpreter goes one stage further.
local Router = require("Logic.Router")
local Tactics = require("Match.Tactics")

local Util, LuaHelper, FileTool = Tarvik.Util, Tarvik.LuaHelper, Tarvik.FileTool

local Road = {}

local STAGES = {
    function()
        Router.Finish = function() ProjectManager.Instance:Relogin() end
        LuaHelper.GetNetManager():SendConnect()
    end,
    function()
        Router.Finish = function() ProjectManager.Instance:Restart() end
        Router.Show("training")
    end,
    Util.QuitGame,
}

local function onMatch(reply)
    pb.load(FileTool.ReadBytesFromFile(Util.DataPath .. "match.pb"))
    local script = pb.decode("Match", reply:ReadBytes())
    script.FieldArea = Tactics.FieldAreas()
    Router.Show("match", script)
end

function Road.OnConnect()
    local network = LuaHelper.GetNetManager()
    network:SendMessageData("Account.Login", "Ann", function(reply)
        print(reply:ReadString())
        network:SendMessageData("Match.Next", "", onMatch)
    end)
end

function Road.Open()
    local stage = Util.GetIntPrefs("road.stage", 0) + 1
    Util.SetIntPrefs("road.stage", stage)
    print("Stage " .. stage .. " of " .. require("Edition"))
    STAGES[stage]()
end

return Road
