#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/animation/animation.h"
#include "framework/prelude.h"

namespace Tarvik {

/// Plays a door's opening and closing clips. The object named "door_l" is the left door; any other is a right one.
class Door final : public Component {
public:
    enum class DoorWay : std::int32_t { Left = 1, Right = 2 };

    /// The left door's opening and closing clips, then the right door's.
    void SetAnimName(std::string AnimName1, std::string AnimName2, std::string AnimName3, std::string AnimName4);
    /// Without the clips' names, or with one that the door lacks, this is an error and the door stays as it is.
    void OpenDoor(bool bOpen);

    void OnCreate() override;

private:
    using Clips = std::array<std::string, 2>;  // opening, closing

    const std::string& GetDoorAnimationName(bool state) const;

    bool mOpen = false;
    Ref<Animation> anim;
    DoorWay direction = DoorWay::Left;
    std::optional<std::array<Clips, 2>> mAnimName;
};

}  // namespace Tarvik
