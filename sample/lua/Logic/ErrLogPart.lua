-- Hears of each error and exception text once, when the log capture files it.
local Router = require("Logic.Router")

ErrLogPart = {}

-- Without a window nobody could leave a screen whose script has broken, nor tell that a match went wrong: such a run
-- ends with status 1 at the first error or exception.
local function endRunWithoutWindow()
    if Engine.Application.headless then Engine.Application.quit(1) end
end

function ErrLogPart.OnHandleLog(text, stackTrace, logType)
    Router.Dispatch("OnHandleLog", text, stackTrace, logType)
    endRunWithoutWindow()
end

-- For what the scripts find wrong themselves. The log capture passes errors on once a second, when the run may
-- already have ended.
function ErrLogPart.Fail(text)
    Tarvik.Util.LogError(text)
    endRunWithoutWindow()
end
