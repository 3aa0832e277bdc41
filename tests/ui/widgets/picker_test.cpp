/*
 * Runs a `DataPicker` on a simulated screen, through direct calls and through the mouse, and
 * checks where the children stand and what is picked. The fixture turns the reported picks into
 * text in `picks`, so a test acts, lets steps or seconds pass and then compares that list. A pick
 * is reported when a bounce ends, so the time has to run before the comparison.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "support/log_capture.h"
#include "support/ui_screen.h"
#include "ui/widgets/data_picker.h"

namespace Tarvik {
namespace {

using namespace Testing;
using testing::ElementsAre;

/// Five children, 100 apart on a wheel 500 long; the middle one is selected.
struct Picker : testing::Test {
    Picker() {
        for (int index = 0; index < 5; ++index)
            items.push_back(&screen.add<Image>({0, 0, 100, 100}, &wheel, std::to_string(index)).sceneObject());
        picker = &wheel.sceneObject().addComponent<DataPicker>();
        picker->setCurrentValue(items[2]);
        runSteps(2);
        // Set after the first selection has settled, since setting a value reports a pick too and
        // `picks` has to start empty.
        picker->onPicked = DataPicker::VoidDelegate([this](SceneObject* go, bool locked, SceneObject* lockedGO) {
            picks.push_back(go->name() + (locked ? " not " + lockedGO->name() : ""));
        });
    }
    // Fails a test that has logged an error, even if its own expectations held.
    ~Picker() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    float heightOf(std::size_t index) const { return items[index]->transform().localPosition().y; }

    // The heights are pointer positions counted from 0, not increments: `{90}` moves the children
    // up by 90.
    void drag(std::initializer_list<float> heights) {
        picker->OnBeginDrag({});
        for (const float y : heights) picker->OnDrag({.position = {0, y}});
        picker->OnEndDrag({});
    }

    // Puts the first children back, locked where the flag is false. It takes at most five flags,
    // and drops picks made on the way.
    void refill(std::initializer_list<bool> enabled) {
        for (SceneObject* item : items) picker->RemoveChild(item);
        for (std::size_t index = 0; index < enabled.size(); ++index)
            picker->AddChild(*items[index], enabled.begin()[index]);
        runSteps();
        picks.clear();
    }

    LogCapture log;
    UiScreen screen;
    Image& wheel = screen.add<Image>({0, 0, 500, 500});
    std::vector<SceneObject*> items;
    DataPicker* picker = nullptr;
    std::vector<std::string> picks;
};

TEST_F(Picker, ChildrenShrinkFadeAndVanishTowardTheEnds) {
    // The values fit a reach of 250, half the wheel: at a distance of 100 alpha is 1 - 100 / 250 =
    // 0.6, and the scale loses half as much, 0.8.
    const float alphas[] = {0.2f, 0.6f, 1, 0.6f, 0.2f}, scales[] = {0.6f, 0.8f, 1, 0.8f, 0.6f};
    for (std::size_t index = 0; index < items.size(); ++index) {
        EXPECT_TRUE(items[index]->isActive());
        EXPECT_EQ(heightOf(index), 200 - 100.0f * static_cast<float>(index));
        EXPECT_NEAR(items[index]->requireComponent<Image>().color().a, alphas[index], 1e-6);
        EXPECT_NEAR(items[index]->transform().localScale().x, scales[index], 1e-6);
    }

    picker->halfExtent = 200;
    picker->scrollType = DataPicker::ScrollType::Horizontal;
    picker->setCurrentValue(items[2]);
    runSteps(3);
    // The end children lie 200 away, exactly at the new limit, and are already switched off there.
    EXPECT_FALSE(items[0]->isActive() || items[4]->isActive());
    EXPECT_EQ(items[3]->transform().localPosition(), Vector3(100, 0, 0));
    EXPECT_THAT(picks, ElementsAre("2"));
}

TEST_F(Picker, OnADrumTheShrunkenCellsTouch) {
    for (std::int32_t index = 0; index < 5; ++index) picker->updateCell(index);
    // The scaled sizes are 100, 80 and 60, so cells touch at 50 + 40 = 90 and 90 + 40 + 30 = 160.
    const float heights[] = {160, 90, 0, -90, -160};
    for (std::size_t index = 0; index < items.size(); ++index) EXPECT_NEAR(heightOf(index), heights[index], 1e-3);

    // The hit area keeps the unscaled height: child 3 reaches from its centre at -90 down by 50,
    // to -140.
    EXPECT_TRUE(picker->insideChild(3, -139));
    EXPECT_FALSE(picker->insideChild(3, -141));
}

TEST_F(Picker, BouncesToTheNearestChildAndCanBeRedirected) {
    drag({130});
    runSteps(10);
    EXPECT_NEAR(heightOf(3), 30 - 60 * 0.2, 0.01);
    // Falls into the running bounce and moves nothing; otherwise child 0 would come to lie at 18
    // and be picked.
    drag({-300});
    EXPECT_THAT(picks, testing::IsEmpty());
    runSteps(11);
    EXPECT_EQ(heightOf(3), 0);
    EXPECT_THAT(picks, ElementsAre("3"));

    drag({40});
    picker->ScrollToIndex(-3);
    runSteps();
    EXPECT_NEAR(heightOf(0), 340 - 340 / 0.2 * 0.02, 0.01);
    runSteps(5);
    EXPECT_THAT(picks, ElementsAre("3", "0"));
}

TEST_F(Picker, FollowsTheMouseUpToACellPastItsEnds) {
    pressAt({250, 490});
    for (const float y : {440.0f, 290.0f, 130.0f, 10.0f}) moveTo({250, y});
    // Movement counts from 440: 200 - (440 - 130) = -110. That is already more than a cell past
    // the end, so the move to 10 is not followed.
    EXPECT_EQ(heightOf(0), -110);
    releaseAt({250, 10});
    runSeconds(1);
    EXPECT_THAT(picks, ElementsAre("0"));

    picker->Touchable = false;
    dragBetween({250, 100}, {250, 300});
    EXPECT_EQ(heightOf(0), 0);
}

TEST_F(Picker, ADragThatOutlastsABounceDoesNotJump) {
    picker->ScrollToIndex(2);
    picker->OnBeginDrag({.position = {0, 400}});
    runSeconds(1);
    picker->OnDrag({.position = {0, 410}});
    EXPECT_EQ(heightOf(2), 10);
}

TEST_F(Picker, ReportsTheLockedChildThatADragEndedOn) {
    refill({false, false, false, false});
    // Child 3 comes nearest, at -10, but is locked. While all are locked the picker returns to 2;
    // later it goes to 1, the one enabled child.
    drag({90});
    runSeconds(1);
    picker->EnableChild(items[1]);
    drag({90});
    runSeconds(1);
    EXPECT_THAT(picks, ElementsAre("2 not 3", "1 not 3"));
}

TEST_F(Picker, TheCallbackMayStartAnotherBounce) {
    picker->onPicked = picker->onPicked + DataPicker::VoidDelegate([this](SceneObject* go, bool, SceneObject*) {
                           // The condition ends the chain: the pick of child 1 starts no further
                           // bounce.
                           if (go == items[4]) picker->ScrollToChild(items[1]);
                       });
    picker->ScrollToIndex(99);
    runSeconds(2);
    EXPECT_THAT(picks, ElementsAre("4", "1"));
}

TEST_F(Picker, KeepsItsSelectionInsideAListThatShrinks) {
    refill({true, true});
    EXPECT_EQ(picker->SelectedIndex(), 1);
    picker->ScrollToIndex(1);
    // Destroys the target in the middle of the bounce towards it, so the selection has to fall
    // back to the child that is left.
    items[1]->destroyNow();
    runSeconds(1);
    EXPECT_EQ(picker->currentValue(), items[0]);

    picks.clear();
    picker->setCurrentValue(items[0]);
    picker->RemoveAllChildren();
    picker->ScrollToIndex(1);
    runSeconds(1);
    EXPECT_EQ(picker->currentValue(), nullptr);
    EXPECT_THAT(picks, testing::IsEmpty());
}

}  // namespace
}  // namespace Tarvik
