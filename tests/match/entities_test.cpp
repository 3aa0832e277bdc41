/*
 * Tests how players and their states are driven: state changes, messages, turning and the
 * registries that find them. The state machine is tested with a plain diary in which each state
 * writes down its calls, so their order can be compared. The other tests use real players on a
 * loaded pitch. Registries, dispatcher and states are shared instances that outlive a pitch, which
 * is why one test loads two matches in a row.
 */
#include <string>
#include <vector>

#include "behaviour/states/idle_states.h"
#include "behaviour/states/movement_states.h"
#include "engine/scene/scene_object.h"
#include "match/entities/entity_manager.h"
#include "match/entities/message_dispatcher.h"
#include "match/entities/singleton.h"
#include "match/match_fixture.h"
#include "match/players/player_manager.h"

namespace Testing {
namespace {

struct Diary {
    std::vector<std::string> lines;
    StateMachine<Diary> machine{*this};
};

// Writes each call into the diary. It can also change the state from inside Enter and say whether
// it handled a message.
struct Noting final : State<Diary> {
    explicit Noting(std::string called) : name(std::move(called)) {}

    void Enter(Diary& diary) override {
        diary.lines.push_back("enter " + name);
        if (givesWayTo) diary.machine.ChangeState(*givesWayTo);
    }
    void Execute(Diary& diary) override { diary.lines.push_back("run " + name); }
    void Exit(Diary& diary) override { diary.lines.push_back("exit " + name); }
    bool OnMessage(Diary& diary, const Telegram&) override {
        diary.lines.push_back("ask " + name);
        return handles;
    }
    std::string_view Name() const override { return name; }

