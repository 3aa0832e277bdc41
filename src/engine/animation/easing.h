/// The easing curves, under the codes that scripts use.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// clang-format off
enum class Ease : std::int32_t {
    Linear = 1,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};
// clang-format on

/// A code outside 1 to 35 is an error.
Ease easeFromCode(std::int32_t code);

std::vector<std::pair<std::string_view, Ease>> enumNames(Ease);

/// Exactly 0 up to `progress` 0 and exactly 1 from 1 on; the elastic and back curves leave that range in between.
float eased(Ease ease, float progress);

}  // namespace Engine
