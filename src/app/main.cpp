// The host program: sets the stage that the command line asks for, loads the first scene and runs the frames.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <utility>

#include "app/command_line.h"
#include "app/deployment.h"
#include "app/registry.h"
#include "engine/assets/package_layout.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scope_exit.h"
#include "engine/core/text.h"
#include "engine/device/preferences.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/window.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "framework/config/app_const.h"
#include "framework/util/startup.h"

namespace Tarvik {
namespace {

namespace fs = std::filesystem;

int complain(const std::exception& error, int status) {
    fmt::print(stderr, "pemarin: {}\n", Engine::printable(error.what()));
    return status;
}

void checkPackage(const std::string& package) {
    if (!fs::exists(package)) throw Error("the package {} does not exist", package);
    if (!fs::is_directory(package)) throw Error("the package {} is no folder", package);
}

void checkDataFolder(const std::string& folder) {
    if (const auto failure = Files::writeFailure(folder))
        throw Error("the data folder {} cannot be written: {}", folder, failure.message());
    // The program's own log, which the launch opens first.
    const std::string name = fmt::format("{}.txt", Log::nameOf(LogType::Log));
    if (const auto failure = Files::writeFailure(AppConst::logPath(), name))
        throw Error("the log file {}/{} cannot be written: {}", AppConst::logPath(), name, failure.message());
}

void loadStartScene(const std::string& package, const std::string& scene) {
    try {
        Scenes::load(scene);
    } catch (const Error&) {
        // The packer writes the file list last, so that a folder without one is not a package: perhaps a content
        // folder.
        if (Files::isFile(package + '/' + AppConst::FilesName)) throw;
        throw Error(
            "{} is not a package, for it has no {}. pemarin-pack turns a content folder into one: "
            "pemarin-pack CONTENT PACKAGE, then pemarin --package PACKAGE",
            package, AppConst::FilesName);
    }
}

int play(const CommandLine& options, const Deployment& deployment) {
    for (const auto& [key, value] : options.preferences) Preferences::overrideForRun(key, value);
    if (!options.fast) Random::game().reseed(static_cast<std::int32_t>(std::random_device()()));

    registerAllTypes();
    const ScopeExit shutdown(&World::shutdown);
    if (!options.headless) Window::open(deployment.windowTitle);
    loadStartScene(options.package, deployment.startScene);

    const int status = Application::run(options.frames);
    if (!options.screenshot.empty()) Window::saveScreenshot(options.screenshot);
    // Closing the window over an error box is no better an end than pressing its button.
    return Startup::m_LaunchError && !Startup::launchInterrupted ? kExitFailedLaunch : status;
}

int run(const CommandLine& options) {
    Log::setVerbose(options.verbose);
    Application::host() = {.packagePath = options.package,
                           .persistentDataPath = options.data,
                           .headless = options.headless,
                           .fast = options.fast};

    Deployment deployment;
    Settings settings = deploymentSettings(deployment);
    const auto applyScreenSize = [&deployment] { Screen::setSize(deployment.screenWidth, deployment.screenHeight); };
    // Bad usage is a command line that is wrong in itself; what the named folders hold or allow fails the launch.
    const std::pair<int, std::function<void()>> checks[] = {
        {kExitFailedLaunch,
         [&] {
             checkPackage(options.package);
             if (const std::string file = options.package + '/' + PackageLayout::kSettingsFile; Files::isFile(file))
                 settings.load(file);
             applyScreenSize();
         }},
        {kExitBadUsage,
         [&] {
             for (const auto& [name, value] : options.settings) settings.set(name, value);
             applyScreenSize();
         }},
        {kExitFailedLaunch, [&] { checkDataFolder(options.data); }},
    };
    for (const auto& [status, check] : checks) {
        try {
            check();
        } catch (const Error& error) {
            return complain(error, status);
        }
    }
    return play(options, deployment);
}

}  // namespace
}  // namespace Tarvik

int main(int argc, char** argv) {
    using namespace Tarvik;
    // Whoever watches the scripts' output through a pipe sees each line as it is printed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Application::endOnTerminationSignals();
    try {
        const auto parsed = CommandLine::parse(argc, argv);
        const auto* options = std::get_if<CommandLine>(&parsed);
        return options ? run(*options) : std::get<int>(parsed);
    } catch (const std::exception& error) {
        return complain(error, kExitFailedLaunch);
    }
}
