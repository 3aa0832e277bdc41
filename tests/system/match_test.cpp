// The sample's match: what the pitch shows is what the script decided.

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/device/preferences.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/application.h"
#include "engine/ui/text.h"
#include "match/ball/soccer_ball.h"
#include "match/pitch/soccer_pitch.h"
#include "match/players/player_base.h"
#include "sequences/script/soccer_game_network.h"
#include "support/log_capture.h"
#include "support/paths.h"
#include "support/sample.h"
#include "support/small_game.h"
#include "support/ui_screen.h"

namespace Testing {
namespace {

using namespace Tarvik;
using testing::HasSubstr;

/// The rest of the one line that begins with `label`.
std::string lineAfter(const std::string& label, const Outcome& run) {
    const std::size_t at = run.out.find(label);
    // The first and the last occurrence are at the same place only if there is exactly one.
    if (at == std::string::npos || at != run.out.rfind(label)) {
        ADD_FAILURE() << "not exactly one \"" << label << "\": " << run;
        return {};
    }
    const std::size_t start = at + label.size();
    // If the line is the last and has no line break, find() gives npos; the count is then huge and
    // substr() stops at the end of the text.
    return run.out.substr(start, run.out.find('\n', start) - start);
}

void expectShownAsDecided(const Outcome& run) {
    EXPECT_EQ(run.status, 0);
    // Bare scripts are warned of each function that they lack.
    EXPECT_THAT(run.err, testing::Not(testing::AnyOf(HasSubstr("[Error]"), HasSubstr("[Exception]"))));
    // Were both labels missing, two empty strings would compare equal, but lineAfter() has already
    // recorded a failure for each.
    EXPECT_EQ(lineAfter("Shown:   ", run), lineAfter("Decided: ", run));
}

// Each run gets its own data folder, so no preference or log carries over to another. The folder
// is removed only after wait() has returned, because the result is built before the locals are
// destroyed.
Outcome playSample(int seed, int framesPerSecond = 30) {
    const TempFolder data;
    return Process(buildPath("pemarin"),
                   {"--headless", "--fast", "--frames", "40000", "--data", data.path(), "--pref",
                    fmt::format("sample.seed={}", seed), "--pref", fmt::format("sample.fps={}", framesPerSecond)})
        .wait();
}

struct SampleSeed : testing::TestWithParam<int> {};

TEST_P(SampleSeed, ShowsTheDecidedGoalsInOrder) {
    expectShownAsDecided(playSample(GetParam()));
}

// Range leaves out its end, so the seeds are 1 to 24, each reported as a test of its own.
INSTANTIATE_TEST_SUITE_P(Seeds, SampleSeed, testing::Range(1, 25));

// expectShownAsDecided() compares only within one run; the fixed 2-2 is what ties the runs at the
// three frame rates to each other.
TEST(SampleMatch, HasTheSameScoreAtAnyFrameRate) {
    constexpr int kSeedWithGoalsForBoth = 5;
    for (const int framesPerSecond : {15, 30, 60}) {
        const Outcome run = playSample(kSeedWithGoalsForBoth, framesPerSecond);
        expectShownAsDecided(run);
        EXPECT_THAT(lineAfter("Shown:   ", run), HasSubstr("Harbour 2-2 Foundry")) << framesPerSecond;
    }
}

/// The sample's scene under scripts that know only of goals and the end. They play every tree for both sides, once
/// to succeed and once to fail, and print where and when each goal fell.
struct BareScripts : testing::Test {
    // Of the sample's Lua only the Match folder is taken, since kScript supplies the rest. Paths
    // are kept relative to the sample, so each file lands at the same place in the small game.
    BareScripts() {
        for (const std::string folder : {"assets/pitch.bundle", "assets/trees.bundle", "assets/sound", "lua/Match"})
            for (const auto& entry : std::filesystem::recursive_directory_iterator(sourcePath("sample/" + folder)))
                if (entry.is_regular_file()) copy(entry.path().lexically_relative(sourcePath("sample")).string());
        copy("assets/scene/match.scene");
    }

    void copy(const std::string& file) { game.write(file, Files::read(sourcePath("sample/" + file))); }

    // The extra Lua is appended to the same script, so it runs after SoccerCtrl has been created
    // and can add functions to it.
    Outcome play(const std::string& moreLua) {
        game.script(kScript + moreLua);
        return game.run();
    }

