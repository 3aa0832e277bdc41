#include "pack/script_bundles.h"

#include <memory>

#include <lua.hpp>

#include "engine/core/text.h"
#include "framework/config/app_const.h"

namespace Tarvik::Pack {
namespace {

void checkScripts(const FileSet& scripts, Faults& faults) {
    const std::unique_ptr<lua_State, void (*)(lua_State*)> lua(luaL_newstate(), lua_close);
    if (!lua) throw std::bad_alloc();

    std::map<std::string, std::string> pathsByName;
    for (const auto& [path, bytes] : scripts) {
        if (!path.ends_with(AppConst::LuaExtName)) {
            faults.add("{}: only scripts belong in {}", path, kScriptFolder);
            continue;
        }
        if (const auto [first, isNew] = pathsByName.emplace(lowerCased(afterLast(path, '/')), path); !isNew)
            faults.add("{} and {}: two scripts with one file name", first->second, path);

        const std::string_view source = withoutByteOrderMark(bytes);
        if (!checkBundledSize(path, source.size(), faults)) continue;

        // Lua shortens a long chunk name, so the path is added here. With an empty name, a message with a line reads
        // ":line: text"; one without, such as a full constant table, is the text alone.
        if (luaL_loadbuffer(lua.get(), source.data(), source.size(), "=") != 0) {
            const std::string_view message = lua_tostring(lua.get(), -1);
            faults.add("{}{}{}", path, message.starts_with(':') ? "" : ": ", message);
        }
        lua_settop(lua.get(), 0);
    }
}

/// `script` is a lower-case path below the script folder.
std::string splitBundleOf(std::string_view script) {
    if (script.starts_with("engine/")) return "engine";
    if (script.starts_with("data_")) return std::string("data_") + afterLast(script, '/').front();
    return "code";
}

}  // namespace

BundlePlans planScriptBundles(const FileSet& scripts, bool splitLayout, Faults& faults) {
    checkScripts(scripts, faults);

    BundlePlans plans;
    for (const auto& [path, bytes] : scripts) {
        const std::string script = lowerCased(path.substr(kScriptFolder.size()));
        const std::string bundle = splitLayout ? splitBundleOf(script) : "lua";
        if (static_cast<unsigned char>(bundle.back()) > 0x7F)
            faults.add("{}: a data script's name must begin with an ASCII character", path);

        for (const char* platform : {"lua32/", "lua64/"}) {
            const std::string folder = std::string(AppConst::LuaAssetBundleDir) + platform;
            plans[folder + bundle + AppConst::ExtName].files.emplace(folder + script + ".bytes",
                                                                     withoutByteOrderMark(bytes));
        }
    }
    return plans;
}

}  // namespace Tarvik::Pack
