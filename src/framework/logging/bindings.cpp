/*
 * Gives the Lua scripts the logger's queues, its on-screen list and two of its methods, together
 * with the record type that the queues hold.
 */
#include "framework/logging/bindings.h"

#include "engine/lua/binder.h"
#include "framework/logging/game_logger.h"

namespace Tarvik {

void bindLogging(LuaState& lua) {
    // Scripts look members up by the quoted names, so these must stay when a C++ member is
    // renamed.
    lua.bindClass<GameLogger>("GameLogger")
        .staticField("m_LogQueue", &GameLogger::m_LogQueue)
        .staticField("m_AllLogQueue", &GameLogger::m_AllLogQueue)
        .staticField("LogList", &GameLogger::LogList)
        .property("btnString", &GameLogger::btnString)
        .method("InitLog", &GameLogger::InitLog)
        .method("GetAllLogList", &GameLogger::GetAllLogList);

    using Record = GameLogger::WriteLogData;
    lua.bindClass<Record>("WriteLogData")
        .field("logType", &Record::logType)
        .field("msg", &Record::msg)
        .field("stackTrace", &Record::stackTrace)
        .field("time", &Record::time)
        .field("firstLog", &Record::firstLog)
        .method("Clear", &Record::Clear);
}

}  // namespace Tarvik
