/// One Lua 5.1 interpreter, with the standard libraries, `pb`, `lpeg`, `bit`, `cjson` and the socket cores.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/lua/handles.h"

namespace Engine {

class LuaClass;
struct LuaClassTraits;
class LuaInterpreter;
class LuaTableBinder;
template <class T>
class LuaClassBinder;

/// Where `require`, `dofile`, `loadfile` and `doFile` get their chunks. A module's dots have become slashes.
struct LuaChunkLoader {
    std::function<std::optional<std::string>(const std::string& name)> read;
    /// The places that were tried, for the error about a missing chunk.
    std::function<std::string(const std::string& name)> describeMiss;
};

/// Whatever runs a script throws `LuaError` when the script fails, and `Error` once the interpreter is closed.
class LuaState {
public:
    LuaState();
    ~LuaState();
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;

    /// Closes the interpreter: at once, or, from inside a script, as soon as the outermost call has returned.
    void close();
    bool isOpen() const;

    void setChunkLoader(LuaChunkLoader loader);
    LuaResults doString(std::string_view chunk, const std::string& chunkName = "LuaState");
    LuaResults doFile(const std::string& name);
    /// Forgets that the module was loaded, and requires it.
    void reload(const std::string& module);

    /// A global by its dotted name, such as "Game.OnStop"; nil when any step of the way is missing.
    LuaVariant find(std::string_view name);
    /// As `find`, but a miss is logged as a warning and gives a null handle.
    LuaFunction findFunction(std::string_view name);
    LuaTable globals();
    LuaTable newTable();

    void collectGarbage();
    /// What the scripts may hold, `kScriptMemoryBound` (1 GiB) unless set. Past it, the running script raises "not
    /// enough memory" at its next instruction.
    void setMemoryBound(std::size_t bytes);

    // These need `engine/lua/binder.h`. Names are dotted paths, and binding a name again adds to it.

    /// Without a `Base`, a component, an asset or another object inherits the members of that kind.
    template <class T, class Base = void>
    LuaClassBinder<T> bindClass(std::string_view name);
    /// A small struct that lives inside its Lua value and crosses by copy.
    template <class T>
    LuaClassBinder<T> bindValue(std::string_view name);
    /// Enumerators are numbers; a parameter of a bound enumeration takes only the listed ones.
    template <class E>
    void bindEnum(std::string_view name, std::initializer_list<std::pair<std::string_view, E>> values);
    /// Static members alone.
    LuaTableBinder bindTable(std::string_view name);

    /// For the other files of this folder.
    LuaInterpreter& interpreter() { return *interpreter_; }

private:
    LuaClass& declareClass(std::string_view name, const LuaClassTraits& traits, bool isValue);

    std::shared_ptr<LuaInterpreter> interpreter_;
};

}  // namespace Engine
