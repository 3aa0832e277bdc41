-- What the start-up controller calls by name, and the game table with which the scripts report ready.
local Router = require("Logic.Router")
local Util = Tarvik.Util

Game = {}

local FORWARDED_EVENTS = {
    "OnPinchStart", "OnPinchUpdate", "OnPinchEnd", "OnDragStart", "OnDragUpdate", "OnDragEnd", "OnFingerDown",
    "OnFingerUp", "OnPressBack", "OnPressEnd", "OnApplicationPause", "OnTriggerEnter",
}
for _, event in ipairs(FORWARDED_EVENTS) do
    Game[event] = function(...) Router.Dispatch(event, ...) end
end

-- Every click that Util.AddClick and its kin have bound arrives here.
function Game.OnPointClick(object, owner, handler, argument)
    handler(owner, object, argument)
end

-- The server's start-up text. Nothing proves who wrote it, so the sample does not run it.
function Game.OnPreUpdateLua(text)
    Util.Log("The server sent a start-up text of " .. #text .. " bytes")
end

-- `--pref sample.screen=NAME` picks the first screen. Nobody could use a menu without a window.
local function firstScreen()
    return Util.GetStringPrefs("sample.screen", Engine.Application.headless and "match" or "menu")
end

function Game.OnInitOK()
    Util.OnLuaGameInitOK(Game)
    print("Pemarin " .. Engine.Application.version .. " is ready")
    Router.Show(firstScreen())
end

-- Before a re-login or a restart, and at the end.
Game.OnStop = Router.Close
Game.OnDestroy = Router.Close
