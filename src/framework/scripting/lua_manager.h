/// Owns the interpreter. A re-login or restart destroys this component, and the next one builds a new interpreter.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "engine/lua/handles.h"
#include "framework/util/manager.h"

namespace Engine {
class Bundle;
class LuaLooper;
class LuaState;
}  // namespace Engine

namespace Tarvik {

class LuaManager final : public Manager {
public:
    /// What binds every room's classes into a new interpreter; the host sets it once.
    static void setBinder(std::function<void(LuaState&)> binder);

    void OnCreate() override;
    void OnDestroy() override;

    /// `InitStart`, then the two logic modules.
    void LaunchInitialize() override;
    /// Sets up where scripts are read from, runs "Main.lua" and `Main`, and starts the looper.
    void InitStart();

    LuaResults DoFile(const std::string& filename);
    LuaResults DoString(std::string_view chunk);
    /// The name may be dotted. A missing function is logged and gives no results.
    LuaResults CallFunction(std::string_view funcName, std::initializer_list<LuaArgument> args);
    void LuaGC();
    const std::shared_ptr<LuaState>& GetLuaState() const { return lua; }

    void LoadAllLuaBundles();
    /// From the data folder, or else from the package. One that cannot be opened is a launch error.
    Bundle& LoadLuaBundle(const std::string& bundleName);

    /// For a watcher of the script folders, on any thread; `fileName` may be relative to the watched folder.
    void OnChanged(const std::string& fileName);
    /// Requires the changed modules again.
    void UpdateChangeLuaFile();

    bool isBundleUnload = false;  // a Lua bundle is opened for each read and closed after it
    bool IsStart = false;         // the logic modules have run, so `Util::CallMethod` may call

private:
    void InitLuaPath();
    void StartMain();
    void StartLooper();

    std::shared_ptr<LuaState> lua;
    Ref<LuaLooper> loop;
    std::mutex changeLock_;
    std::set<std::string> m_ChangeFileList;
    bool m_bHaveChange = false;
};

}  // namespace Tarvik
