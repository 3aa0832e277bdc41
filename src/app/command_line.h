/// The options of the `pemarin` program.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Tarvik {

inline constexpr int kExitFailedLaunch = 1;
inline constexpr int kExitBadUsage = 2;

struct CommandLine {
    using Assignments = std::vector<std::pair<std::string, std::string>>;

    /// Or the exit status, when the help or a complaint has been printed and there is nothing to run.
    static std::variant<CommandLine, int> parse(int argc, const char* const* argv);

    // Absolute, without a closing "/".
    std::string package;
    std::string data;

    Assignments settings;
    Assignments preferences;
    bool headless = false;
    bool fast = false;
    bool verbose = false;
    std::optional<std::int64_t> frames;
    std::string screenshot;
};

}  // namespace Tarvik
