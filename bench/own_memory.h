/// A game reads its own memory, because what the kernel reports to a parent includes the parent's.
#pragma once

#include <string>

#include "engine/core/error.h"
#include "support/process.h"

namespace Bench {

/// Gives a script `megabytes(field)`, for a field of the process's status such as "VmRSS".
inline std::string withMegabytes(const std::string& script) {
    return R"lua(
        local function megabytes(field)
            local file = io.open("/proc/self/status")
            local kilobytes = file:read("*a"):match(field .. ":%s*(%d+)")
            file:close()
            return kilobytes / 1024
        end
    )lua" + script;
}

/// A script that prints the peak and quits, once the game is ready.
inline std::string printingPeakMegabytes() {
    return withMegabytes("function OnReady() print(megabytes('VmHWM')) Util.QuitGame() end");
}

inline double printedNumber(const Testing::Outcome& run) {
    if (run.status != 0 || run.out.empty()) throw Engine::Error("the game failed: {}", run.err);
    return std::stod(run.out);
}

}  // namespace Bench