    // Trees count from 0, so the loop makes (#Plays + 1) * 4 rounds. Cases 0 and 1 succeed, 2 and
    // 3 fail, and the odd ones swap the teams, where 3 - type turns 1 into 2 and 2 into 1. Make(7)
    // is called anew for each round because the round is then altered in place. Only a success in
    // a tree that finishes counts as a decided goal. UpdateGameResult() comes before the scene is
    // loaded, so the result is there when the match begins.
    static constexpr char kScript[] = R"lua(
        local MatchScript, Plays = require("Match.MatchScript"), require("Match.Plays")
        local script, shown, decided = MatchScript.Make(7), "", ""
        script.Templates = {}
        for tree = 0, #Plays do
            for case = 0, 3 do
                local round = MatchScript.Make(7).Templates[1]
                local group, success = round.KeyMovementGroups[1], case < 2
                if case % 2 == 1 then
                    round.AttackTeamType = 3 - round.AttackTeamType
                    round.AttackTeamData, round.DefenceTeamData = round.DefenceTeamData, round.AttackTeamData
                end
                local attackers, defenders = round.AttackTeamData.Squad, round.DefenceTeamData.Squad
                for index, duel in ipairs(group.KeyMovements) do
                    duel.AttackPlayerIdx, duel.DefencePlayerIdx = {unpack(attackers, 9)}, defenders[1 + index]
                    duel.Success = success
                end
                group.BehaviorTree, round.KeyMovementGroups = tree, {group}
                table.insert(script.Templates, round)
                if success and Plays[tree].finishes then
                    decided = decided .. tostring(MatchScript.IsMyRound(script, round)) .. " "
                end
            end
        end

        SoccerGamePart = {GetGameResult = function() return script end, GetFormation = MatchScript.Formations}
        SoccerCtrl = {}
        function SoccerCtrl.AddScore(isMyself)
            shown = shown .. tostring(isMyself) .. " "
            local ball = Engine.SceneObject.find("/Ball").transform.position
            print(Engine.Time.stepCount, ball.x, ball.y, ball.z)
        end
        function SoccerCtrl.ExitGame()
            print("Shown:   " .. shown)
            print("Decided: " .. decided)
            Util.WaitTimeToCallback(1, Game, function() Util.QuitGame() end)
        end
        function OnReady()
            SoccerGameNetwork.UpdateGameResult()
            LuaHelper.GetResManager():LoadLevelAdd("match", Game, function() end)
        end
    )lua";

