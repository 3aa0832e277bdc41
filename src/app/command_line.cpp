/*
 * Turns the arguments into a `CommandLine`, or into an exit code when the run is not to start.
 * CLI11 fills `line` while it parses, partly through callbacks that check the text themselves. The
 * two folders are settled afterwards, from the option or a default. The checks report bad values
 * as CLI11 validation errors, so they end in the same handler as the parser's own.
 */
#include "app/command_line.h"

#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "app/usage.h"
#include "engine/core/text.h"
#include "framework/config/app_const.h"

namespace Tarvik {
namespace {

namespace fs = std::filesystem;

/// The build packs the sample beside the program.
fs::path defaultPackage() {
    // The link names the running executable, so the sample is found whatever the working directory
    // is.
    return fs::read_symlink("/proc/self/exe").parent_path() / "package";
}

// Called only when `--data` gives no folder, so a missing environment does not matter to a run
// that names one. XDG_DATA_HOME comes before HOME: "/srv/d" gives a folder named after the app
// directly in "/srv/d".
fs::path defaultDataFolder() {
    // By the XDG rule, a relative path counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data) / AppConst::AppName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share" / AppConst::AppName;
    throw CLI::ValidationError("--data", "needed, because neither XDG_DATA_HOME nor HOME is set");
}

// Makes the path absolute and resolves links as far as it exists, so a folder yet to be created is
// accepted. A slash left at the end goes: "/a/b/" has no file name, and its parent is "/a/b". The
// root stays "/".
std::string folderText(const fs::path& folder) {
    const fs::path absolute = fs::weakly_canonical(fs::absolute(folder));
    return (absolute.has_filename() ? absolute : absolute.parent_path()).string();
}

void addAssignments(CLI::App& app, const std::string& option, const std::string& shape,
                    CommandLine::Assignments& assignments, const std::string& description) {
    // CLI11 keeps this callback until it parses, so the texts are captured by value. `assignments`
    // is a reference and must outlive the parsing.
    const auto take = [option, shape, &assignments](const std::vector<std::string>& texts) {
        for (const std::string& text : texts) {
            const std::size_t sign = text.find('=');
            // Only the first sign divides: "A=b=c" gives "A" and "b=c", and "A=" gives an empty
            // value. "=b" and "A" are refused.
            if (sign == 0 || sign == text.npos)
                throw CLI::ValidationError(option, fmt::format("\"{}\" is not {}", Engine::excerpt(text), shape));
            assignments.emplace_back(text.substr(0, sign), text.substr(sign + 1));
        }
    };
    // One value for each use of the option, so that it does not swallow the arguments behind it.
    app.add_option_function<std::vector<std::string>>(option, take, description)
        ->type_name(shape)
        ->allow_extra_args(false);
}

std::int64_t frameCountOf(const std::string& text) {
    const auto count = Engine::parseNumber<std::int64_t>(text);
    // Zero is accepted; a negative count is refused with the same message as text that is no
    // number.
    if (!count || *count < 0)
        throw CLI::ValidationError("--frames", fmt::format("\"{}\" is not a number of frames", Engine::excerpt(text)));
    return *count;
}

}  // namespace

std::variant<CommandLine, int> CommandLine::parse(int argc, const char* const* argv) {
    CommandLine line;
    CLI::App app("Runs a packed Pemarin game.", AppConst::AppName);
    // Defaults reach only the options added after them, so this must precede the single-valued
    // ones. With it, a repeated option is no error: `--frames 5 --frames 9` means 9.
    app.option_defaults()->take_last();

    app.add_option("--package", line.package, "The packed game, with its deployment settings (default: the sample)")
        ->type_name("DIR");
    app.add_option("--data", line.data, "The persistent folder (default: ~/.local/share/pemarin)")->type_name("DIR");
    app.add_flag("--headless", line.headless, "No window and no sound device; a start-up message box ends the run");
    app.add_flag("--fast", line.fast, "Do not sleep between frames; the run repeats exactly");
    app.add_option_function<std::string>(
           "--frames", [&line](const std::string& text) { line.frames = frameCountOf(text); }, "Quit after N frames")
        ->type_name("N");
    app.add_option("--screenshot", line.screenshot, "Write the last frame as a PNG")->type_name("FILE");
    app.add_flag("--verbose", line.verbose, "Write info lines to standard error too");

    app.footer(R"(How a run ends:
  0  The scripts quit, the window was closed, a termination signal came (whatever then fails in its
     frame, a launch error too), or --frames ran out.
  1  The launch failed: its message box waits in the window, or is printed without one. Or a folder
     does not hold or allow what it should, or the program could not go on, and one line says why:
     a --package that does not exist, is no package or has a faulty settings file, a --data folder
     or its log/Log.txt that cannot be written, a screenshot that cannot be written, no display for
     a window. Or, without a window, LoadLevelAdd could not load a scene. Or the sample's scripts,
     without a window, met an error or exception: a script's own, a match that showed another score
     than the server decided, or one that has stood still for a minute.
  2  Bad usage, a command line that is wrong in itself: an unknown option, a missing or malformed
     value, an unknown setting or a wrong value for one in --set.
Another game's script exception is logged, and the game goes on unless its scripts quit.
A script that never returns: the first SIGINT, SIGTERM or SIGHUP (Ctrl-C, kill, a closed terminal)
interrupts it, as it does any script that runs then or later in that frame, and its exception
names the file and line; the run then ends as after any termination signal, in a launch step too.
A script that catches the error and loops on needs a second one, half a second or more after the
first, which kills the program at once. Under nohup, SIGHUP is ignored.)");

    // From here on repeats add up. Under the earlier policy, only the last `--set` or `--pref`
    // would count.
    app.option_defaults()->take_all();
    addAssignments(app, "--set", "NAME=VALUE", line.settings, "Override a deployment setting or an AppConst field");
    addAssignments(app, "--pref", "KEY=VALUE", line.preferences, "A stored preference's text, for this run only");

    try {
        app.parse(argc, argv);
        // Inside the `try` because `defaultDataFolder` may throw a validation error, which should
        // end the run like any other bad usage.
        line.package = folderText(line.package.empty() ? defaultPackage() : fs::path(line.package));
        line.data = folderText(line.data.empty() ? defaultDataFolder() : fs::path(line.data));
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws a `ParseError` to answer `--help`, so not everything that arrives here
        // is a mistake.
        return exitForParseError(app, error);
    }
    return line;
}

}  // namespace Tarvik
