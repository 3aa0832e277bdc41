/*
 * Runs each registered group of measurements in a forked child and merges the results into one
 * exit status. Static initialisers fill the map of groups through addGroup before main starts.
 * main checks the names on the command line, then forks for one group at a time and waits for it.
 * The child returns from main with success only if its measurement finished and no row missed its
 * target.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include <fmt/core.h>

#include "app/registry.h"
#include "engine/core/log.h"
#include "support/host.h"
#include "targets.h"

namespace Bench {
namespace {

// The parent never reports a row, so every child starts with a copy that is still true, and a miss
// in one group does not spread to the next.
bool allMet = true;

// A local static, because other files add groups during static initialisation, whose order across
// files is not fixed; a global map might not exist yet.
std::map<std::string, void (*)()>& groups() {
    static std::map<std::string, void (*)()> all;
    return all;
}

void report(std::string_view what, double measured, std::string_view relation, double target, bool met) {
    fmt::print("{:<64} {:>10.4g}   {} {:<8.4g} {}\n", what, measured, relation, target, met ? "ok" : "MISSED");
    // Keeps the rows already measured if the group dies later.
    std::fflush(stdout);
    allMet = allMet && met;
}

int runGroup(void (*measure)()) {
    const Testing::Host host(Tarvik::registerAllTypes);
    const bool finished = Engine::Log::guarded(measure);
    return finished && allMet ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

// A NaN fails this comparison and the one in atLeast, so it is reported as missed.
void atMost(std::string_view what, double measured, double target) {
    report(what, measured, "<=", target, measured <= target);
}
void atLeast(std::string_view what, double measured, double target) {
    report(what, measured, ">=", target, measured >= target);
}

// For a name already taken, the first group stays and the result is false.
bool addGroup(std::string_view name, void (*measure)()) {
    return groups().emplace(name, measure).second;
}

}  // namespace Bench

int main(int argc, char** argv) {
    const std::vector<std::string> chosen(argv + 1, argv + argc);
    for (const std::string& name : chosen) {
        if (Bench::groups().contains(name)) continue;
        fmt::print(stderr, "no group \"{}\"; there are:\n", name);
        for (const auto& [known, measure] : Bench::groups()) fmt::print(stderr, "  {}\n", known);
        return 2;
    }

    fmt::print("{:<64} {:>10}   target\n", "", "measured");
    // Has to come before the fork, or each child would inherit the buffered heading and print it
    // again.
    std::fflush(stdout);
    int result = EXIT_SUCCESS;
    for (const auto& [name, measure] : Bench::groups()) {
        if (!chosen.empty() && std::ranges::find(chosen, name) == chosen.end()) continue;
        // If fork fails, it returns -1 and the parent goes on to wait, which finds no child and
        // fails, so the group counts as failed.
        if (fork() == 0) return Bench::runGroup(measure);
        int status = 0;
        if (wait(&status) < 0 || status != 0) result = EXIT_FAILURE;
        if (WIFSIGNALED(status)) fmt::print(stderr, "{} died of signal {}\n", name, WTERMSIG(status));
    }
    return result;
}