    // Members are initialised before the constructor's body runs, so copy() can already write into
    // the game there, although this is declared last.
    SmallGame game;
};

TEST_F(BareScripts, PlayEveryTreeToItsDecidedEndAndTheSameWayTwice) {
    const Outcome run = play("");
    expectShownAsDecided(run);
    // The script is in place already, so run() is enough. The output holds the step count and the
    // ball's position at each goal, so equal text means that the goals fell at the same step and
    // the same spot, not merely in the same order.
    EXPECT_EQ(game.run().out, run.out);
}

TEST_F(BareScripts, GetTheDecidedGoalsEvenWhenEveryMoveLosesItsBall) {
    // Each AddAdmissionComment restarts the count, and in the steps 41 to 199 after it the ball is
    // put back at a height of 5000, out of everyone's reach. Until the first such call steps is
    // nil, and "steps and steps + 1" leaves it so.
    const Outcome run = play(R"lua(
        local steps
        function SoccerCtrl.AddAdmissionComment() steps = 0 end
        function SoccerCtrl.AddScreenComment(_, commentType) if commentType == 12 then print("free kick") end end
        function OnPhysicsStep()
            steps = steps and steps + 1
            if steps and steps > 40 and steps < 200 then
                Engine.SceneObject.find("/Ball").transform.position = Engine.Vector3(0, 5000, 0)
            end
        end)lua");
    expectShownAsDecided(run);
    // Comment 12 has to turn up in the output; matching goals alone would not show that the lost
    // ball made any difference to the play.
    EXPECT_THAT(run.out, HasSubstr("free kick"));
}

TEST(SampleMatch, ABrokenCopyEndsARunWithoutAWindowWithOneAndSaysWhy) {
    // The first case adds a node after the closing wait, and the match stands still. The second
    // swaps two neighbours in the list of trees, so a decided group plays the wrong tree and the
    // score differs. The third shortens the list to eight entries, whose indices end at 7, so
    // group tree 8 does not exist. The last removes the scene altogether.
    const struct {
        const char* file;
        const char* from;  // all of the file when null, which is then removed
        const char* to;
        const char* said;
    } cases[] = {
        {"assets/trees.bundle/shots/goal.tree", R"({"Wait": {"seconds": 2}}]}})",
         R"({"Wait": {"seconds": 2}}, "Idle"]}})",
         "The match has stood still for 60 seconds in round 2 of 10, group 2 of 2, whose tree is \"foul\" (8 of the "
         "scene's KeymovementGroupBehaviorList)\n"},
        {"assets/scene/match.scene", "finish/one_two.tree\",\n      \"assets/trees.bundle/build_up/passing",
         "build_up/passing.tree\",\n      \"assets/trees.bundle/finish/one_two",
         "The pitch showed Harbour 2-0 Foundry (Harbour, Harbour), but the server decided Harbour 1-1 Foundry "
         "(Harbour, Foundry)\n"},
        {"assets/scene/match.scene", ",\n      \"assets/trees.bundle/finish/foul.tree\"", "",
         "There is no group tree 8 among the 8 of KeymovementGroupBehaviorList; the group is skipped\n"},
        {"assets/scene/match.scene", nullptr, nullptr, "LoadLevelAdd(\"match\"): the scene could not be loaded"},
    };
    for (const auto& [file, from, to, said] : cases) {
        SCOPED_TRACE(said);
        SmallGame game;
        // The whole sample is copied for each case, so a change never reaches the source folder or
        // the next case.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sourcePath("sample")))
            if (entry.is_regular_file())
                game.write(entry.path().lexically_relative(sourcePath("sample")).string(), Files::read(entry.path()));
        std::string text = Files::read(sourcePath("sample/") + file);
        if (from) {
            // If the sample is edited so that this text is gone, the test says so here; replace()
            // with npos would throw instead.
            ASSERT_NE(text.find(from), std::string::npos);
            // Only the first occurrence is replaced, and replace() changes the text in place
            // before handing it on.
            game.write(file, text.replace(text.find(from), std::strlen(from), to));
        } else {
            game.remove(file);
        }

        const Outcome run = game.run();
        EXPECT_EQ(run.status, 1) << run;
        EXPECT_THAT(run.err, HasSubstr(said));
    }
}

/// As the scoreboard writes it. The scene lists its finishing trees at the even positions.
std::string decidedScore() {
    // The rounds are static data, so this works only for a match played in the test's own process.
    int ours = 0, theirs = 0;
    for (const SoccerGameAttackRound& round : SoccerGameNetwork::Rounds)
        for (const SoccerKeyMovementGroup& group : round.KeyMovementGroups)
            if (group.Success && group.BehaviorTree % 2 == 0)
                ++((round.AttackTeamType == 1) == SoccerGameNetwork::IsHomeField ? ours : theirs);
    return fmt::format("{} - {}", ours, theirs);
}

// Needs a match that is already on, since it takes the live pitch at once.
void watchToTheEnd() {
    const SoccerPitch& pitch = SoccerPitch::live();
    int frames = 0, framesWithoutBall = 0;
    // Besides answering whether to stop, this predicate does the checks and the counting, so one
    // call stands for one frame.
    const auto isOver = [&] {
        const Vector3 ball = pitch.soccerCamera->worldToScreenPoint(pitch.ball->position());
        const Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
        ++frames;
        if (!screen.contains(Vector2(ball))) ++framesWithoutBall;
        // A single NaN or infinity in either vector makes the squared length of the sum
        // non-finite, so one check covers all the components.
        for (const auto& player : PlayerBase::GetAllPlayer())
            EXPECT_TRUE(std::isfinite(sqrLength(player->position() + player->Forward())));
        // Stopping at the first failure keeps a broken player from being reported again in every
        // remaining frame.
        return SoccerGameNetwork::Finished || testing::Test::HasFailure();
    };
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(runUntil(isOver, 600));
    // The ball may be off the screen in fewer than one frame in fifty: for 1000 frames at most 19.
    // The division is between integers, so a match of under 50 frames fails in any case.
    EXPECT_LT(framesWithoutBall, frames / 50);
    // The score is read as soon as the match has finished, while its scene is still there.
    EXPECT_EQ(SceneObject::find("/Match/Scoreboard/Score")->requireComponent<Text>().text(), decidedScore());
}

TEST(SampleMatch, ThreeMatchesAndATrainingFollowEachOtherFromTheMenu) {
    // Created before the launch, so the check at the end covers everything from the start of the
    // sample to the end of the training.
    LogCapture log;
    launchSample();
    Application::host().headless = true;  // no sound device
    // The match left early stands between two complete ones, so anything it leaves behind would
    // disturb the third.
    for (const bool leaveEarly : {false, true, false}) {
        // The frame count has grown since the previous round, so each match gets a seed of its
        // own. It is set before the click that starts the match.
        Preferences::setString("sample.seed", std::to_string(Time::frameCount()));
        clickOn("/Menu/Column/Match");
        ASSERT_TRUE(runUntil([] { return SceneObject::find("/Match") != nullptr; }));
        if (leaveEarly) {
            runSeconds(25);
            clickOn("/Match/Back");
        } else {
            watchToTheEnd();
        }
        ASSERT_TRUE(runUntil([] { return SceneObject::find("/Menu") != nullptr; }));
        // The list of players is shared by all matches; an entry left in it would be counted among
        // the players of the next one.
        EXPECT_THAT(PlayerBase::GetAllPlayer(), testing::IsEmpty());
        runFrames(2);
    }
    clickOn("/Menu/Column/Training");
    ASSERT_TRUE(runUntil([] { return SceneObject::find("/Training") != nullptr; }));
    // Nothing is clicked here: the training has to return to the menu by itself, and gets a longer
    // limit for it.
    ASSERT_TRUE(runUntil([] { return SceneObject::find("/Menu") != nullptr; }, 300));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
