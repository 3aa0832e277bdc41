/*
 * Turns the command line into a call of the packer and its outcome into an exit code. Parsing
 * comes first and has its own handler, so wrong usage ends before the types are registered or the
 * content is touched.
 */
#include <cstdio>
#include <exception>
#include <string>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "app/registry.h"
#include "app/usage.h"
#include "engine/core/text.h"
#include "pack/packer.h"

namespace {

// Differs from the code for bad usage, so that a calling script can tell faulty content from a
// faulty call.
constexpr int kFailure = 1;

}  // namespace

int main(int argc, char** argv) try {
    // The parser writes into these variables while it parses, so they have to outlive it.
    std::string content;
    std::string out;
    Tarvik::Pack::Options options;

    CLI::App commandLine("Packs a content folder into bundles, a manifest and a file list.", "pemarin-pack");
    commandLine.add_option("CONTENT", content, "The content folder")->required();
    commandLine.add_option("OUT", out, "The package folder to write")->required();
    commandLine.add_flag("--split-lua", options.splitLua, "Spread the scripts over engine, code and data bundles");
    commandLine.add_option("--version", options.version, "The resource version, in place of VersionCode.txt's")
        ->check(CLI::Validator(
            [](const std::string& text) {
                // CLI11 takes an empty text as valid and anything else as the message to show.
                return Tarvik::Pack::isVersion(text) ? "" : Tarvik::Pack::versionFault(text);
            },
            "NUMBERS.NUMBERS..."));
    commandLine.footer(R"(How it ends:
  0  The package is written.
  1  Nothing is written: the content folder does not exist or has faults, each of them named, or OUT
     cannot be written, holds files but no earlier or unfinished package, or holds or lies in the content
     folder.
  2  Bad usage, a command line that is wrong in itself: an unknown option, a missing or malformed
     value.)");
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 throws here for `--help` as well, so this way out is not always a failure.
        return Tarvik::exitForParseError(commandLine, error);
    }

    Tarvik::registerAllTypes();
    Tarvik::Pack::pack(content, out, options);
    return 0;
} catch (const std::exception& error) {
    // Also reached by what is thrown while the options are set up, as the `try` spans the whole
    // function.
    fmt::print(stderr, "pemarin-pack: {}\n", Engine::printable(error.what()));
    return kFailure;
}
