-- Shows one screen at a time and hands it the game's events.
--
-- The screen "menu" is the module Screens/Menu.lua. It returns a table with the function Open(...) and, if it
-- likes, Close() and a function for each event it wants: OnFrame(dt), OnPressBack(), OnDragUpdate(gesture) and so on.
local Router = {}

local current, first

-- Closes the current screen and opens another, whose Open gets the remaining arguments.
function Router.Show(name, ...)
    local screen = require("Screens." .. name:gsub("^%l", string.upper))
    Router.Close()
    current, first = screen, first or screen
    screen.Open(...)
end

function Router.Close()
    local screen = current
    current = nil
    if screen and screen.Close then screen.Close() end
end

-- For a screen with a scene of its own that is done: back to the menu, or out of a run that began with it.
function Router.Finish()
    local isFirst = current == first
    Router.Close()
    if isFirst then return Tarvik.Util.QuitGame() end
    Tarvik.LuaHelper.GetResManager():LoadLevelAdd("menu", Router, function() Router.Show("menu") end)
end

function Router.Dispatch(event, ...)
    local handler = current and current[event]
    if handler then handler(...) end
end

return Router
