/*
 * Builds a team's players and then moves them between pitch and bench from round to round. The
 * constructor makes them from the match data of `SoccerGameNetwork` or, without it, as a test
 * line-up; both ways go through `createPlayer`, which files a player in `players_` and in either
 * `onPitch_` or `bench_`. `Start` enters the first state, and `Update` then steps the team and
 * both lists. `CheckSubstitude` sets up at most one swap per call, and `PrepareKeymovementGroup`
 * narrows `onPitch_` to the goalkeeper and the players the round names.
 */
#include "match/teams/soccer_team.h"

#include <algorithm>
#include <array>
#include <optional>

#include "behaviour/states/goalkeeper_states.h"
#include "behaviour/states/idle_states.h"
#include "behaviour/states/movement_states.h"
#include "behaviour/steering/steering_behivor.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "match/entities/entity_manager.h"
#include "match/entities/message_dispatcher.h"
#include "match/entities/required.h"
#include "match/pitch/soccer_param.h"
#include "match/pitch/soccer_pitch.h"
#include "match/players/field_player.h"
#include "match/players/goal_keeper.h"
#include "match/players/player_manager.h"
#include "match/teams/support_spot_calculator.h"
#include "match/teams/team_states.h"
#include "sequences/script/soccer_game_network.h"

namespace Tarvik {
namespace {

constexpr float kTunnelSpacing = 8;
// Indexed by player number, so the first entry is the goalkeeper's. These are ids as `GetRegion`
// takes them, without the step down by one that `startRegion` makes.
constexpr std::array<std::int32_t, 11> kTestHomeRegions = {2, 5, 6, 8, 9, 15, 16, 18, 19, 21, 23};
constexpr std::int32_t kTestKeeperPos = 1;
constexpr std::int32_t kTestFieldPos = 2;

bool contains(const IntList& squad, std::int32_t playerNo) {
    return std::ranges::find(squad, playerNo) != squad.end();
}

// Follows the order of `from` and stops at the first difference: {0, 1, 2, 3} and {0, 1, 2, 5}
// give 3 one way round and 5 the other.
std::optional<std::int32_t> firstMissing(const IntList& from, const IntList& in) {
    for (const std::int32_t playerNo : from)
        if (!contains(in, playerNo)) return playerNo;
    return std::nullopt;
}

const IntList& squadOf(const TeamBase& team, const SoccerGameAttackRound* round) {
    return team.IsMine() ? SoccerGameNetwork::GetMyTeamSquad(round) : SoccerGameNetwork::GetOpponentTeamSquad(round);
}

const ObjectTemplate& templateFor(const TeamBase& team, bool keepsGoal) {
    const SoccerBase& pitch = team.pitch();
    if (team.IsMine())
        return keepsGoal ? required(pitch.myGoalPlayerTemplate, "The pitch's myGoalPlayerTemplate")
                         : required(pitch.myFieldPlayerTemplate, "The pitch's myFieldPlayerTemplate");
    return keepsGoal ? required(pitch.oppGoalPlayerTemplate, "The pitch's oppGoalPlayerTemplate")
                     : required(pitch.oppFieldPlayerTemplate, "The pitch's oppFieldPlayerTemplate");
}

// Expects the region after the opponent's flip, as the half decides the heading: with a
// `HalfRegion` of 9, region 9 faces `kRight` and region 10 faces `-kRight`.
Vector3 startHeading(const SoccerPitch& pitch, std::int32_t homeRegion) {
    if (pitch.togglePitch) return -kForward;
    return homeRegion > pitch.HalfRegion() ? -kRight : kRight;
}

// A failure still stops the set-up; the catch only puts the team's name before the message.
const Conf_Formation& formationOf(const TeamBase& team, std::int32_t formationId) {
    try {
        return SoccerGameNetwork::GetFormation(formationId);
    } catch (const Error& error) {
        throw Error("Team {}: {}", team.Name(), error.what());
    }
}

}  // namespace

/// What it takes to make the next player of the team.
struct SoccerTeam::Recruit {
    PlayerInfo info;
    // A region id counted from 0 and already flipped for the opponent.
    std::int32_t homeRegion;
    std::int32_t roleIndex;
    PlayerProperty property;
    bool substitute;
};

SoccerTeam::SoccerTeam(Goal& homeGoal, Goal& opponentGoal, SoccerPitch& pitch, TeamType teamId,
                       const Transform& benchRoot, const Transform& exitPoint, const Transform& entryPoint)
    : TeamBase(&homeGoal, &opponentGoal, pitch, teamId),
      supportSpots_(std::make_unique<SupportSpotCalculator>(SoccerParam::NumSupportSpotsX,
                                                            SoccerParam::NumSupportSpotsY, *this)) {
    // The pointers are set directly, so `Enter` has not run yet; `Start` calls it.
    stateMachine_.currentState = stateMachine_.previousState = &Defending::sharedInstance();
    for (const Transform* seat : benchRoot.children()) seats_.push_back(seat->position());
    // Must be set before the players are made, because `createPlayer` lines them up from
    // `exitAccess` when `togglePitch` is on.
    exitAccess = exitPoint.position();
    pitchAccess = entryPoint.position();
    shouldBeRunning = true;

    if (SoccerGameNetwork::IsValid()) {
        // Sets `teamResult_`, which `createPlayers` reads, so it has to come first.
        initFormation();
        createPlayers();
    } else {
        createPlayers_Test();
    }
    for (const auto& player : players_) EntityManager::sharedInstance().RegisterEntity(*player);
}

SoccerTeam::~SoccerTeam() = default;

SoccerPitch& SoccerTeam::matchPitch() const {
    return static_cast<SoccerPitch&>(pitch());
}

SoccerTeam& SoccerTeam::opponentTeam() const {
    return IsMine() ? matchPitch().opponentTeam() : matchPitch().mineTeam();
}

void SoccerTeam::initFormation() {
    teamResult_ = IsMine() ? SoccerGameNetwork::Mine : SoccerGameNetwork::Opponent;
}

std::int32_t SoccerTeam::seenFromMySide(std::int32_t regionId) const {
    const std::int32_t checkedId = pitch().GetRegion(regionId).id();
    return IsMine() ? checkedId : pitch().FlipRegion(checkedId);
}

void SoccerTeam::createPlayers() {
    const IntList& squad = squadOf(*this, nullptr);
    const Conf_Formation& formation = formationOf(*this, teamResult_->FormationId);

    for (const SoccerGamePlayer& member : teamResult_->Memebers) {
        // The squad lists positions in `Memebers`. As `createPlayer` adds one player per turn, the
        // count so far is this member's position.
        const bool inSquad = contains(squad, memeberCount());
        // Read before `createPlayer` adds him. Only fielded members use up places: with a squad of
        // {0, 2}, member 0 takes place 0, member 1 gets his bench region and member 2 takes place
        // 1.
        const auto place = static_cast<std::int32_t>(onPitch_.size());
        PlayerBase& player = createPlayer({
            .info = PlayerInfo(teamResult_, &member),
            .homeRegion = seenFromMySide(inSquad ? startRegion(formation, place) : benchRegion(member)),
            .roleIndex = member.Pos,
            .property =
                member.keepsGoal() ? PlayerProperty::GetDefaultGoalKeeper() : PlayerProperty::GetDefaultDefender(),
            .substitute = !inSquad,
        });
        if (member.IsPlayer()) currentPlayer_ = &player;
    }
    if (IsMine()) appointKickOffPlayer(scriptedTaker());
}

std::string SoccerTeam::squadKey(const SoccerGameAttackRound* round) const {
    return SoccerGameNetwork::SquadKey(IsMine(), round);
}

// `key` is a function so that its text is built only on failure. With 11 members the valid numbers
// are 0 to 10.
void SoccerTeam::checkNamed(std::int32_t playerNo, const std::function<std::string()>& key) const {
    const auto memberCount = std::ssize(teamResult_->Memebers);
    if (playerNo < 0 || playerNo >= memberCount)
        throw Error("Team {}: {} names player {}, but {}", Name(), key(), playerNo, membersRange(memberCount));
}

std::int32_t SoccerTeam::startRegion(const Conf_Formation& formation, std::int32_t place) const {
    // A formation numbers its regions from 1, as the trees do.
    if (place >= std::ssize(formation.StartFormationBlock)) {
        const IntList& squad = squadOf(*this, nullptr);
        // A member's number is worked out from his address, so the lambda must take him by
        // reference. Squad numbers that name no member are not counted.
        const auto fielded = std::ranges::count_if(teamResult_->Memebers, [&](const SoccerGamePlayer& member) {
            return contains(squad, static_cast<std::int32_t>(&member - teamResult_->Memebers.data()));
        });
        throw Error("Team {}: {} puts {} players on the pitch, but formation {} has {} places (StartFormationBlock)",
                    Name(), squadKey(nullptr), fielded, teamResult_->FormationId, formation.StartFormationBlock.size());
    }
    const std::int32_t number = formation.StartFormationBlock[static_cast<std::size_t>(place)];
    if (number < 1 || number > pitch().regionCount())
        throw Error(
            "Team {}: place {} of formation {} (StartFormationBlock[{}]) is region {}, but regions are "
            "numbered 1 to {}",
            Name(), place + 1, teamResult_->FormationId, place + 1, number, pitch().regionCount());
    // The rest of the code uses ids from 0, so a place that holds 6 becomes id 5.
    return number - 1;
}

// `Block` already counts from 0, unlike the formation's numbers, so it is returned unchanged.
std::int32_t SoccerTeam::benchRegion(const SoccerGamePlayer& member) const {
    if (member.Block < 0 || member.Block >= pitch().regionCount())
        throw Error(
            "Team {}: player {} (Members[{}]) is not in {}, and his Block {} is not a region id: they run 0 "
            "to {}",
            Name(), memeberCount(), memeberCount() + 1, squadKey(nullptr), member.Block, pitch().regionCount() - 1);
    return member.Block;
}

// Takes the second last place of the squad: a squad of 11 gives place 9, the tenth player put on
// the pitch. Null comes back for a squad of fewer than two, an unfilled place or a goalkeeper
// there.
FieldPlayer* SoccerTeam::scriptedTaker() const {
    // The squad's length counts numbers that name no member too, while the pitch holds only the members met.
    const auto place = std::ssize(squadOf(*this, nullptr)) - 2;
    if (place < 0 || place >= std::ssize(onPitch_)) return nullptr;
    return dynamic_cast<FieldPlayer*>(onPitch_[static_cast<std::size_t>(place)].get());
}

void SoccerTeam::createPlayers_Test() {
    auto shared = std::make_shared<SoccerGamePlayer>();
    shared->Name = "Player";

    for (std::int32_t playerNo = 0; playerNo < pitch().playerCounter; ++playerNo) {
        const bool keepsGoal = playerNo == 0;
        createPlayer({
            .info = shared,
            .homeRegion = seenFromMySide(elementAt(kTestHomeRegions, playerNo, "the test line-up's player")),
            .roleIndex = keepsGoal ? kTestKeeperPos : kTestFieldPos,
            .property = keepsGoal ? PlayerProperty::GetDefaultGoalKeeper() : PlayerProperty::GetDefaultAttacker(),
            .substitute = false,
        });
    }
    // Player 0 keeps goal, so below two there is no field player to take the kick-off.
    if (players_.size() < 2) return;
    currentPlayer_ = players_.back();
    appointKickOffPlayer(GetFieldPlayer(memeberCount() - 1));
}

PlayerBase& SoccerTeam::createPlayer(const Recruit& recruit) {
    // The number is the count of players so far, so it must be read before this one is added.
    const std::int32_t playerNo = memeberCount();
    const bool keepsGoal = recruit.property.role == PlayerRole::GK;
    const Vector3 heading = startHeading(matchPitch(), recruit.homeRegion);
    const ObjectTemplate& original = templateFor(*this, keepsGoal);
    SceneObject& object = original.instantiate(pitch().playerMount.get());
    object.setName(fmt::format("{}{}_{}", original.root().name(), playerNo, Name()));

    if (keepsGoal) {
        auto& keeper = object.requireComponent<GoalKeeper>();
        keeper.Initialize(*this, recruit.homeRegion, playerNo, ReturnHome::sharedInstance(), heading, recruit.property,
                          recruit.info, recruit.roleIndex);
        PlayerManager::sharedInstance().RegisterPlayer(keeper);
        players_.emplace_back(&keeper);
        // The first goalkeeper made fills the post, and a later one takes it over only if he is
        // not a substitute. The starter thus ends up with it whether he is made before or after
        // his reserve.
        if (!goalKeeper_ || !recruit.substitute) goalKeeper_ = &keeper;
    } else {
        auto& fieldPlayer = object.requireComponent<FieldPlayer>();
        fieldPlayer.Initialize(*this, recruit.homeRegion, playerNo, &Wait::sharedInstance(), heading, recruit.property,
                               recruit.info, recruit.roleIndex);
        PlayerManager::sharedInstance().RegisterPlayer(fieldPlayer);
        AddFieldPlayer(fieldPlayer);
    }

    // Relies on both branches having put him last in `players_`, for a field player through
    // `AddFieldPlayer`.
    PlayerBase& player = *players_.back();
    // Lines the players up by number: player 3 stands 24 from `exitAccess`.
    if (matchPitch().togglePitch)
        player.setPosition(exitAccess + kForward * (kTunnelSpacing * static_cast<float>(playerNo)));
    player.IsSubstitude = recruit.substitute;
    (recruit.substitute ? bench_ : onPitch_).emplace_back(&player);
    return player;
}

// Records the taker, null included, for either team, but places just my team's, and not when
// `togglePitch` has lined the players up at the exit.
void SoccerTeam::appointKickOffPlayer(FieldPlayer* taker) {
    kickOffPlayer_ = taker;
    if (!taker || !IsMine() || matchPitch().togglePitch) return;
    taker->setPosition(pitch().kickOffPosition());
    taker->SetForward(-kForward);
}

void SoccerTeam::Start() {
    stateMachine_.currentState->Enter(*this);
}

void SoccerTeam::Update() {
    // Comes first so that the team's state and the players' steps work with this turn's closest
    // player.
    CalculateClosestFieldPlayerToBall();
    stateMachine_.Update();
    step(onPitch_);
    step(bench_);
}

// Rebuilds `onPitch_` for the round, goalkeeper first and then the group. The other starters end
// up in neither `onPitch_` nor `bench_`, so `Update` does not step them; they are put at the
// hiding point and told to wait.
void SoccerTeam::PrepareKeymovementGroup() {
    onPitch_.clear();
    if (GoalKeeper* keeper = goalKeeper()) bringOn(*keeper);
    const bool attacks = IsMine() == SoccerGameNetwork::IsMyRound();
    for (const std::int32_t playerNo :
         IsMine() ? SoccerGameNetwork::GetMyPlayerArr() : SoccerGameNetwork::GetOpponentPlayerArr()) {
        checkNamed(playerNo, [&] { return SoccerGameNetwork::KeyMovementKey(attacks, playerNo); });
        bringOn(GetPlayer(playerNo));
    }

    const Vector3 hidingPoint = required(matchPitch().hideAccess, "The pitch's hideAccess").position();
    for (const auto& player : players_) {
        if (!player->IsSubstitude && !IsPlayerOnthepitch(*player)) player->setPosition(hidingPoint);
        sendOrder(*player, SoccerMessage::Wait);
    }
    // Seats go by place on the bench, so a swap can move a reserve to another seat.
    for (std::size_t i = 0; i < bench_.size(); ++i) bench_[i]->setPosition(seat(i));
    idleExtras_.clear();
    runningExtras_.clear();
}

void SoccerTeam::bringOn(PlayerBase& player) {
    // Also covers a group that names the goalkeeper or repeats a number.
    if (IsPlayerOnthepitch(player)) return;
    // A group may name a player for whom no swap was made. Left on the bench too, he would take two steps to the
    // others' one.
    remove(bench_, player);
    player.IsSubstitude = false;
    onPitch_.emplace_back(&player);
}

// True means that there is nothing to swap; false means that `substitudee_` and `substituder_`
// hold the pair.
bool SoccerTeam::CheckSubstitude() {
    if (SoccerGameNetwork::RoundIndex == 0) return true;
    const SoccerGameAttackRound* previous = SoccerGameNetwork::PreviousRound;
    const SoccerGameAttackRound* current = SoccerGameNetwork::CurrentRound;
    const IntList& before = squadOf(*this, previous);
    const IntList& now = squadOf(*this, current);

    substitudee_ = nullptr;
    const auto outgoing = firstMissing(before, now);
    const auto incoming = firstMissing(now, before);
    // A squad that merely grew or shrank gives one number without the other, which is no swap.
    if (!outgoing || !incoming) return true;

    // A later squad is read for this swap alone, so its two players are all that need to be among the Members.
    checkNamed(*outgoing, [&] { return squadKey(previous); });
    // Both numbers are checked before a list or a flag changes, so a bad one throws with the
    // line-up as it was.
    checkNamed(*incoming, [&] { return squadKey(current); });
    PlayerBase& goingOff = GetPlayer(*outgoing);
    PlayerBase& comingOn = GetPlayer(*incoming);
    substitudee_ = &goingOff;
    substituder_ = &comingOn;
    comingOn.IsSubstitude = false;
    remove(bench_, comingOn);
    // The post follows the swap, or the team would go on treating the player who went off as its
    // goalkeeper.
    if (auto* keeper = dynamic_cast<GoalKeeper*>(&comingOn)) goalKeeper_ = keeper;
    // `std::exchange` sets the flag and tells whether he was a substitute already, in which case
    // he is not benched twice.
    if (!std::exchange(goingOff.IsSubstitude, true)) bench_.emplace_back(&goingOff);
    onPitch_ = players_;
    return false;
}

// A negative index asks for a draw, which needs somebody in `runningExtras_`; other indexes skip
// that check. False is not returned: failure throws.
bool SoccerTeam::TrivialPlayerReplaceMainPlayer(std::int32_t index) {
    if (index < 0 && runningExtras_.empty())
        throw Error(
            "Team {} has no trivial player to draw: none of the players of {} ({} of them) other than the goalkeeper "
            "and the group's players has been brought on",
            Name(), squadKey(nullptr), squadOf(*this, nullptr).size());
    pitch().setCurrentPlayer(&GetTrivialPlayer(index));
    return true;
}

void SoccerTeam::attachPlayerGlow(PlayerBase& player, bool isMyself, bool isPlayer) const {
    if (!isPlayer) return;
    const SoccerPitch& match = matchPitch();
    const auto& others = IsMine() ? match.matePlayerGlowTemplate : match.opponentPlayerGlowTemplate;
    player.setGlow((isMyself ? match.myPlayerGlowTemplate : others).get());
}

// Points waiting and returning players at the centre of their current home region, so that a
// change of region reaches them. Goalkeepers drop out at the cast.
void SoccerTeam::UpdateTargetsOfWaitingPlayers() {
    if (!pitch().gameOn) return;
    for (const auto& member : players_) {
        auto* player = dynamic_cast<FieldPlayer*>(member.get());
        if (!player) continue;
        const auto& machine = player->stateMachine();
        if (machine.InState(Wait::sharedInstance()) || machine.InState(ReturnHomeRegion::sharedInstance()))
            player->steering().target = player->HomeRegion().center();
    }
}

}  // namespace Tarvik
