/*
 * Sets a player up, ties him to his team and pitch, and keeps his record, labels, glow and facing
 * mode. Initialize enters him in a shared list of players and OnDestroy takes him out again.
 * Access to the pitch and the ball runs through team(), which throws until Initialize has stored
 * both team and pitch. On each physics step the labels are put back in place around him.
 */
#include "match/players/player_base.h"

#include <utility>

#include "behaviour/steering/steering_behivor.h"
#include "engine/graphics/text_mesh.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "match/ball/soccer_ball.h"
#include "match/entities/entity_manager.h"
#include "match/entities/required.h"
#include "match/pitch/soccer_pitch.h"
#include "match/players/player_manager.h"
#include "match/teams/team_base.h"
#include "sequences/script/records.h"

namespace Tarvik {
namespace {

/// Which child of a player's object holds his glow.
constexpr std::int32_t kMarkHolder = 1;

PlayerList& allPlayer() {
    static PlayerList players;
    return players;
}

CDType cooldownAfter(FunctionType action) {
    switch (action) {
        case FunctionType::ShortPass: return CDType::ShortPass;
        case FunctionType::LongPass: return CDType::LongPass;
        case FunctionType::HighPass: return CDType::HighPass;
        case FunctionType::Shot: return CDType::Shoot;
        default: return CDType::None;
    }
}

const ObjectTemplate* glowFor(const SoccerGamePlayer& info) {
    const SoccerPitch* match = SoccerPitch::current();
    if (!match || !info.IsPlayer()) return nullptr;
    return (info.IsMyself() ? match->myPlayerGlowTemplate : match->matePlayerGlowTemplate).get();
}

}  // namespace

PlayerBase::PlayerBase() = default;
PlayerBase::~PlayerBase() = default;

void PlayerBase::Describe(Fields<PlayerBase>& fields) {
    fields.add("playerName", &PlayerBase::playerName).add("playerState", &PlayerBase::playerState);
}

const PlayerList& PlayerBase::GetAllPlayer() {
    return allPlayer();
}

void PlayerBase::Initialize(TeamBase& homeTeam, std::int32_t homeRegion, std::int32_t playerNo, Vector3 heading,
                            const PlayerProperty& prop, PlayerInfo playerInfo, std::int32_t roleIndex) {
    SoccerBase& pitch = homeTeam.pitch();
    const Vector3 start = pitch.GetRegionCenter(homeRegion);
    TextMesh& nameLabel = required(playerName, "The player's playerName label");
    const TextMesh& stateLabel = required(playerState, "The player's playerState label");
    MovingEntity::Initialize(start, prop.boundingRadius, heading, prop.mass, prop.maxTurnRate, prop.maxForce,
                             prop.walkVelocity);

    pitch_ = &pitch;
    team_ = &homeTeam;
    homeRegion_ = defaultRegion_ = homeRegion;
    property_ = prop;
    playerInfo_ = std::move(playerInfo);
    roleIndex_ = roleIndex;
    // Ball() goes through team(), so pitch_ and team_ must already be set at this point.
    steering_ = std::make_unique<SteeringBehivor>(*this, pitch, Ball());
    steering_->target = start;
    // Measured once from where the label was placed on the object; from then on it is the label's
    // sideways distance from him.
    stateRadius_ = distance(position(), stateLabel.transform().position());
    allPlayer().emplace_back(this);

    // Null stands for the record stored above. Passing that record itself would match playerInfo_
    // and return before the number and glow are set.
    if (playerInfo_) return AttachPlayerInfo(playerNo, nullptr);
    playerNameText_ = std::to_string(playerNo);
    // A negative number hides the label and leaves playerNumber_ at 0, though playerNameText_
    // still holds the negative text.
    if (playerNo < 0)
        nameLabel.sceneObject().setActive(false);
    else
        showNumber(playerNo);
}

void PlayerBase::OnDestroy() {
    std::erase(allPlayer(), this);
    PlayerManager::sharedInstance().RemovePlayer(sceneObject());
    auto& entities = EntityManager::sharedInstance();
    // The id may by now belong to another entity, which must stay registered.
    if (entities.GetEntity(id()) == this) entities.RemoveEntity(*this);
}

TeamBase& PlayerBase::team() const {
    // The team goes with the pitch, which is the one of the two that can say whether it is still there.
    if (!pitch_ || !team_) throw Error("The player {} has no team", sceneObject().name());
    return *team_;
}

SteeringBehivor& PlayerBase::steering() const {
    return required(steering_, "The steering of a player without a team");
}
SoccerBase& PlayerBase::Pitch() const {
    return team().pitch();
}
SoccerBall& PlayerBase::Ball() const {
    return required(Pitch().ball, "The pitch's ball");
}
BehaviorTree* PlayerBase::behaviorTree() const {
    return behaviorTree_.get();
}
bool PlayerBase::IsOnthepitch() const {
    return team().IsPlayerOnthepitch(*this);
}
const Region& PlayerBase::HomeRegion() const {
    return Pitch().GetRegion(homeRegion_);
}

void PlayerBase::SetTemplateBlock(std::int32_t start, std::int32_t target) {
    roundStartBlock_ = start;
    roundTargetBlock_ = target;
    // A negative target block, such as -1, means that he blocks this round.
    roundBlocking = target < 0;
}

bool PlayerBase::IsPlayer() const {
    return playerInfo_ && playerInfo_->IsPlayer();
}

void PlayerBase::AttachPlayerInfo(std::int32_t inNo, PlayerInfo playerInfo) {
    // The record he already holds changes nothing, not even the number. Null also returns here if
    // he has no record, so playerInfo_ can be dereferenced below.
    if (playerInfo == playerInfo_) return;
    if (playerInfo) playerInfo_ = std::move(playerInfo);

    showNumber(inNo);
    // Must follow showNumber, which writes the number into the same label; playerNumber_ keeps the
    // number.
    if (playerInfo_->IsMyself()) playerName->text = Pitch().mainPlayerName;
    setGlow(glowFor(*playerInfo_));
}

void PlayerBase::SetPlayerInfo(std::int32_t playerNo, const PlayerInfo& /*playerInfo*/) {
    showNumber(playerNo);
}

void PlayerBase::showNumber(std::int32_t playerNo) {
    playerNumber_ = playerNo;
    playerName->text = std::to_string(playerNo);
}

void PlayerBase::setGlow(const ObjectTemplate* glow) {
    // The object needs a second child to hold the mark, even when there is no glow to show.
    Transform& holder = transform().child(kMarkHolder);
    for (const Transform* mark : holder.children()) mark->sceneObject().destroy();
    if (glow) glow->instantiate(&holder);
}

// Every action feeds the same regulator, so a cooldown from a pass also holds up a shot.
void PlayerBase::AddCDTime(FunctionType funcType) {
    AddCDTime(cooldownAfter(funcType));
}

// Stores a point, so a moving target has to be set again as it moves. This replaces ball tracking,
// and DisableTrackingTarget goes back to facing along the velocity, not to the earlier mode.
void PlayerBase::EnableTrackingTarget(Vector3 trackingTarget) {
    trackingTarget_ = trackingTarget;
    facing_ = Facing::Target;
}

void PlayerBase::TrackBall() {
    RotateForwardToFacePosition(Ball().groundPosition());
}
// Turns him towards the steering target, not trackingTarget_, and leaves the facing mode as it is.
void PlayerBase::TrackTarget() {
    SetForward(normalized(steering().target - position()));
}
Vector3 PlayerBase::GetDirectionVec() const {
    return transform().eulerAngles() * kDegreesToRadians;
}

void PlayerBase::UpdateState(std::string_view stateName) {
    if (std::string& text = playerState->text; text != stateName) text = stateName;
}

void PlayerBase::ShowState() {
    playerState->sceneObject().setActive(true);
}
void PlayerBase::HideState() {
    playerState->sceneObject().setActive(false);
}
// The side comes from his team here, whereas OnPhysicsStep chooses it from his heading.
Vector3 PlayerBase::GetStatePosition() const {
    return position() + kRight * (stateRadius_ * team().GetSide());
}

void PlayerBase::OnPhysicsStep() {
    if (!playerName || !playerState) return;
    // The labels ride on the player but must not turn with him, and the state keeps out of his way.
    const Quaternion& flat = SoccerPitch::playerRotation();
    playerName->transform().setRotation(flat);
    playerState->transform().setRotation(flat);
    // The label hangs behind him: with a radius of 2 and the player at x 10, it sits at 8 when he
    // faces right and at 12 when he faces left.
    playerState->transform().setPosition(position() + kRight * (Forward().x > 0 ? -stateRadius_ : stateRadius_));
}

}  // namespace Tarvik
