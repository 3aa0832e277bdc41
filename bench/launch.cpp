#include <string>

#include "engine/core/error.h"
#include "support/small_game.h"
#include "targets.h"

namespace {

using namespace Testing;

constexpr int kRuns = 5;

// The program reads its own memory, because what the kernel reports to a parent includes the parent's.
constexpr char kMegabytes[] = R"lua(
    local function megabytes(field)
        local file = io.open("/proc/self/status")
        local kilobytes = file:read("*a"):match(field .. ":%s*(%d+)")
        file:close()
        return kilobytes / 1024
    end
)lua";

double printedNumber(const Outcome& run) {
    if (run.status != 0 || run.out.empty()) throw Engine::Error("the game failed: {}", run.err);
    return std::stod(run.out);
}

void measureLaunch() {
    SmallGame game;
    game.script(std::string(kMegabytes) + "function OnReady() print(megabytes('VmHWM')) Util.QuitGame() end");

    Outcome best = game.run();
    for (int i = 1; i < kRuns; ++i)
        if (const Outcome run = game.run(); run.processorSeconds < best.processorSeconds) best = run;
    Bench::atMost("launch to the ready report, processor ms", best.processorSeconds * 1000, 100);
    Bench::atMost("launch to the ready report, MB", printedNumber(best), 50);
}

void measureRelogins() {
    SmallGame game;
    game.script(std::string(kMegabytes) + R"(
        function OnReady()
            local count = Util.GetIntPrefs("relogins", 0)
            Util.SetIntPrefs("relogins", count + 1)
            if count == 0 then Util.SetStringPrefs("before", tostring(megabytes("VmRSS"))) end
            if count == 200 then
                print(megabytes("VmRSS") - Util.GetStringPrefs("before", ""))
                return Util.QuitGame()
            end
            Util.WaitTimeToCallback(0.2, Game, function() ProjectManager.Instance:Relogin() end)
        end)");
    Bench::atMost("growth over 200 re-logins, MB", printedNumber(game.run()), 2);
}

}  // namespace

BENCH_GROUP(launch, measureLaunch);
BENCH_GROUP(relogin, measureRelogins);
