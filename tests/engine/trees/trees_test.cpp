/*
 * Checks behavior trees by the trace they leave. `Act` nodes append their letter at each update,
 * the fixture's listener adds `$` when the tree ends, and `run` adds a point after each step:
 * "AB.B$." means that A and B were updated in the first step and B ended the tree in the second.
 * `asset` expands the short notation to JSON and reads it, and most tests give the result to the
 * fixture's one `tree`.
 */
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/trees/behavior_tree.h"
#include "engine/trees/tree_node.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace Engine {
namespace {

using namespace Testing;
using enum TaskStatus;
using testing::ElementsAre;
using testing::HasSubstr;

std::string trace;
std::function<void(BehaviorTree&)> meddle;

/// Leaves its letter at each update, and answers by its script: s, f and r, ! to throw, m to meddle and succeed.
struct Act final : TreeNode {
    std::string script;  // "Ars": the letter, then one answer for each update since its start
    std::size_t next = 0;

    static void Describe(Fields<Act>& fields) { fields.add("as", &Act::script); }

    // Index 0 is the letter. Rewinding here lets a repeated node answer its script anew, as `<Af>`
    // under `UntilSuccess` does at each step.
    void OnStart() override { next = 1; }
    TaskStatus OnUpdate() override {
        trace += script[0];
        // `at` throws past the end, so an update that the script does not foresee shows as an
        // error instead of a stray answer.
        const char answer = script.at(next++);
        if (answer == '!') throw Error("it broke");
        if (answer == 'm') meddle(tree());
        return answer == 'r' ? Running : successIf(answer != 'f');
    }
};

struct IsSeven final : ConditionNode {
    SharedInt number;

    static void Describe(Fields<IsSeven>& fields) { fields.add("number", &IsSeven::number); }
    // `number` may hold a literal or the name of a variable of the tree; `valueOf` settles which.
    bool Holds() override { return tree().valueOf(number) == 7; }
};

struct Trees : testing::Test {
    Trees() {
        Types::add<Act, TreeNode>("Act");
        Types::add<IsSeven, TreeNode>("IsSeven");
        // `tree` is declared last but already exists, since members are initialized before the
        // constructor's body.
        tree.ended.subscribe([] { trace += '$'; }).detach();
    }

    /// `<Ars>` is short for an `Act` node.
    static AssetRef<TreeAsset> asset(std::string_view root) {
        std::string json;
        // `<Ars>` becomes `{"Act": {"as": "Ars"}}`, so the angle signs cannot serve for anything
        // else in a tree.
        for (const char c : root) json += c == '<' ? R"({"Act": {"as": ")" : c == '>' ? R"("}})" : std::string(1, c);
        auto made = readValue<AssetRef<TreeAsset>>(DataNode::parse(R"({"root": )" + json + "}", "test.tree"));
        made->setName("drill");
        return made;
    }

    /// What these steps leave, with a point after each.
    static std::string run(int steps) {
        trace.clear();
        for (; steps > 0; --steps, trace += '.') runSteps();
        return trace;
    }

