// Actions that steer the match camera.

#include "engine/graphics/camera.h"
#include "match/pitch/soccer_camera_follower.h"
#include "match/pitch/soccer_pitch.h"
#include "sequences/nodes/player_node.h"
#include "sequences/nodes/types.h"
#include "sequences/script/soccer_game_network.h"

namespace Tarvik {
namespace {

// Looked up at each use and not kept, so an action works on the pitch that is live when it runs.
Camera& pitchCamera() {
    return required(SoccerBase::live().soccerCamera, "The pitch's camera");
}

SoccerCameraFollower& follower() {
    return SoccerPitch::live().cameraFollower();
}

struct SetCameraFOVAction final : InstantAction {
    float fieldOfView = 100.0f;

    static void Describe(Fields<SetCameraFOVAction>& fields) {
        fields.add("fieldOfView", &SetCameraFOVAction::fieldOfView);
    }

    // The new value stays after the action; nothing here puts the old one back.
    void Run() override { pitchCamera().fieldOfView = fieldOfView; }
};

struct SetCameraSizeAction final : InstantAction {
    float orthographicSize = 100.0f;

    static void Describe(Fields<SetCameraSizeAction>& fields) {
        fields.add("orthographicSize", &SetCameraSizeAction::orthographicSize);
    }

    // Sets the size alone and leaves the camera's field of view as it is.
    void Run() override { pitchCamera().orthographicSize = orthographicSize; }
};

struct SetFollowBallAction final : InstantAction {
    void Run() override { follower().SetFollowBall(); }
};

struct SetFollowPlayerAction final : PlayerNode {
    static void Describe(Fields<SetFollowPlayerAction>& fields) { fields.computed("player"); }

    // The player is looked up when the node runs, so the follower gets whoever the node's fields
    // pick at that time. The node has no Failure result of its own.
    TaskStatus OnUpdate() override {
        follower().SetFollowTargetPlayer(find<PlayerBase>());
        return TaskStatus::Success;
    }
};

/// Takes the camera to a point above a region.
struct CameraMoveAction : InstantAction {
    bool fromServer = false;  // `regionIndex` is a number from 1 that is mirrored with the round, not a region id
    // Matters only with `fromServer`; a plain region id is used whichever side this names.
    bool isAttacker = false;
    std::int32_t regionIndex = -1;
    float height = 25.0f;
    Vector3 offset = kZero;

    static void Describe(Fields<CameraMoveAction>& fields) {
        fields.add("fromServer", &CameraMoveAction::fromServer)
            .add("isAttacker", &CameraMoveAction::isAttacker)
            .add("regionIndex", &CameraMoveAction::regionIndex)
            .add("height", &CameraMoveAction::height)
            .add("offset", &CameraMoveAction::offset)
            .computed("target");
    }

    // Works out the point afresh at each call, from the live pitch.
    Vector3 target() const {
        const std::int32_t regionId =
            fromServer ? SoccerGameNetwork::GetRegionId(isAttacker, regionIndex) : regionIndex;
        const Vector3 center = SoccerPitch::live().GetRegionCenter(regionId);
        // The height replaces the center's own y, and the offset is added afterwards: center (10,
        // 1, 20), height 25 and offset (0, 5, -3) give (10, 30, 17).
        return Vector3(center.x, height, center.z) + offset;
    }
};

// Hands the follower the point without a duration, where MoveToTargetAction gives one.
struct SetPositionAction final : CameraMoveAction {
    void Run() override { follower().SetPosition(target()); }
};

struct MoveToTargetAction final : CameraMoveAction {
    float moveDuration = 2.0f;

    // Lists the added field only; the fields that place the target are listed by CameraMoveAction,
    // the base it is registered with.
    static void Describe(Fields<MoveToTargetAction>& fields) {
        fields.add("moveDuration", &MoveToTargetAction::moveDuration);
    }

    // The target is fixed here, once; if the mirroring of regions changes during the move, this
    // action does not correct it.
    void Run() override { follower().MoveTo(target(), moveDuration); }
};

}  // namespace

// The second type given is the registered base. Actions built on InstantAction are entered under
// TreeNode, while the two moves are entered under CameraMoveAction, which is added before them. A
// new action needs a line here to be found by its name.
void registerCameraActions() {
    Types::add<SetCameraFOVAction, TreeNode>("SetCameraFOVAction");
    Types::add<SetCameraSizeAction, TreeNode>("SetCameraSizeAction");
    Types::add<SetFollowBallAction, TreeNode>("SetFollowBallAction");
    Types::add<SetFollowPlayerAction, PlayerNode>("SetFollowPlayerAction");
    Types::add<CameraMoveAction, TreeNode>("CameraMoveAction");
    Types::add<SetPositionAction, CameraMoveAction>("SetPositionAction");
    Types::add<MoveToTargetAction, CameraMoveAction>("MoveToTargetAction");
}

}  // namespace Tarvik
