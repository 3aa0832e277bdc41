/// A game with the sample's start-up scenes and texts, a test's own scripts, and a server of its own.
///
///     SmallGame game;
///     game.script(R"(function OnReady() print(Util.md5("abc")) Util.QuitGame() end)");
///     EXPECT_EQ(game.run().out, "900150983cd24fb0d6963f7d28e17f72\n");
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/config/app_const.h"
#include "support/process.h"
#include "support/restored.h"
#include "support/scripted_server.h"
#include "support/temp_folder.h"

namespace Testing {

class SmallGame {
public:
    static constexpr char kVersion[] = "1.0.0";
    static constexpr char kConfigPath[] = "/server_config";
    static constexpr char kUpdatePath[] = "/update";

    SmallGame();

    /// The rest of Logic/Game.lua. `Util`, `AppConst` and `LuaHelper` are globals, and `Game` is the game table. After
    /// the ready report, the global `OnReady` gets the arguments of `Game.OnInitOK`; unless replaced, it prints
    /// "ready" and quits.
    void script(std::string_view lua);

    /// A file of the content folder, such as "lua/Main.lua".
    void write(std::string_view path, std::string_view bytes);
    void remove(std::string_view path);

    /// Switches update mode on and has the server accept the launch: with this game's version, itself as the update
    /// server, and these further members of "data", such as `"IsAudit": "1"`, which may replace those two.
    void configure(std::string_view members = {});
    /// Switches update mode on with any reply at all.
    void answerConfigWith(std::string reply, int status = 200);

    /// Packs the content as it is now into another folder: a version for the update server.
    void packInto(const std::string& folder) const;
    /// Packs the content first if it has changed.
    std::string package();

    /// Runs the built program, headless and fast, on this game and its persistent folder.
    Outcome run(const Arguments& options = {});
    std::unique_ptr<Process> start(const Arguments& options = {});
    /// The arguments that those two give the program.
    Arguments commandLine(const Arguments& options = {});

    /// Loads the game's first scene into the test's own world instead, as if it had a window. Frames do the rest.
    void startHere();

    /// The forms that the log server got with this action.
    std::vector<ScriptedServer::Form> events(std::string_view action) const;
    /// A file of the persistent folder, such as "log/Error.txt"; empty when there is none.
    std::string dataFile(std::string_view path) const;

    ScriptedServer server;
    TempFolder data;  // the persistent folder of `run` and `start`

private:
    TempFolder content_;
    TempFolder package_;
    bool packed_ = false;
    bool updateMode_ = false;
    // What `startHere` sets, as it was before.
    Restored<bool> updateModeBefore_{Tarvik::AppConst::UpdateMode};
    Restored<std::string> webUrlBefore_{Tarvik::AppConst::WebUrl};
    Restored<std::string> ossWebUrlBefore_{Tarvik::AppConst::OssWebUrl};
};

}  // namespace Testing
