/*
 * Publishes native functions to the scripts: two start methods of `Manager`, and the table
 * `Tarvik.Util`. Most entries point straight at the native function. The others go through a small
 * adapter that fits the script's arguments to the native parameters: the log functions take any
 * value, `StringArrayTrim` may get a table to fill, and `XORResouce` may be called without a key.
 */
#include "framework/util/bindings.h"

#include "engine/lua/binder.h"
#include "framework/util/digest.h"
#include "framework/util/launch_events.h"
#include "framework/util/log.h"
#include "framework/util/machine.h"
#include "framework/util/manager.h"
#include "framework/util/paths.h"
#include "framework/util/prefs.h"
#include "framework/util/values.h"

namespace Tarvik {
namespace {

/// Logging never fails, so whatever a script hands over is written as its text.
template <void (*write)(std::string_view)>
void logAnything(const LuaVariant& message) {
    // `nil` becomes an empty text. Other values are turned into text here, so a script can log a
    // number or a table without converting it first.
    write(message.isNil() ? "" : message.toString());
}

/// Appends to the script's own table, when it gives one, and answers the whole list.
std::vector<std::string> trimInto(const std::vector<std::string>& strArray, const LuaTable& result) {
    // `StringArrayTrim` works on a native copy of what the table holds, so nothing it adds reaches
    // the script's table by itself.
    auto texts = result ? result.as<std::vector<std::string>>() : std::vector<std::string>();
    const std::size_t before = texts.size();
    Util::StringArrayTrim(strArray, texts);
    // Only the new entries are written back, and Lua counts from 1: with 2 entries before and 3
    // added, `i` runs from 2 to 4 and fills the places 3 to 5. Without a table the loop ends at
    // once.
    for (std::size_t i = before; result && i < texts.size(); ++i) result.set(i + 1, texts[i]);
    return texts;
}

}  // namespace

void bindUtil(LuaState& lua) {
    lua.bindClass<Manager>("Manager")
        .method("LaunchInitialize", &Manager::LaunchInitialize)
        .method("LuaInitialize", &Manager::LuaInitialize);

    // The strings are the names that scripts use, so changing one breaks its callers even though
    // the C++ still builds. `Int`, `Long`, `Float` and `Random` are each registered twice under
    // one name; `overloadOf` lists the parameter types, since the address of an overloaded
    // function is ambiguous without them.
    lua.bindTable("Tarvik.Util")
        .function("Log", &logAnything<Util::Log>)
        .function("LogWarning", &logAnything<Util::LogWarning>)
        .function("LogError", &logAnything<Util::LogError>)
        .function("TLog", &logAnything<Util::TLog>)
        .function("TLogWarning", &logAnything<Util::TLogWarning>)
        .function("TLogError", &logAnything<Util::TLogError>)
        .function("ZQV_Log", &logAnything<Util::ZQV_Log>)

        .staticProperty("DataPath", &Util::DataPath)
        .staticProperty("DownloadPath", &Util::DownloadPath)
        .staticProperty("BackupPath", &Util::BackupPath)
        .staticProperty("GarbagePath", &Util::GarbagePath)
        .staticProperty("AppObbFilePath", &Util::AppObbFilePath)
        .function("AppContentPath", &Util::AppContentPath)

        .function("SaveStrInLocal", &Util::SaveStrInLocal)
        .function("LoadStrInLocal", &Util::LoadStrInLocal)
        .function("SaveBoolInLocal", &Util::SaveBoolInLocal)
        .function("LoadBoolLocal", &Util::LoadBoolLocal)
        .function("SetStringPrefs", &Util::SetStringPrefs)
        .function("GetStringPrefs", &Util::GetStringPrefs)
        .function("SetIntPrefs", &Util::SetIntPrefs)
        .function("GetIntPrefs", &Util::GetIntPrefs)
        .function("SetBoolPrefs", &Util::SetBoolPrefs)
        .function("GetBoolPrefs", &Util::GetBoolPrefs)
        .function("DeleteKeyPrefs", &Util::DeleteKeyPrefs)

        .function("md5", &Util::md5)
        .function("md5file", &Util::md5file)
        .function("XORResouce",
                  [](const std::string& resPath, const std::optional<std::string>& key) {
                      // A script may leave the key out. The file then stays as it is, because
                      // `XORResouce` returns at once without a key.
                      Util::XORResouce(resPath, key.value_or(""));
                  })

        .function("GetTime", &Util::GetTime)
        .function("ConverToSizeUnit", &Util::ConverToSizeUnit)
        .function("Int", overloadOf<double>(&Util::Int))
        .function("Int", overloadOf<std::string_view>(&Util::Int))
        .function("Long", overloadOf<double>(&Util::Long))
        .function("Long", overloadOf<std::string_view>(&Util::Long))
        .function("Float", overloadOf<double>(&Util::Float))
        .function("Float", overloadOf<std::string_view>(&Util::Float))
        .function("Random", overloadOf<std::int32_t, std::int32_t>(&Util::Random))
        .function("Random", overloadOf<float, float>(&Util::Random))
        .function("Uid", &Util::Uid)
        .function("StringArrayTrim", &trimInto)

        .function("GetWinMacAddress", &Util::GetWinMacAddress)
        .staticProperty("NetAvailable", &Util::NetAvailable)
        .staticProperty("IsWifi", &Util::IsWifi)
        .function("CheckRuntimeFile", &Util::CheckRuntimeFile)

        .function("PostOssWeb", &Util::PostOssWeb)
        .function("PostOssWeb_StartProgress", &Util::PostOssWeb_StartProgress);
}

}  // namespace Tarvik