    BehaviorTree& tree = SceneObject::create("Runner").addComponent<BehaviorTree>();
};

TEST_F(Trees, StandardNodesTickTheirChildrenInOrder) {
    // In `Parallel` with `<Arrs>, <Bs>, <Crs>`, B is done after step 1 and not updated again:
    // "ABC.AC.A$..". With `<Brf>` the failure in step 2 ends the node before C gets its turn.
    // Under `Repeat`, a `Race` that B wins starts its unfinished sequence afresh in the next
    // round, hence A again in step 3.
    const struct {
        const char* root;
        const char* trace;
        TaskStatus status;
    } cases[] = {
        {R"({"Sequence": [<As>, <Brs>, <Cs>]})", "AB.BC$...", Success},
        {R"({"Sequence": [<Af>, <Bs>]})", "A$....", Failure},
        {R"({"Selector": [<Af>, <Brs>, <Cs>]})", "AB.B$...", Success},
        {R"({"Selector": [<Af>, <Bf>]})", "AB$....", Failure},
        {R"({"Parallel": [<Arrs>, <Bs>, <Crs>]})", "ABC.AC.A$..", Success},
        {R"({"Parallel": [<Arrs>, <Brf>, <Crs>]})", "ABC.AB$...", Failure},
        {R"({"ParallelAny": [<Af>, <Brs>, "Idle"]})", "AB.B$...", Success},
        {R"({"ParallelAny": [<Af>, <Brf>]})", "AB.B$...", Failure},
        {R"({"Race": ["Idle", <Arf>]})", "A.A$...", Failure},
        {R"({"Race": [<Ars>, "Idle"]})", "A.A$...", Success},
        {R"({"Invert": [<Ars>]})", "A.A$...", Failure},
        {R"({"Succeed": [<Af>]})", "A$....", Success},
        {R"({"Fail": [<As>]})", "A$....", Failure},
        {R"({"UntilSuccess": [<Af>]})", "A.A.A.A.", Running},
        {R"({"UntilFailure": [<Arf>]})", "A.A$...", Success},
        {R"({"Repeat": {"count": 3, "children": [<As>]}})", "A.A.A$..", Success},
        {R"({"Repeat": [{"Race": [{"Sequence": [<As>, "Idle"]}, <Brs>]}]})", "AB.B.AB.B.", Running},
        {R"({"Sequence": [{"Wait": {"seconds": 0.04}}, <As>]})", "..A$..", Success},
        {R"({"Timeout": {"seconds": 0.04, "children": [<Arrrrr>]}})", "A.A.A$..", Failure},
        {R"({"Sequence": [{"RunTree": {"tree": {"root": <Ars>}}}, <Bs>]})", "A.AB$...", Success},
    };
    for (const auto& [root, expected, status] : cases) {
        // A new tree starts from its root whatever state the last one was left in, even `Running`.
        tree.setExternalTree(asset(root));
        EXPECT_EQ(run(4), expected) << root;
        EXPECT_EQ(tree.status(), status) << root;
    }
}

TEST_F(Trees, OnlyAPausedTreeGoesOnWhereItStood) {
    const auto steps = asset(R"({"Sequence": [<As>, {"Wait": {"seconds": 0.04}}, <Bs>]})");
    const struct {
        bool pauseWhenDisabled;
        std::function<void()> interrupt;
        const char* trace;
    } cases[] = {
        {true, [&] { tree.disable(); }, ".B$."}, {false, [&] { tree.pause(); }, ".B$."},
        {false, [&] { tree.disable(); }, "A.."}, {false, [&] { tree.setEnabled(false); }, "A.."},
        {true, [&] { tree.stop(); }, "A.."},     {true, [&] { tree.disable(), tree.setExternalTree(steps); }, "A.."},
        {true, [&] { run(5); }, "A.."},
    };
    for (const auto& [pauseWhenDisabled, interrupt, expected] : cases) {
        tree.pauseWhenDisabled = pauseWhenDisabled;
        tree.setExternalTree(steps);
        run(1);
        interrupt();
        // A is done and the wait begun when the interruption comes. These steps must not count
        // toward the wait: a paused tree then needs one more empty step before B, ".B$.", while
        // one that was stopped, replaced or finished starts over with A.
        EXPECT_EQ(run(5), ".....");
        tree.enable();
        EXPECT_EQ(run(2), expected);
    }
}

TEST_F(Trees, ANodeMayMeddleWithItsOwnTree) {
    // A node that disables its tree still has its success counted, but the step breaks off there
    // and B follows only after `enable`. After `stop` the tree begins again with A, which stops it
    // once more. Disabling and enabling within one update leaves no gap.
    const struct {
        std::function<void(BehaviorTree&)> meddling;
        const char* atOnce;
        const char* afterEnabling;
    } cases[] = {
        {[](BehaviorTree& own) { own.disable(), own.enable(); }, "AB$..", "AB$."},
        {[](BehaviorTree& own) { own.disable(); }, "A..", "B$."},
        {[](BehaviorTree& own) { own.stop(); }, "A..", "A."},
        {[](BehaviorTree& own) { own.disable(), own.setExternalTree(asset("<Crs>")), own.enable(); }, "A.C.", "C$."},
    };
    tree.pauseWhenDisabled = true;
    for (const auto& [meddling, atOnce, afterEnabling] : cases) {
        meddle = meddling;
        tree.setExternalTree(asset(R"({"Sequence": [<Am>, <Bs>]})"));
        tree.enable();
        EXPECT_EQ(run(2), atOnce);
        // Enabling a tree that still runs does not restart it: in the last case C goes on to its
        // second answer.
        tree.enable();
        EXPECT_EQ(run(1), afterEnabling);
    }

    // Has to stay last, as it destroys the component that the fixture's `tree` refers to. Neither
    // B nor an end shows in the trace.
    meddle = [](BehaviorTree& own) { own.sceneObject().destroyNow(); };
    tree.setExternalTree(asset(R"({"Sequence": [<Am>, <Bs>]})"));
    EXPECT_EQ(run(2), "A..");
}

TEST_F(Trees, ANodeThatThrowsIsNamedAndFails) {
    const LogCapture log;
    tree.setExternalTree(asset(R"({"Selector": [{"Sequence": [<As>, <Br!>]}, <Cs>]})"));
    // The error counts as B's failure: it fails the sequence, and the selector moves on to C in
    // the same step.
    EXPECT_EQ(run(2), "AB.BC$.");
    EXPECT_THAT(log.errors, ElementsAre(R"(tree "drill", node Selector[0].Sequence[1].Act: it broke)"));
}

TEST_F(Trees, AnEventIsTakenOnce) {
    tree.setExternalTree(
        asset(R"({"Repeat": [{"Sequence": [{"UntilSuccess": [{"ReceivedEvent": {"name": "Go"}}]}, <As>]}]})"));
    tree.sendEvent("Stay");
    EXPECT_EQ(run(2), "..");
    tree.sendEvent("Go");
    // Each round waits for "Go" anew. Had the first one left the event in place, A would come
    // again in a later step.
    EXPECT_EQ(run(3), "A...");
}

TEST_F(Trees, NodesReadTheVariablesThatTheSceneGivesTheComponent) {
    const LogCapture log;
    Scenes::load("test", DataNode::parse(R"({"objects": [{"name": "Pitch", "components": {"BehaviorTree": {
        "variables": {"skill": {"SharedInt": 7}, "cells": {"SharedIntList": [4, 5]},
                      "trees": {"SharedExternalBehaviorList": [{"root": "Idle"}, null]}},
        "externalTree": {"root": {"UntilFailure": [{"Sequence": [{"IsSeven": {"number": 7}}, {"IsSeven": {"number": "skill"}}]}]}}
    }}}]})",
                                         "test.scene"));
    auto& loaded = SceneObject::find("Pitch")->requireComponent<BehaviorTree>();
    runSteps(2);
    EXPECT_EQ(loaded.status(), Running);
    // Writing through the reference is enough: the next step reads 8, the second `IsSeven` fails,
    // and `UntilFailure` ends with success.
    loaded.variable<SharedInt>("skill").value = 8;
    runSteps();
    EXPECT_EQ(loaded.status(), Success);

    EXPECT_THAT(log.errors, ElementsAre());
    EXPECT_THAT(loaded.variable<SharedIntList>("cells").value, ElementsAre(4, 5));
    EXPECT_EQ(loaded.variable<SharedExternalBehaviorList>("trees").value.size(), 2U);
    EXPECT_THAT(errorOf([&] { loaded.variable<SharedInt>("cells"); }), HasSubstr("of another type"));
    EXPECT_THAT(errorOf([&] { loaded.variable<SharedInt>("none"); }), HasSubstr("missing"));
}

TEST_F(Trees, AMalformedAssetIsRefusedWithItsFile) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("Dance")", "\"Dance\" is no tree node"},
        {R"("RigidBody")", "is no tree node"},
        {R"("Timed")", "is no tree node"},
        {R"({"Wait": {"minutes": 1}})", "minutes"},
        {R"({"Sequence": []})", "needs children"},
        {R"({"Invert": ["Idle", "Idle"]})", "exactly one child"},
        {R"({"Idle": ["Idle"]})", "takes no children"},
        {R"({"Idle": {}, "Wait": {}})", "a node is written as"},
    };
    // `asset` itself throws, so a bad tree is refused when it is read and not only when it runs.
    for (const auto& [root, problem] : cases)
        EXPECT_THAT(errorOf([&] { asset(root); }), testing::AllOf(HasSubstr("test.tree"), HasSubstr(problem)));
}

}  // namespace
}  // namespace Engine
