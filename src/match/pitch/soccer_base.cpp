/*
 * Holds the geometry and the shared play state of the live pitch. Initialize reads two corner
 * markers and the ball, derives the playing areas and the kick-off spot, cuts the area into a grid
 * and closes a boundary round it. Grid lookups and clamps work from those results, so they mean
 * nothing before it has run. OnCreate has to come first, because building a region from its edges
 * reads the balance height through the live instance. The remaining methods draw from the game's
 * random generator or track the current player, keeper and goal.
 */
#include "match/pitch/soccer_base.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/random.h"
#include "engine/graphics/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "engine/trees/behavior_tree.h"
#include "match/ball/soccer_ball.h"
#include "match/entities/required.h"
#include "match/pitch/goal.h"
#include "match/pitch/soccer_param.h"
#include "match/players/goal_keeper.h"
#include "sequences/script/soccer_game_network.h"

namespace Tarvik {
namespace {

// The id of areas that are not cells of the grid.
constexpr std::int32_t kNoCell = -1;
// With at most 256 a side there are at most 65536 regions, so the id arithmetic cannot overflow 32
// bits.
constexpr std::int32_t kMostRegionsASide = 256;
constexpr float kInnerMargin = 2;
/// The taker stands this far from the ball, towards the top touchline.
constexpr float kKickOffDistance = 1.8f;

// constinit guarantees constant initialization, so the reference is ready before any dynamic
// initializer runs.
constinit Ref<SoccerBase> instance;

}  // namespace

void SoccerBase::Describe(Fields<SoccerBase>& fields) {
    fields.add("minePenaltyAccess", &SoccerBase::minePenaltyAccess);
    fields.add("opponentPenaltyAccess", &SoccerBase::opponentPenaltyAccess);
    fields.add("soccerCamera", &SoccerBase::soccerCamera);
    fields.add("numRegionsHorizontal", &SoccerBase::numRegionsHorizontal);
    fields.add("numRegionsVertical", &SoccerBase::numRegionsVertical);
    fields.add("ball", &SoccerBase::ball);
    fields.add("mineGoal", &SoccerBase::mineGoal);
    fields.add("opponentGoal", &SoccerBase::opponentGoal);
    fields.add("pitchLeftBottom", &SoccerBase::pitchLeftBottom);
    fields.add("pitchRightTop", &SoccerBase::pitchRightTop);
    fields.add("myFieldPlayerTemplate", &SoccerBase::myFieldPlayerTemplate);
    fields.add("myGoalPlayerTemplate", &SoccerBase::myGoalPlayerTemplate);
    fields.add("oppFieldPlayerTemplate", &SoccerBase::oppFieldPlayerTemplate);
    fields.add("oppGoalPlayerTemplate", &SoccerBase::oppGoalPlayerTemplate);
    fields.add("playerMount", &SoccerBase::playerMount);
    fields.add("playerBalanceHeight", &SoccerBase::playerBalanceHeight);
    fields.add("playerCounter", &SoccerBase::playerCounter);
    fields.add("mainPlayerName", &SoccerBase::mainPlayerName);
}

SoccerBase* SoccerBase::Instance() {
    return instance.get();
}
SoccerBase& SoccerBase::live() {
    return required(instance, "The pitch");
}

void SoccerBase::OnCreate() {
    instance = this;
    if (!soccerCamera) soccerCamera = Camera::main();
}

void SoccerBase::OnDestroy() {
    // Another pitch may have become the live one since this was created; its registration must
    // survive this destruction.
    if (instance == this) instance = nullptr;
}

void SoccerBase::Initialize() {
    const Vector3 low = required(pitchLeftBottom, "The pitch's pitchLeftBottom").position();
    const Vector3 high = required(pitchRightTop, "The pitch's pitchRightTop").position();
    ballOrigin_ = (low + high) / 2.0f;
    // The markers give only the centre in x and z; the height comes from the ball. ballHeight()
    // reads this value, so the shared balance height can be set only after it.
    ballOrigin_.y = required(ball, "The pitch's ball").position().y;
    kickOffPosition_ = ballOrigin_ + kForward * kKickOffDistance;
    SoccerParam::kBalanceHeight = ballHeight();

    playingArea_ = Region(low.x, high.z, high.x, low.z, kNoCell);
    // Each side moves in by 2, so a 100 by 60 playing area has an inner area of 96 by 56.
    innerPlayingArea_ =
        Region(low.x + kInnerMargin, high.z - kInnerMargin, high.x - kInnerMargin, low.z + kInnerMargin, kNoCell);
    buildGrid();

    const auto corners = playingArea_.corners();
    // Starting from an empty boundary keeps a second Initialize from adding the same borders
    // twice. The modulo closes the loop: at i = 3 the next corner is (3 + 1) % 4 = 0.
    boundary_ = {};
    for (std::size_t i = 0; i < corners.size(); ++i)
        boundary_.AddBorder({corners[i], corners[(i + 1) % corners.size()]});

    // The tree is enabled last, when the areas, grid and boundary it may ask for exist.
    behaviorTree_ = &sceneObject().requireComponent<BehaviorTree>();
    behaviorTree_->enable();
}

void SoccerBase::buildGrid() {
    const auto [fewer, more] = std::minmax(numRegionsHorizontal, numRegionsVertical);
    // Checked before the divisions below, which a zero count would break.
    if (fewer < 1 || more > kMostRegionsASide)
        throw Error("A pitch cannot have {} by {} regions", numRegionsHorizontal, numRegionsVertical);
    // The default 10 by 5 grid on a 100 by 60 area gives cells 10 wide and 12 high.
    areaWidth_ = playingArea_.width() / static_cast<float>(numRegionsHorizontal);
    areaHeight_ = playingArea_.height() / static_cast<float>(numRegionsVertical);

    regions_.clear();
    // Regions are added in id order so that an id is also the index GetRegion uses. With 5 rows,
    // id 17 is column 3, row 2; in cells of 10 by 12 it starts 30 from the left and 24 from the
    // bottom.
    for (std::int32_t id = 0; id < regionCount(); ++id) {
        const auto [column, row] = RegionToCoordinate(id);
        const float left = playingArea_.left() + static_cast<float>(column) * areaWidth_;
        const float bottom = playingArea_.bottom() + static_cast<float>(row) * areaHeight_;
        regions_.emplace_back(left, bottom + areaHeight_, left + areaWidth_, bottom, id);
    }
}

TeamBase& SoccerBase::GetTeam(bool isAttacker) const {
    return SoccerGameNetwork::GetTeam(isAttacker);
}

const Region& SoccerBase::GetRegion(std::int32_t regionId) const {
    return elementAt(regions_, regionId, "region id");
}

std::int32_t SoccerBase::GetRegionId(Vector3 pos) const {
    // Rounding down, not towards zero, puts a point just left of the pitch in column -1 instead of
    // column 0. With cells of 10 by 12, a point 37 from the left and 25 from the bottom is in
    // column 3, row 2, and so in region 3 * 5 + 2 = 17.
    return CoordinateToRegion(static_cast<std::int32_t>(std::floor((pos.x - playingArea_.left()) / areaWidth_)),
                              static_cast<std::int32_t>(std::floor((pos.z - playingArea_.bottom()) / areaHeight_)));
}

GridCoordinate SoccerBase::RegionToCoordinate(std::int32_t regionId) const {
    // Undoes CoordinateToRegion for ids from 0 up: with 5 rows, 17 / 5 = 3 and 17 % 5 = 2.
    return {regionId / numRegionsVertical, regionId % numRegionsVertical};
}

std::int32_t SoccerBase::CoordinateToRegion(std::int32_t column, std::int32_t row) const {
    return column * numRegionsVertical + row;
}

float SoccerBase::ClampInnerH(float x) const {
    return std::min(std::max(x, innerPlayingArea_.left()), innerPlayingArea_.right());
}
float SoccerBase::ClampInnerV(float z) const {
    return std::min(std::max(z, innerPlayingArea_.bottom()), innerPlayingArea_.top());
}

bool SoccerBase::IsRightOfPitch(Vector3 start, Vector3 finish) const {
    // For a line running along +z, a corner at larger x gives a positive y. Corners on the line do
    // not count, and a line of no length has none to its right.
    const auto toTheRight = [&](Vector3 corner) { return cross(finish - start, corner - start).y > 0; };
    return std::ranges::count_if(playingArea_.corners(), toTheRight) >= 2;
}

std::int32_t SoccerBase::RandomRange(std::int32_t min, std::int32_t max) const {
    // The generator's limit lies one past the last value, and there is nothing past the largest integer.
    return Random::game().rangeInt(min, max == std::numeric_limits<std::int32_t>::max() ? max : max + 1);
}

float SoccerBase::RandomValue() const {
    return Random::game().value();
}

Vector2 SoccerBase::RandomVector2(Vector2 min, Vector2 max) const {
    // x is drawn in its own statement, ahead of y, so a seeded sequence is consumed in a fixed
    // order.
    const float x = Random::game().range(min.x, max.x);
    return {x, Random::game().range(min.y, max.y)};
}

Vector3 SoccerBase::RandomVector3(Vector3 min, Vector3 max) const {
    const Vector2 xy = RandomVector2(Vector2(min), Vector2(max));
    return {xy, Random::game().range(min.z, max.z)};
}

BehaviorTree& SoccerBase::behaviorTree() const {
    return required(behaviorTree_, "The pitch's BehaviorTree");
}
PlayerBase* SoccerBase::mainPlayer() const {
    return mainPlayer_.get();
}
PlayerBase* SoccerBase::currentPlayer() const {
    return currentPlayer_.get();
}
void SoccerBase::setMainPlayer(PlayerBase* player) {
    // Sets both references directly, without the exchange of numbers and records that
    // setCurrentPlayer makes.
    mainPlayer_ = currentPlayer_ = player;
}

void SoccerBase::setCurrentPlayer(PlayerBase* player) {
    if (PlayerBase* previous = currentPlayer(); previous && player) {
        // The previous player's number and record are copied before the first attach overwrites
        // them. If the user moves from number 10 to number 7, the old player ends with 7 and the
        // new one with 10. When either player is missing, only the reference changes.
        const std::int32_t usersNumber = previous->playerNumber();
        const PlayerInfo usersInfo = previous->playerInfo();
        previous->AttachPlayerInfo(player->playerNumber(), player->playerInfo());
        player->AttachPlayerInfo(usersNumber, usersInfo);
    }
    currentPlayer_ = player;
}

GoalKeeper* SoccerBase::ballPicker() const {
    return ballPicker_.get();
}
void SoccerBase::setBallPicker(GoalKeeper* keeper) {
    ballPicker_ = keeper;
}
Goal* SoccerBase::socredGoal() const {
    return scoredGoal_.get();
}
void SoccerBase::setSocredGoal(Goal* goal) {
    // While paused, any call also clears a goal recorded earlier.
    scoredGoal_ = paused ? nullptr : goal;
}

}  // namespace Tarvik
