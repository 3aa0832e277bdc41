/*
 * Ticks every active tree component once in `Phase::Trees`, creating a `TreeRun` from the external
 * tree when there is none. A run lasts until its root ends or `rewind` drops it. Since nodes may
 * stop or swap their own tree in the middle of a tick, a dropped run is marked as abandoned and
 * its result ignored.
 */
#include "engine/trees/behavior_tree.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/trees/tree_run.h"

namespace Engine {
namespace {

std::vector<Ref<BehaviorTree>>& allTrees() {
    static std::vector<Ref<BehaviorTree>> trees;
    return trees;
}

}  // namespace

void BehaviorTree::setExternalTree(AssetRef<TreeAsset> tree) {
    rewind();
    externalTree_ = std::move(tree);
}

void BehaviorTree::enable() {
    if (hasEnded()) rewind();
    setEnabled(true);
}

void BehaviorTree::pause() {
    // Set before disabling, because `OnDisable` reads it to decide whether to keep the run.
    paused_ = true;
    setEnabled(false);
}

void BehaviorTree::stop() {
    // Rewinds by itself, since `OnDisable` does not when `pauseWhenDisabled` is set.
    rewind();
    setEnabled(false);
}

void BehaviorTree::OnCreate() {
    static bool joinedTheFrame = false;
    World::join(Phase::Trees, joinedTheFrame, tickAll);
    allTrees().emplace_back(this);
}

void BehaviorTree::OnEnable() {
    paused_ = false;
    if (hasEnded()) rewind();
}

void BehaviorTree::OnDisable() {
    if (!paused_ && !pauseWhenDisabled) rewind();
}

void BehaviorTree::Describe(Fields<BehaviorTree>& fields) {
    fields.add("externalTree", &BehaviorTree::externalTree_)
        .add("pauseWhenDisabled", &BehaviorTree::pauseWhenDisabled)
        .add("variables", &BehaviorTree::variables);
}

void BehaviorTree::tickAll() {
    auto& trees = allTrees();
    std::erase(trees, nullptr);
    // A tree created during this walk waits for the next step.
    for (std::size_t i = 0, count = trees.size(); i < count; ++i)
        if (BehaviorTree* tree = trees[i].get()) Log::guarded([tree] { tree->tick(); });
}

void BehaviorTree::tick() {
    if (!isActive() || hasEnded()) return;
    if (!run_) {
        if (!externalTree_) return;
        run_ = std::make_shared<TreeRun>(*this, *externalTree_);
    }

    const auto run = run_;  // a node may drop the run that it belongs to
    const TaskStatus status = run->root->tick();
    // `rewind` has already set the status, and a late result must not overwrite it.
    if (run->abandoned) return;

    status_ = status;
    if (!hasEnded()) return;
    // Run and events are gone before listeners hear of the end, so they may restart the tree at
    // once. Without a restart the final status keeps it from ticking again.
    run_.reset();
    events_.clear();
    ended.raise();
}

void BehaviorTree::rewind() {
    if (const auto run = std::exchange(run_, nullptr)) run->abandoned = true;
    events_.clear();
    status_ = TaskStatus::Inactive;
}

void BehaviorTree::throwNoSuchVariable(std::string_view name) const {
    throw Error("the variable \"{}\" of the tree on \"{}\" is {}", name, sceneObject().path(),
                variables.contains(name) ? "of another type" : "missing");
}

}  // namespace Engine
