#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Tarvik {

/// Settings that a match scene may carry for its designers. The game does not read them.
class SoccerDebug final : public Component {
public:
    bool drawRegion = false;
    std::int32_t textmeshFontSize = 100;
    float ballScale = 0.8f;

    static void Describe(Fields<SoccerDebug>& fields);
};

}  // namespace Tarvik
