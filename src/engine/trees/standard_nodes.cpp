/*
 * Defines the ready-made tree nodes and registers them under the names that content uses. A parent
 * ticks its children and turns their answers into its own, where `Running` means that it wants
 * another tick. What a node remembers between ticks is reset in `OnStart`, so it can run again.
 * Several names share one template and differ only in the answers given to it.
 */
#include "engine/trees/standard_nodes.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/scene/fields.h"
#include "engine/trees/behavior_tree.h"
#include "engine/trees/tree_node.h"

namespace Engine {
namespace {

using enum TaskStatus;

/// Runs its children in turn for as long as they answer `GoOn`; several may finish in one tick.
template <TaskStatus GoOn>
class InTurn final : public TreeNode {
    Children takes() const override { return Children::Some; }
    void OnStart() override { next_ = 0; }

    TaskStatus OnUpdate() override {
        // `next_` stays on a child that answers `Running`, so the next tick resumes there. In a
        // Sequence whose children answer Success, Running, the first tick runs both and the second
        // only the latter.
        for (; next_ < children().size(); ++next_)
            if (const TaskStatus status = children()[next_]->tick(); status != GoOn) return status;
        return GoOn;
    }

    std::size_t next_ = 0;
};

/// Runs its children side by side until one ends with anything but `GoOn`, or all have ended with it.
template <TaskStatus GoOn>
class SideBySide final : public TreeNode {
    Children takes() const override { return Children::Some; }
    // `Running` here also stands for a child that has not been ticked yet.
    void OnStart() override { statuses_.assign(children().size(), Running); }

    TaskStatus OnUpdate() override {
        TaskStatus result = GoOn;
        for (std::size_t i = 0; i < statuses_.size(); ++i) {
            // A child that has ended is not ticked again while its siblings go on.
            if (statuses_[i] != Running) continue;
            // A deciding answer returns at once, so the children after it get no tick. In a
            // ParallelAny, Failure, Running, Success gives Success on the first tick, although the
            // second child still runs.
            statuses_[i] = children()[i]->tick();
            if (statuses_[i] == Running)
                result = Running;
            else if (statuses_[i] != GoOn)
                return statuses_[i];
        }
        return result;
    }

    std::vector<TaskStatus> statuses_;
};

class Decorator : public TreeNode {
protected:
    TaskStatus tickChild() { return children().front()->tick(); }

private:
    Children takes() const override { return Children::One; }
};

/// Gives its child's two results other meanings. `Running` starts the child again on the next tick.
template <TaskStatus AfterSuccess, TaskStatus AfterFailure>
class Reinterpret final : public Decorator {
    TaskStatus OnUpdate() override {
        const TaskStatus status = tickChild();
        // Passed through as it is; only a final answer is given another meaning. UntilSuccess
        // turns Failure into `Running`, and so tries again.
        if (status == Running) return Running;
        return status == Success ? AfterSuccess : AfterFailure;
    }
};

class Repeat final : public Decorator {
public:
    std::int32_t count = 0;  // 0 or less: for ever

    static void Describe(Fields<Repeat>& fields) { fields.add("count", &Repeat::count); }

private:
    void OnStart() override { left_ = count; }

    TaskStatus OnUpdate() override {
        const TaskStatus status = tickChild();
        // A failure ends the repetition at once, whatever is left of the count.
        if (status != Success) return status;
        // With a count of 3, `left_` falls to 2, 1 and 0, which answers Running, Running, Success.
        // With 0 or less it is never touched. Answering `Running` between rounds allows one round
        // a tick, so an endless repeat of an instant child cannot hang the frame.
        return count > 0 && --left_ == 0 ? Success : Running;
    }

    std::int32_t left_ = 0;
};

/// Counts ticks rather than reading the clock, so that the time stands still while the tree is paused.
class Timed : public TreeNode {
public:
    float seconds = 1.0f;

    static void Describe(Fields<Timed>& fields) { fields.add("seconds", &Timed::seconds); }

protected:
    // Counts on every call, so call it at most once a tick. The division is rounded because it may
    // fall just beside a whole number. If a step lasted 0.1 seconds, 0.3 seconds would give 3: the
    // calls that see 0, 1 and 2 answer no, and the fourth answers yes.
    bool timeIsUp() { return static_cast<float>(ticks_++) >= std::round(seconds / Time::kPhysicsStep); }

private:
    void OnStart() override { ticks_ = 0; }

    std::int64_t ticks_ = 0;
};

class Wait final : public Timed {
    TaskStatus OnUpdate() override { return timeIsUp() ? Success : Running; }
};

class Timeout final : public Timed {
    Children takes() const override { return Children::One; }

    TaskStatus OnUpdate() override {
        const TaskStatus status = children().front()->tick();
        // The child goes first, so a result on the very last tick still counts. Time is only
        // counted while the child is running.
        return status == Running && timeIsUp() ? Failure : status;
    }
};

class Idle final : public TreeNode {
    TaskStatus OnUpdate() override { return Running; }
};

/// Runs another stored tree in its own place.
class RunTree final : public TreeNode {
public:
    AssetRef<TreeAsset> asset;

    static void Describe(Fields<RunTree>& fields) { fields.add("tree", &RunTree::asset); }

private:
    void OnStart() override {
        // The copy is made at the first start and kept for later ones.
        if (!children().empty()) return;
        // Looks for the same asset in the `RunTree` nodes above, for without this each start would
        // nest one more copy without end. If A runs B and B runs A, the chain B, A is allowed, and
        // the next B finds the first one above it and throws.
        for (const TreeNode* above = parent(); above; above = above->parent())
            if (const auto* outer = dynamic_cast<const RunTree*>(above); outer && outer->asset == asset)
                throw Error("the tree \"{}\" runs itself", asset->name());
        adoptCopyOf(asset->root());
    }

    TaskStatus OnUpdate() override { return children().front()->tick(); }
};

class ReceivedEvent final : public ConditionNode {
public:
    std::string name;

    static void Describe(Fields<ReceivedEvent>& fields) { fields.add("name", &ReceivedEvent::name); }

private:
    // Taking the event removes it, so of two nodes that wait for the same name only the first to
    // ask succeeds.
    bool Holds() override { return tree().takeEvent(name); }
};

}  // namespace

void registerStandardNodes() {
    Types::add<InTurn<Success>, TreeNode>("Sequence");
    Types::add<InTurn<Failure>, TreeNode>("Selector");
    Types::add<SideBySide<Success>, TreeNode>("Parallel");
    Types::add<SideBySide<Failure>, TreeNode>("ParallelAny");
    Types::add<SideBySide<Inactive>, TreeNode>("Race");  // no child ends as inactive, so the first to end decides

    Types::add<Reinterpret<Failure, Success>, TreeNode>("Invert");
    Types::add<Reinterpret<Success, Success>, TreeNode>("Succeed");
    Types::add<Reinterpret<Failure, Failure>, TreeNode>("Fail");
    Types::add<Reinterpret<Success, Running>, TreeNode>("UntilSuccess");
    Types::add<Reinterpret<Running, Success>, TreeNode>("UntilFailure");
    Types::add<Repeat, TreeNode>("Repeat");

    // Registered ahead of Wait and Timeout, which name it as their base and share its `seconds`
    // field.
    Types::add<Timed, TreeNode>("Timed");
    Types::add<Wait, Timed>("Wait");
    Types::add<Timeout, Timed>("Timeout");
    Types::add<Idle, TreeNode>("Idle");
    Types::add<RunTree, TreeNode>("RunTree");
    Types::add<ReceivedEvent, TreeNode>("ReceivedEvent");
}

}  // namespace Engine
