-- What the network manager calls by name. The sample has no server of its own, so the current screen decides.
local Router = require("Logic.Router")

Network = {}

local EVENTS = {
    "OnConnect", "OnDisconnect", "OnConnectFail", "SendMsg", "SendMsgLock", "SendMsgUnLock", "RecvServerMsgID",
}
for _, event in ipairs(EVENTS) do
    Network[event] = function(...) Router.Dispatch(event, ...) end
end
