/*
 * Takes the player in control past an opponent whom Enter finds in a view cone, and succeeds at
 * once when there is none. `Avoidance` kicks the ball ahead and runs after it, while
 * `Breakthrough` follows a path and keeps touching the ball. `PullAndBreak` goes through its
 * phases in order: it draws the ball in, taps it until a deadline, then kicks it toward a target
 * planned on entry. In the last phase it also steers the defender, so its Exit has to let go of
 * both players. Kicks that are not magnet touches wait for `ReadyForNextAction` and start a new
 * cooldown.
 */
#include "behaviour/states/breakthrough_states.h"

#include "behaviour/decisions/possession.h"
#include "behaviour/geometry/my_math.h"
#include "behaviour/states/moves.h"
#include "behaviour/steering/steering_behivor.h"
#include "behaviour/steering/steering_forces.h"
#include "engine/core/clock.h"
#include "match/ball/soccer_ball.h"
#include "match/pitch/soccer_base.h"
#include "match/players/field_player.h"

namespace Tarvik {
namespace {

void slowDownAfterSprint(FieldPlayer& player) {
    player.setMaxSpeed(player.IsControllingPlayer() ? player.dribbleVelocity() : player.walkVelocity());
}

}  // namespace

void Avoidance::Enter(FieldPlayer& player) {
    if (!player.IsControllingPlayer()) return fail(player);
    PlayerBase* opponent = player.GetOpponentInView(halfCosine, square(distance));
    player.setOpponent(opponent);
    if (!opponent) return succeed(player);

    // The side is fixed on entry, so he does not change it halfway. A dot product of exactly 0
    // gives -1.
    opponentSide_ = dot(player.position() - opponent->position(), opponent->Side()) > 0.0f ? 1.0f : -1.0f;
    player.TaskRunning();
    player.steering().SeekOn();
    player.setMaxSpeed(player.sprintVelocity());
}

void Avoidance::Execute(FieldPlayer& player) {
    if (!player.IsControllingPlayer()) return fail(player);
    player.TaskRunning();
    // Losing touch with the ball does not end the state: he fetches it and goes on, as long as he
    // is the controlling player.
    if (!AIFunctions::HasPossession(player)) return Moves::runAfterBall(player);

    Vector3 direction;
    // True ends the run. Otherwise `direction` is where the next kick goes.
    if (player.Avoidance(player.opponent(), halfCosine, distance, opponentSide_, direction)) {
        player.Ball().Trap();
        return succeed(player);
    }
    if (!player.ReadyForNextAction()) return;
    player.Ball().Kick(direction, player.property().dribbleForce);
    player.AddCDTime(CDType::Dribble);
}

void Avoidance::Exit(FieldPlayer& player) {
    slowDownAfterSprint(player);
    player.steering().SeekOff();
}

void Breakthrough::Enter(FieldPlayer& player) {
    if (!player.IsControllingPlayer() || !AIFunctions::HasPossession(player)) return fail(player);
    // The view test takes the distance squared, so a `breakDistance` of 10 is passed as 100.
    PlayerBase* opponent = player.GetOpponentInView(cosine, square(breakDistance));
    player.setOpponent(opponent);
    if (!opponent) return succeed(player);

    player.TaskRunning();
    player.steering().FollowPathOn();
    player.setMaxSpeed(player.sprintVelocity());
    // The sum of the radii is the distance between the centres at which the two just touch.
    player.Breakthough(*opponent, opponent->boundingRadius() + player.boundingRadius());
}

void Breakthrough::Execute(FieldPlayer& player) {
    // Squared, so he has arrived within 0.5 of the target.
    constexpr float kSqrArrival = 0.25f;

    player.TaskRunning();
    // Possession is not tested here. Once begun, the run ends by arrival or by a halt, and both
    // count as success.
    Moves::magnetTouch(player, player.property().dribbleForce);
    // The steering lets go at its way-point distance, from where he may coast to a halt short of the arrival radius.
    const bool halted = player.steering().WaypointFinished() && MyMath::Zero(player.SqrSpeed());
    if (!halted && !player.AtTarget(kSqrArrival)) return;
    Moves::stayPut(player);
    succeed(player);
}

void Breakthrough::Exit(FieldPlayer& player) {
    slowDownAfterSprint(player);
    player.steering().FollowPathOff();
}

void PullAndBreak::Enter(FieldPlayer& player) {
    opponent_ = nullptr;  // or an entry that fails would stop the defender of the run before
    if (!AIFunctions::HasPossession(player)) return fail(player);
    // A cosine of 0 opens the view to 90 degrees on either side, which is the whole half-plane
    // ahead of him.
    opponent_ = player.GetOpponentInView(0.0f, square(spotDistance));
    if (!opponent_) return succeed(player);

    player.TaskRunning();
    player.setMaxSpeed(player.sprintVelocity());
    phase_ = Phase::Pull;
    wandered_ = rotated_ = ranWithoutBall_ = false;
    stopDir_ = 1.0f;
    planBreak(player, *opponent_);
    Moves::takeControl(player);
    player.Trap();
}

void PullAndBreak::Execute(FieldPlayer& player) {
    if (!player.IsControllingPlayer()) return fail(player);
    // The phases below use `opponent_` without a test of their own, so this has to come before
    // them.
    if (!opponent_) return succeed(player);
    // The break decides for itself when the defender watches the ball again, so it must not reach
    // the `TrackBall` at the end.
    if (phase_ == Phase::Break) return breakPast(player);

    if (phase_ == Phase::Pull) {
        pull(player);
    } else if (Time::now() < stopEndTime_) {
        tap(player);
    } else {
        startBreak(player);
    }
    opponent_->TrackBall();
}

void PullAndBreak::Exit(FieldPlayer& player) {
    player.steering().SeekOff();
    player.setMaxSpeed(player.walkVelocity());
    // `breakPast` sets the defender's steering target, so his seeking is ended here along with the
    // player's.
    if (opponent_) opponent_->steering().SeekOff();
}

void PullAndBreak::planBreak(const FieldPlayer& player, const PlayerBase& defender) {
    origin_ = player.position();
    const Vector3 toDefender = defender.position() - origin_;
    // The target is as far away as the defender, but turned off the line to him. With the defender
    // 4 ahead along +z and an angle of 30, it lies 2 along +x and 3.46 along +z, and the runway is
    // 4, stored as 16.
    touchTarget_ = origin_ + MyMath::RotateAroundOrigin(toDefender, breakAngle);
    if (!player.Pitch().InsideField(touchTarget_))
        touchTarget_ = origin_ + MyMath::RotateAroundOrigin(toDefender, -breakAngle);
    sqrRunway_ = sqrLength(toDefender);
}

void PullAndBreak::pull(FieldPlayer& player) {
    if (!Moves::pullBallIn(player)) return;
    phase_ = Phase::Stop;
    stopEndTime_ = Time::now() + stopDuration;
}

void PullAndBreak::tap(FieldPlayer& player) {
    if (!player.ReadyForNextAction()) return;
    const Vector3 toBall = Moves::toBall(player);
    // Wide means at least 0.71 of his bounding radius away. The tap then goes to the side opposite
    // the ball; nearer than that, the last side is kept.
    const bool ballIsWide = sqrLength(toBall) >= 0.5f * square(player.boundingRadius());
    if (ballIsWide) stopDir_ = dot(toBall, player.Side()) > 0.0f ? -1.0f : 1.0f;
    player.Ball().Kick(player.Side() * stopDir_, player.property().dribbleLateralForce);
    player.AddCDTime(CDType::Dribble);
}

void PullAndBreak::startBreak(FieldPlayer& player) {
    phase_ = Phase::Break;
    wanderEndTime_ = Time::now() + wanderDuration;
    const Vector3 defender = opponent_->position();
    // A target behind the defender's back is mirrored through his position, so that it ends on the
    // side he faces. With him at (0, 0, 4) facing +z, (2, 0, 3.46) becomes (-2, 0, 4.54). The
    // steering target and the kick direction are taken after this, so both follow the mirrored
    // point.
    if (dot(touchTarget_ - defender, opponent_->Forward()) < 0.0f) touchTarget_ = 2.0f * defender - touchTarget_;
    player.steering().target = touchTarget_;
    touchDirection_ = normalized(touchTarget_ - player.Ball().groundPosition());
}

void PullAndBreak::breakPast(FieldPlayer& player) {
    // The flag is still that of the step before, so the defender turns to the ball one step after
    // the time is up.
    if (wandered_) opponent_->TrackBall();
    wandered_ = Time::now() >= wanderEndTime_;
    opponent_->steering().target = player.Ball().groundPosition();

    // Seeking starts once, when no turn is left to make.
    if (!rotated_ && player.RotateForwardToFacePosition(touchTarget_) == 0.0f) {
        rotated_ = true;
        player.steering().SeekOn();
    }
    if (!AIFunctions::HasPossession(player)) {
        // Standing at the end of his run, he would wait for ever for a ball that has rolled on or stayed behind.
        ranWithoutBall_ = ranWithoutBall_ || player.AtTarget(touchTarget_, Steering::kSqrSeekDeadZone);
        if (ranWithoutBall_) Moves::runAfterBall(player);
        return;
    }
    // A player who had to go back for the ball succeeds as soon as he has it, wherever he stands.
    // Otherwise the break lasts until he is a full runway from where it began.
    if (ranWithoutBall_ || sqrDistance(player.position(), origin_) >= sqrRunway_) {
        player.Trap();
        return succeed(player);
    }
    if (!player.ReadyForNextAction()) return;
    player.Ball().Kick(touchDirection_, player.property().dribbleSprintForce);
    player.AddCDTime(CDType::DribbleSprint);
}

}  // namespace Tarvik
