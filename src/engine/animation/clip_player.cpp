/*
 * Keeps one list of the created players and ticks the active ones in the animation phase.
 */
#include "engine/animation/clip_player.h"

#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace Engine {

void ClipPlayer::OnCreate() {
    static std::vector<Ref<ClipPlayer>> players;
    static bool joinedTheFrame = false;
    World::join(Phase::Animation, joinedTheFrame, [] {
        std::erase(players, nullptr);
        // Goes by index, because a player created during a tick appends to the list and may
        // reallocate it.
        for (std::size_t i = 0; i < players.size(); ++i)
            if (players[i] && players[i]->isActive()) Log::guarded([i] { players[i]->OnAnimate(Time::delta()); });
    });
    players.emplace_back(this);
}

}  // namespace Engine
