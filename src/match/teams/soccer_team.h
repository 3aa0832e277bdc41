#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "match/entities/state_machine.h"
#include "match/teams/team_base.h"

namespace Tarvik {

class SoccerPitch;
class SupportSpotCalculator;
struct Conf_Formation;
struct SoccerGameAttackRound;
struct SoccerGamePlayer;
struct SoccerTeamResult;

/// A team in a match: it makes its players from the match script, lines them up for each group and takes them
/// through the walk-on, the kick-off and the walk-off.
class SoccerTeam final : public TeamBase {
public:
    double kickOffDeadline = 0;  // game time at which play begins even if the kick-off has not been received

    SoccerTeam(Goal& homeGoal, Goal& opponentGoal, SoccerPitch& pitch, TeamType teamId, const Transform& benchRoot,
               const Transform& exitPoint, const Transform& entryPoint);
    ~SoccerTeam() override;

    SoccerPitch& matchPitch() const;
    SoccerTeam& opponentTeam() const;
    StateMachine<SoccerTeam>& stateMachine() { return stateMachine_; }
    const StateMachine<SoccerTeam>& stateMachine() const { return stateMachine_; }

    void Start();
    void Update() override;
    /// Leaves only the goalkeeper and the current group's players on the pitch, and has everybody wait.
    void PrepareKeymovementGroup();
    /// Makes the one swap by which this round's squad differs from the last. True when it made none.
    bool CheckSubstitude();
    bool TrivialPlayerReplaceMainPlayer(std::int32_t index);
    void initFormation();
    void attachPlayerGlow(PlayerBase& player, bool isMyself, bool isPlayer) const;
    void UpdateTargetsOfWaitingPlayers();

    // Support play.
    void DetermineBestSupportingPosition() {}
    PlayerBase* DetermineBestSupportingAttacker();
    Vector3 GetSupportSpot();
    /// Now and then, and only when the pass would be safe, asks the controlling player for the ball.
    void RequestPass(FieldPlayer& requester) const;

    // Judging passes.
    /// Finds the unmarked teammate nearest to the opponent's goal line.
    bool FindPass(const PlayerBase& passer, PlayerBase*& receiver, Vector3& passTarget, float power,
                  float minPassingDistance) const;
    bool GetBestPassToReceiver(const PlayerBase& passer, const PlayerBase& receiver, Vector3& passTarget,
                               float power) const;
    /// False when `point` is not outside the circle.
    static bool GetTangentPoints(Vector3 center, float radius, Vector3 point, Vector3& first, Vector3& second);
    bool IsPassSafeFromAllOpponents(Vector3 from, Vector3 target, const PlayerBase* receiver, float passingForce) const;
    bool IsPassSafeFromOpponent(Vector3 from, Vector3 target, const PlayerBase* receiver, const PlayerBase& opponent,
                                float passingForce) const;
    bool IsOpponentWithinRadius(Vector3 position, float radius) const;

private:
    struct Recruit;

    void createPlayers();
    void createPlayers_Test();
    PlayerBase& createPlayer(const Recruit& recruit);
    /// The squad member, in member order, after whom as many have been met as the squad has numbers less one: the last
    /// but one when every number is a member. Nobody when that is the goalkeeper or no member is met there.
    FieldPlayer* scriptedTaker() const;
    void appointKickOffPlayer(FieldPlayer* taker);
    /// Of the playing round when null.
    std::string squadKey(const SoccerGameAttackRound* round) const;
    /// That `playerNo`, written under `key`, is one of the Members.
    void checkNamed(std::int32_t playerNo, const std::function<std::string()>& key) const;
    /// The region id of a place of the squad; a member outside it waits beside the bench.
    std::int32_t startRegion(const Conf_Formation& formation, std::int32_t place) const;
    std::int32_t benchRegion(const SoccerGamePlayer& member) const;
    std::int32_t seenFromMySide(std::int32_t regionId) const;
    void bringOn(PlayerBase& player);

    StateMachine<SoccerTeam> stateMachine_{*this};
    std::unique_ptr<SupportSpotCalculator> supportSpots_;
    std::shared_ptr<const SoccerTeamResult> teamResult_;  // null for the test line-up
};

}  // namespace Tarvik
