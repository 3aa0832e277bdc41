/*
 * Plays scripted matches from round to round and checks the order of groups, what stops a match
 * and when a goal counts. For each group the start tree runs first and then the group's own tree,
 * and the end of a tree moves the match on. The scripts' SoccerCtrl is replaced by Lua functions
 * that write their calls into a list, which heard returns as text. The lists of trees, calls and
 * logged errors together show what happened and in which order.
 */
#include "engine/trees/behavior_tree.h"
#include "match/hud/match_hud.h"
#include "match/match_fixture.h"
#include "match/pitch/goal.h"
#include "support/running_scripts.h"

namespace Testing {
namespace {

// The start tree prepares the group, marks it ready and ends after a short wait. The group trees
// just wait, so a match runs through without any play.
constexpr const char* kStartTree =
    R"({"root": {"Sequence": ["PrepareTemplateAction", "SetKeymovementGroupReadyAction", {"Wait": {"seconds": 0.1}}]}})";
constexpr const char* kShortTree = R"({"root": {"Wait": {"seconds": 0.5}}})";

class Rounds : public testing::Test {
protected:
    Rounds() {
        // The list is emptied for every test, so calls from an earlier match cannot appear in it.
        lua.doString(R"(
            heard = {}
            SoccerCtrl = {
                AddScore = function(mine) table.insert(heard, "score " .. tostring(mine)) end,
                ExitGame = function() table.insert(heard, "exit") end,
            })");
    }

    std::string heard() { return lua.doString("return table.concat(heard, ', ')").front().string(); }

    /// Plays the match to its end, and lists the trees that ran to theirs as "round.group:tree".
    std::vector<std::string> playMatch() {
        SoccerPitch& pitch = loadPitch({.startTree = kStartTree, .groupTrees = {kShortTree, kShortTree}});
        BehaviorTree& tree = pitch.behaviorTree();
        const auto& groupTrees = tree.variable<SharedExternalBehaviorList>("KeymovementGroupBehaviorList").value;
        // Both group trees are loaded from the same text, and these names are what tells them
        // apart in the result.
        groupTrees[0]->setName("a");
        groupTrees[1]->setName("b");

        std::vector<std::string> played;
        // The round and group are read at the moment a tree ends, before the match moves on. The
        // subscription is held in a variable so that it lasts until the match is over.
        const Subscription listening = tree.ended.subscribe([&] {
            played.push_back(fmt::format("{}.{}:{}", SoccerGameNetwork::RoundIndex,
                                         SoccerGameNetwork::CurrentRound->groupIndex, tree.externalTree()->name()));
        });
        EXPECT_TRUE(runUntil([&] { return pitch.gameOver; }, 120));
        return played;
    }

    LuaState& lua = runningScripts();
    LogCapture log;
};

TEST_F(Rounds, ArePlayedGroupByGroupAndThenEverybodyLeaves) {
    // The last argument of groupOf picks the group's tree: 1 is played as b and 0 as a.
    useMatchScript({roundOf(true, {groupOf({1}, 1, 1), groupOf({2}, 3, 0)}), roundOf(false, {groupOf({4}, 2, 1)})});
    SoccerGameNetwork::Rounds[1].StartTime = 200;
    EXPECT_THAT(playMatch(), ElementsAre("0.0:start", "0.0:b", "0.1:start", "0.1:a", "1.0:start", "1.0:b"));

    const SoccerPitch& pitch = SoccerPitch::live();
    // The clock shows the second round's start time, set above after the script was installed.
    EXPECT_EQ(pitch.hud().clock.gameTime(), 200);
    for (const SoccerTeam* team : {&pitch.mineTeam(), &pitch.opponentTeam()})
        for (const auto& player : team->allMemeber()) EXPECT_TRUE(player->AtTarget(team->exitAccess, 4));
    EXPECT_TRUE(near(pitch.ball->position(), pitch.ballOrigin(), 0.05f));
    runSeconds(1);
    EXPECT_EQ(heard(), "exit");
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Rounds, AGroupWithoutATreeIsSkipped) {
    // With two group trees loaded, 2 and -1 are both out of range. Such a group still runs the
    // start tree, logs an error and gives way to the next, or to the end of the match.
    useMatchScript({roundOf(true, {groupOf({1}, 1, 2), groupOf({1}, 1, 0), groupOf({1}, 1, -1)})});
    EXPECT_THAT(playMatch(), ElementsAre("0.0:start", "0.1:start", "0.1:a", "0.2:start"));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("group tree 2"), HasSubstr("group tree -1")));
}

TEST_F(Rounds, AStoppedMatchStaysStopped) {
    useMatchScript({roundOf(true, {groupOf({1}, 1), groupOf({1}, 1)})});
    const PitchOptions options{.walkOn = true, .startTree = kStartTree, .groupTrees = {kShortTree}};

    const SoccerPitch& walkingOn = loadPitch(options);
    // One second in, the team is still walking on; stopping now must keep play from starting at
    // all.
    runSeconds(1);
    lua.doString("SoccerPitch.current:StopGame()");
    EXPECT_FALSE(runUntil([&] { return walkingOn.gameOn; }, 40));

    SoccerPitch& betweenTrees = pitchInPlay(options);
    int treesEnded = 0;
    const Subscription listening = betweenTrees.behaviorTree().ended.subscribe([&] { ++treesEnded; });
    // runUntil returns as soon as the second tree has ended, so StopGame falls before the next
    // group's play.
    ASSERT_TRUE(runUntil([&] { return treesEnded == 2; }));
    betweenTrees.StopGame();
    EXPECT_FALSE(runUntil([&] { return betweenTrees.gameOn; }, 5));
}

TEST_F(Rounds, AGoalStopsPlayAndCountsOnlyWhileItRuns) {
    SoccerPitch& pitch = pitchInPlay();
    // The sign of end picks the goal. The ball starts 5 units from the line and is kicked at 11,
    // so it is across well within the second.
    const auto shootAt = [&](float end) {
        pitch.ball->PlaceAtPosition({end * 45, kLevel, 0});
        pitch.ball->Kick({end * 11, 0, 0});
        runSeconds(1);
    };

    shootAt(1);
    EXPECT_TRUE(pitch.paused);
    // The team that scored is the one returned for the kick-off, as the last check shows for the
    // other side.
    EXPECT_EQ(pitch.GetKickOffTeam(), &pitch.mineTeam());
    // Play is paused by the first goal, so this shot crosses the line without being counted.
    shootAt(-1);
    EXPECT_EQ(pitch.mineGoal->numGoalsScored(), 0);

    // The ball is taken out of the goal and a step is run before play resumes, so that the next
    // goal comes from the new shot.
    pitch.ball->PlaceAtPosition(pitch.ballOrigin());
    runSteps();
    pitch.ResumeGame(false);
    shootAt(-1);
    EXPECT_EQ(heard(), "score true, score false");
    EXPECT_EQ(pitch.GetKickOffTeam(), &pitch.opponentTeam());
}

}  // namespace
}  // namespace Testing
