#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/object.h"
#include "framework/prelude.h"
#include "match/players/player_base.h"

namespace Tarvik {

class FieldPlayer;
class Goal;
class GoalKeeper;

/// `Mine` is the user's team.
enum class TeamType : std::int32_t { Mine, Opponent };

/// A side: its players and where they stand, its goals, its key players, and the orders it gives to all.
class TeamBase {
public:
    /// The team is walking on or off, or kicking off; the pitch then runs nothing but the teams.
    bool shouldBeRunning = false;
    Vector3 pitchAccess;  // where players step onto the pitch
    Vector3 exitAccess;   // where they leave for the tunnel

    /// A training pitch may lack the opponent goal.
    TeamBase(Goal* homeGoal, Goal* opponentGoal, SoccerBase& pitch, TeamType teamId);
    TeamBase(const TeamBase&) = delete;
    TeamBase& operator=(const TeamBase&) = delete;
    virtual ~TeamBase();

    virtual void Update();
    virtual Vector3 GetFormationPosition(const PlayerBase& /*player*/) const { return {}; }
    /// The point to shoot at, in the goal the team attacks; in training that is its home goal.
    virtual Vector3 Shoot(Vector3 ballPos, float power, bool goaled, float goalScale, bool forward,
                          bool backward) const;
    virtual bool CanShoot(Vector3 /*ballPos*/, float /*power*/) const { return true; }
    virtual void AddFieldPlayer(FieldPlayer& player);
    virtual void AddGoalKeeper(GoalKeeper& player);
    /// Destroys the players' objects.
    void RemoveAllPlayer();

    TeamType teamId() const { return teamId_; }
    bool IsMine() const { return teamId_ == TeamType::Mine; }
    float GetSide() const { return IsMine() ? -1.0f : 1.0f; }
    std::string_view Name() const { return IsMine() ? "Mine" : "Opponent"; }
    SoccerBase& pitch() const { return pitch_; }
    Goal& homeGoal() const;
    Goal& opponentGoal() const;
    TeamBase& opponent() const;
    void setOpponent(TeamBase& opponent) { opponent_ = &opponent; }

    /// Every player, by member index.
    const PlayerList& allMemeber() const { return players_; }
    std::int32_t memeberCount() const { return static_cast<std::int32_t>(players_.size()); }
    /// The players on the pitch.
    const PlayerList& memebers() const { return onPitch_; }
    const PlayerList& bench() const { return bench_; }
    /// An index outside the team is an error.
    PlayerBase& GetPlayer(std::int32_t memberIndex) const;
    /// "its Members are players 0 to 15", or that there are none, for an error about a player's number.
    static std::string membersRange(std::ptrdiff_t count);
    /// Null for the goalkeeper.
    FieldPlayer* GetFieldPlayer(std::int32_t memberIndex) const;
    bool IsPlayerOnthepitch(const PlayerBase& player) const;
    void SetPlayerHomeRegion(std::int32_t memberIndex, std::int32_t regionId);
    void ChangePlayerHomeRegions(std::span<const std::int32_t> regionIds);

    // The key players, each of whom may be null.
    PlayerBase* controller() const { return controller_.get(); }
    /// Takes control from the other team, and with a player ends the pass.
    void setController(PlayerBase* player);
    void setController(PlayerBase& player) { setController(&player); }
    void LostControl() { controller_ = nullptr; }
    bool InControl() const { return controller() != nullptr; }
    PlayerBase* suppporter() const { return supporter_.get(); }
    void setSuppporter(PlayerBase* player) { supporter_ = player; }
    PlayerBase* receiver() const { return receiver_.get(); }
    void setReceiver(PlayerBase* player) { receiver_ = player; }
    void setReceiver(PlayerBase& player) { receiver_ = &player; }
    PlayerBase* closer() const { return closer_.get(); }
    void setCloser(PlayerBase* player) { closer_ = player; }
    float sqrClosestDistanceToBall() const { return sqrClosestDistanceToBall_; }
    void CalculateClosestFieldPlayerToBall();
    GoalKeeper* goalKeeper() const;
    FieldPlayer* kickOffPlayer() const;
    /// The user's own player.
    PlayerBase* currentPlayer() const { return currentPlayer_.get(); }

    // Extras: members of the squad whom the running group does not name, and whom a tree may bring on.
    /// Draws one of the idle extras.
    PlayerBase& GetTrivialPlayer();
    bool HasTrivialPlayer() { return !idleExtras().empty(); }
    /// One of the extras brought on; a negative index draws one.
    PlayerBase& GetTrivialPlayer(std::int32_t index) const;
    void ActivateTrivial(PlayerBase& player);

    // The bench.
    Vector3 GetSubstitudePosition(const PlayerBase& player) const;
    PlayerBase* substitudee() const { return substitudee_.get(); }  // going off
    PlayerBase* substituder() const { return substituder_.get(); }  // coming on
    bool SwapSubstitudeFinished() const;

    // Orders to all, and whether they have been carried out.
    void ReturnAllFieldPlayersToHome();
    void ReturnAllFieldPlayersToKickOff();
    void ReturnAllFieldPlayersToEnter();
    void ReturnAllFieldPlayersToExit();
    bool AllPlayersAtHome() const;
    bool AllPlayersAtKickOff() const;
    bool AllPlayersAtEnter() const;
    bool AllPlayersAtExit() const { return AllPlayersAtEnter(); }

protected:
    static void step(const PlayerList& players);
    /// Gathered when first needed after the group's line-up has emptied them.
    const PlayerList& idleExtras();
    static void remove(PlayerList& players, const PlayerBase& player);
    /// Those for whom there is no seat share the first.
    Vector3 seat(std::size_t index) const;

    PlayerList players_, onPitch_, bench_;
    PlayerList idleExtras_, runningExtras_;
    std::vector<Vector3> seats_;
    Ref<GoalKeeper> goalKeeper_;
    Ref<FieldPlayer> kickOffPlayer_;
    Ref<PlayerBase> currentPlayer_, substitudee_, substituder_;

private:
    SoccerBase& pitch_;
    TeamType teamId_;
    Ref<Goal> homeGoal_, opponentGoal_;
    TeamBase* opponent_ = nullptr;
    Ref<PlayerBase> controller_, supporter_, receiver_, closer_;
    float sqrClosestDistanceToBall_ = 0;
};

}  // namespace Tarvik
