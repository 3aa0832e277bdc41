/*
 * Assembles a small game in a temporary content folder, packs it, and runs it as the built program
 * in a child process or in the test's own world. Changes to the content mark the package as stale,
 * and it is packed again when next asked for. The configuration and log addresses both lead to the
 * object's own server, through which a test steers the launch and reads back what the game
 * reported.
 */
#include "support/small_game.h"

#include <filesystem>
#include <utility>

#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "framework/config/app_const.h"
#include "pack/packer.h"
#include "support/paths.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr char kLogPath[] = "/app_log";
constexpr char kFrameLimit[] = "100000";  // ends a run whose scripts never quit

// The test's Lua follows this text in the same file, so a function OnReady there replaces the
// default. OnInitOK looks the global up only when it is called.
constexpr char kGamePrologue[] = R"(
Util, AppConst, LuaHelper = Tarvik.Util, Tarvik.AppConst, Tarvik.LuaHelper
Game = {OnStop = function() end}
ErrLogPart = {OnHandleLog = function() end}
function Game.OnInitOK(...) Util.OnLuaGameInitOK(Game) OnReady(...) end
function OnReady() print("ready") Util.QuitGame() end
)";

}  // namespace

SmallGame::SmallGame() {
    for (const std::string file :
         {"builtin/scenes/start.scene", "builtin/scenes/login.scene", "assets/scene/login.scene", "files/Language.txt"})
        write(file, Files::read(sourcePath("sample/" + file)));
    write("VersionCode.txt", kVersion);
    write("lua/Main.lua", "function Main() end");
    write("lua/Logic/Network.lua", "Network = {}");
    script("");
    server.reply(kLogPath, "");
}

void SmallGame::script(std::string_view lua) {
    write("lua/Logic/Game.lua", kGamePrologue + std::string(lua));
}

void SmallGame::write(std::string_view path, std::string_view bytes) {
    content_.write(path, bytes);
    packed_ = false;
}

void SmallGame::remove(std::string_view path) {
    std::filesystem::remove_all(content_ / path);
    packed_ = false;
}

void SmallGame::configure(std::string_view members) {
    // Doubled braces stand for single ones in the output. The further members come last, so a name
    // given again there follows the default. The member "IsAudit": "1" makes the data end in
    // "ResUpdateVersion": "1.0.0", "IsAudit": "1".
    answerConfigWith(fmt::format(R"({{"errorno": 0, "data": {{"UpdateUrl": "{}", "ResUpdateVersion": "{}"{}{}}}}})",
                                 server.url(kUpdatePath), kVersion, members.empty() ? "" : ", ", members));
}

void SmallGame::answerConfigWith(std::string reply, int status) {
    server.reply(kConfigPath, std::move(reply), status);
    updateMode_ = true;
}

void SmallGame::packInto(const std::string& folder) const {
    Tarvik::Pack::pack(content_.path(), folder);
}

std::string SmallGame::package() {
    // exchange returns the earlier state, so a second call without a change between only returns
    // the path.
    if (!std::exchange(packed_, true)) packInto(package_.path());
    return package_.path();
}

Outcome SmallGame::run(const Arguments& options) {
    return start(options)->wait();
}

std::unique_ptr<Process> SmallGame::start(const Arguments& options) {
    return std::make_unique<Process>(buildPath("pemarin"), commandLine(options));
}

Arguments SmallGame::commandLine(const Arguments& options) {
    // Calling package here means that merely asking for the arguments may pack the content.
    Arguments arguments{"--headless", "--fast", "--frames", kFrameLimit, "--package", package(), "--data", data.path()};
    for (const std::string& setting : {fmt::format("UpdateMode={}", updateMode_), "WebUrl=" + server.url(kConfigPath),
                                       "OssWebUrl=" + server.url(kLogPath)})
        arguments.insert(arguments.end(), {"--set", setting});
    arguments.insert(arguments.end(), options.begin(), options.end());
    return arguments;
}

// Packs straight into the host's package path, which must be set beforehand, and leaves the cached
// package alone. The settings go in before the scene loads. They return to their old values when
// this object is destroyed, so it must outlive the frames that depend on them.
void SmallGame::startHere() {
    packInto(Application::host().packagePath);
    Application::host().headless = false;
    Tarvik::AppConst::UpdateMode = updateMode_;
    Tarvik::AppConst::WebUrl = server.url(kConfigPath);
    Tarvik::AppConst::OssWebUrl = server.url(kLogPath);
    Scenes::load("start");
}

std::vector<ScriptedServer::Form> SmallGame::events(std::string_view action) const {
    std::vector<ScriptedServer::Form> forms;
    // The action is the value of a form's first field, whatever that field is called.
    for (const auto& request : server.requests(kLogPath))
        if (auto form = request.form(); !form.empty() && form.front().second == action)
            forms.push_back(std::move(form));
    return forms;
}

std::string SmallGame::dataFile(std::string_view path) const {
    return Files::isFile(data / path) ? Files::read(data / path) : "";
}

}  // namespace Testing
