#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/asset.h"
#include "engine/scene/routine.h"
#include "framework/prelude.h"

namespace Engine {
class TreeAsset;
}

namespace Tarvik {

class SoccerPitch;

/// Walks the match script on the pitch's tree component: for every group of every round, the start tree and then
/// the group's own tree.
class RoundDriver {
public:
    explicit RoundDriver(SoccerPitch& pitch);

    bool roundStarted() const { return roundStarted_; }
    void playRound();
    /// Begins the current group with the start tree.
    void PlayRoundKeymovementGroup();
    /// Leaves the start tree for the group's own. A group whose tree does not exist is skipped.
    void StartKeymovementGroup();
    /// True when another group of the same round follows.
    bool MoveNextKeymovementGroup();

private:
    void prepareRound();
    AssetRef<TreeAsset> getKeymovementGroupExternalBehavior(std::int32_t keymovementGroupId) const;
    void play(AssetRef<TreeAsset> tree);
    void onBehaviorEnd();
    Routine gotoNextBehavior();
    bool startTreeJustEnded() const;

    SoccerPitch& pitch_;
    std::vector<AssetRef<TreeAsset>> groupTrees_;
    Subscription treeEnded_;
    bool roundStarted_ = false;
};

}  // namespace Tarvik