    std::string name;
    State<Diary>* givesWayTo = nullptr;
    bool handles = false;
};

TEST(StateMachine, AChangeInsideEnterWinsAndTheSameStateRestarts) {
    Diary diary;
    Noting idle("idle"), failing("failing");
    failing.givesWayTo = &idle;
    // Set directly, so that no Enter is written before the first change.
    diary.machine.currentState = &idle;

    // Entering failing at once changes to idle. The machine must have set its current and previous
    // state before it calls Enter, or the outer change would overwrite the inner one when it
    // returns.
    diary.machine.ChangeState(failing);
    EXPECT_TRUE(diary.machine.InState(idle));
    EXPECT_EQ(diary.machine.previousState, &failing);
    // Changing to the state already in force is not skipped: it is left and entered again.
    diary.machine.ChangeState(idle);
    EXPECT_THAT(diary.lines,
                ElementsAre("exit idle", "enter failing", "exit failing", "enter idle", "exit idle", "enter idle"));
}

TEST(StateMachine, TheGlobalStateRunsFirstAndHearsLast) {
    Diary diary;
    Noting own("own"), global("global");
    diary.machine.currentState = &own;
    diary.machine.globalState = &global;

    // An update runs the global state before the own one. A message goes the other way, and
    // reaches the global state only if the own one did not handle it.
    diary.machine.Update();
    EXPECT_FALSE(diary.machine.HandleMessage({}));
    own.handles = true;
    EXPECT_TRUE(diary.machine.HandleMessage({}));
    EXPECT_THAT(diary.lines, ElementsAre("run global", "run own", "ask own", "ask global", "ask own"));
}

struct Referee : Singleton<Referee> {};

TEST(Singleton, IsMadeOnce) {
    // The line is written when the instance is made, so the capture must begin before the first
    // call.
    const LogCapture log;
    EXPECT_EQ(&Referee::sharedInstance(), &Referee::sharedInstance());
    EXPECT_THAT(log.lines, ElementsAre("----->sharedInstance = True, Referee"));
}

TEST(Telegrams, ADelayedOneArrivesOnceAndNotEarly) {
    FieldPlayer& player = *pitchInPlay().mineTeam().GetFieldPlayer(1);
    stand(player, 40, 0);
    auto& dispatcher = MessageDispatcher::sharedInstance();
    // 0.5 seconds are 25 steps of 0.02, so after 24 steps nothing has arrived and after 27 it has.
    dispatcher.DispatchMessage(0.5f, 1, player.id(), SoccerMessage::GoHome);
    dispatcher.DispatchMessage(0.7f, 1, player.id(), SoccerMessage::GoHome);  // as good as the same
    // Nobody has this id, and sending to it must do no harm.
    dispatcher.DispatchMessage(0, 1, 9999, SoccerMessage::GoHome);

    runSteps(24);
    EXPECT_TRUE(player.stateMachine().InState(Wait::sharedInstance()));
    runSteps(3);
    EXPECT_TRUE(player.stateMachine().InState(ReturnHomeRegion::sharedInstance()));
    // Back in Wait, the player would leave it again if the second telegram were kept. By step 52,
    // at 1.04 seconds, its time of 0.7 is long past.
    sendOrder(player, SoccerMessage::Wait);
    runSteps(25);
    EXPECT_TRUE(player.stateMachine().InState(Wait::sharedInstance()));
}

TEST(Entities, TurnNoFasterThanTheirRate) {
    PlayerBase& player = pitchInPlay().mineTeam().GetPlayer(1);
    EXPECT_FLOAT_EQ(player.maxTurnRate, 10.8f);
    stand(player, 0, 0, kForward);
    // Half a degree to the right, which the first call below reports as no turn at all.
    const Vector3 barelyRight = rotationAbout(kUp, 0.5f) * kForward;

    EXPECT_EQ(player.RotateForwardToFacePosition(player.position() + barelyRight), 0);
    EXPECT_TRUE(player.RotateToVelocity(barelyRight));
    EXPECT_TRUE(near(player.Forward(), barelyRight));
    // The left side is 90.5 degrees away, but one call turns by 10.8 at most. From 0.5 that leads
    // to -10.3.
    EXPECT_FLOAT_EQ(player.RotateForwardToFacePosition(player.position() - kRight), -10.8f);
    EXPECT_TRUE(near(player.Forward(), rotationAbout(kUp, -10.3f) * kForward));
}

TEST(Registries, KeepNobodyFromAnEndedMatch) {
    useMatchScript({roundOf(true, {groupOf({1}, 1)})});
    SoccerTeam& team = loadPitch().mineTeam();
    SoccerGameNetwork::StartPlay();
    // Copied as a number, because the team and its players are gone once the next pitch is loaded.
    const std::int32_t oldId = team.GetPlayer(1).id();
    EXPECT_EQ(PlayerManager::sharedInstance().GetPlayer(team.goalKeeper()->sceneObject()), team.goalKeeper());
    // Players are registered when they are made, so a second attempt is refused.
    EXPECT_FALSE(PlayerManager::sharedInstance().RegisterPlayer(*team.goalKeeper()));
    EXPECT_FALSE(EntityManager::sharedInstance().RegisterEntity(team.GetPlayer(1)));

    const SoccerPitch& next = loadPitch();
    EXPECT_EQ(SoccerPitch::current(), &next);
    // Ids go on counting over all 14 players of a match and are not used again.
    EXPECT_EQ(next.mineTeam().GetPlayer(1).id(), oldId + 14);
    EXPECT_EQ(EntityManager::sharedInstance().GetEntity(oldId), nullptr);
    // Exactly 14 shows that the players of the first match were taken out, not merely joined by
    // the new ones.
    EXPECT_EQ(EntityManager::sharedInstance().size(), 14u);
    EXPECT_EQ(PlayerManager::sharedInstance().size(), 14u);
    EXPECT_EQ(PlayerBase::GetAllPlayer().size(), 14u);
    EXPECT_EQ(SoccerGameNetwork::AttackTeam, nullptr);
}

}  // namespace
}  // namespace Testing
