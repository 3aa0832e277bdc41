/// What the command lines of `pemarin` and `pemarin-pack` share.
#pragma once

#include <CLI/CLI.hpp>

#include "app/command_line.h"

namespace Tarvik {

/// Prints the help, or the complaint about a command line that cannot be parsed, with each control character of the
/// arguments that it quotes written as "\x1B"; returns the program's status, 0 for the help.
int exitForParseError(const CLI::App& app, const CLI::ParseError& error);

}  // namespace Tarvik
