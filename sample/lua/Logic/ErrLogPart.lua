-- Hears of each error and exception text once, when the log capture files it.
local Router = require("Logic.Router")

ErrLogPart = {}

function ErrLogPart.OnHandleLog(text, stackTrace, logType)
    Router.Dispatch("OnHandleLog", text, stackTrace, logType)
end
