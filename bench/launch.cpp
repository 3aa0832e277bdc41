/*
 * Measures the processor time and peak memory of a small game up to its ready report, and the
 * memory that 200 re-logins add, from figures the game's own script prints.
 */
#include <string>

#include "own_memory.h"
#include "support/small_game.h"
#include "targets.h"

namespace {

using namespace Testing;

constexpr int kRuns = 5;

void measureLaunch() {
    SmallGame game;
    game.script(Bench::printingPeakMegabytes());

    Outcome best = game.run();
    // Run 0 is already the first best. The memory row below uses the output of the fastest run,
    // which need not have the lowest peak.
    for (int i = 1; i < kRuns; ++i)
        if (const Outcome run = game.run(); run.processorSeconds < best.processorSeconds) best = run;
    Bench::atMost("launch to the ready report, processor ms", best.processorSeconds * 1000, 100);
    Bench::atMost("launch to the ready report, MB", Bench::printedNumber(best), 50);
}

void measureRelogins() {
    SmallGame game;
    // The count and the first reading are kept in the prefs, so that they outlast a re-login.
    // Counts 0 to 199 each ask for another one, and count 200 prints the growth and quits.
    game.script(Bench::withMegabytes(R"(
        function OnReady()
            local count = Util.GetIntPrefs("relogins", 0)
            Util.SetIntPrefs("relogins", count + 1)
            if count == 0 then Util.SetStringPrefs("before", tostring(megabytes("VmRSS"))) end
            if count == 200 then
                print(megabytes("VmRSS") - Util.GetStringPrefs("before", ""))
                return Util.QuitGame()
            end
            Util.WaitTimeToCallback(0.2, Game, function() ProjectManager.Instance:Relogin() end)
        end)"));
    Bench::atMost("growth over 200 re-logins, MB", Bench::printedNumber(game.run()), 2);
}

}  // namespace

BENCH_GROUP(launch, measureLaunch);
BENCH_GROUP(relogin, measureRelogins);
