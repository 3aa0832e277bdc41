/*
 * Plays the sample's match in a headless process several times and compares the seconds of play it
 * prints with the processor time it used.
 */
#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/error.h"
#include "support/paths.h"
#include "support/process.h"
#include "targets.h"

namespace {

using namespace Testing;

constexpr int kRuns = 5;
// Has to match the game's output up to the number, which stod then reads, ignoring what follows.
constexpr std::string_view kBeforeSeconds = "Full time, after ";

/// The sample's default run, with its launch, its scripts and their overlay.
void measureWholeMatch() {
    const TempFolder data;
    double best = 0;
    for (int i = 0; i < kRuns; ++i) {
        const Outcome run = Process(buildPath("pemarin"), {"--headless", "--fast", "--data", data.path()}).wait();
        const std::size_t at = run.out.find(kBeforeSeconds);
        if (at == std::string::npos) throw Engine::Error("the match did not end: {}", run.err);
        // Higher is better here, hence max and a start at 0: 5400 seconds watched for 15 of
        // processor time would give 360.
        best = std::max(best, std::stod(run.out.substr(at + kBeforeSeconds.size())) / run.processorSeconds);
    }
    Bench::atLeast("a whole headless match, seconds watched / processor seconds", best, 300);
}

}  // namespace

BENCH_GROUP(wholeMatch, measureWholeMatch);
