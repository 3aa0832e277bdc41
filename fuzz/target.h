/// One way in which bytes from outside reach the game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "framework/prelude.h"

namespace Fuzz {

using namespace Tarvik;

using Inputs = std::vector<std::string>;

struct Target {
    std::string_view name;
    /// Good inputs to start from.
    Inputs (*seeds)();
    /// May refuse the input with an `Error`. Any other exception is a finding, like a crash, a hang or a huge
    /// allocation. What it takes, on any thread, it lets go of before it returns: where inputs often keep more blocks
    /// than they free, libFuzzer stops checking for leaks after each one.
    void (*run)(std::string_view input);
};

std::vector<Target> serverTargets();
std::vector<Target> contentTargets();
std::vector<Target> matchTargets();
std::vector<Target> scriptTargets();
std::vector<Target> deviceTargets();
std::vector<Target> updateTargets();
std::vector<Target> fileTargets();

/// An input of several parts holds them one after another, each apart from the next by this line.
inline constexpr std::string_view kPartSeparator = "\n%%\n";

/// The parts of an input: at least one, which may be empty.
inline std::vector<std::string_view> partsOf(std::string_view input) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0; (at = input.find(kPartSeparator)) != input.npos;
         input.remove_prefix(at + kPartSeparator.size()))
        parts.push_back(input.substr(0, at));
    parts.push_back(input);
    return parts;
}

/// For a step that may be refused without ending the run.
template <class Step>
void tolerate(Step&& step) {
    try {
        step();
    } catch (const Error&) {
    }
}

/// What must be true of any input; a finding when it is not.
inline void require(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace Fuzz
