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
    /// allocation.
    void (*run)(std::string_view input);
};

std::vector<Target> serverTargets();
std::vector<Target> contentTargets();
std::vector<Target> matchTargets();
std::vector<Target> scriptTargets();
std::vector<Target> deviceTargets();
std::vector<Target> updateTargets();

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
