-- Hears of each error and exception text once, when the log capture files it.
local Router = require("Logic.Router")

ErrLogPart = {}

local EXCEPTION = 4

function ErrLogPart.OnHandleLog(text, stackTrace, logType)
    Router.Dispatch("OnHandleLog", text, stackTrace, logType)
    -- Without a window, nobody could leave a screen whose script has broken.
    if logType == EXCEPTION and Engine.Application.headless then Engine.Application.quit(1) end
end
