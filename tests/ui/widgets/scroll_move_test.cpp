/*
 * Checks that `ScrollMove` brings a row of a `ScrollView` into view over time and then calls back.
 * The tests start a move, let time pass and read the normalized position, which is 1 at the top
 * and 0 at the bottom; `arrivals` counts the callbacks.
 */
#include "ui/widgets/scroll_move.h"

#include <gmock/gmock.h>

#include "support/log_capture.h"
#include "support/ui_screen.h"

namespace Tarvik {
namespace {

using namespace Testing;

/// Ten rows of 100 in a view 400 high, scrolled to the top.
struct ScrollingToAnItem : testing::Test {
    ScrollingToAnItem() {
        view.content = content;
        view.horizontal = false;
        // Added from the top down, so that the order of the children is the order in which the
        // rows are seen.
        for (float y = 900; y >= 0; y -= 100) screen.add<RectTransform>({0, y, 100, 100}, &content);
    }

    float positionAfter(double seconds) {
        runSeconds(seconds);
        return view.verticalNormalizedPosition();
    }

    UiScreen screen;
    ScrollView& view = screen.add<ScrollView>({0, 0, 100, 400});
    RectTransform& content = screen.add<RectTransform>({0, -600, 100, 1000}, &view);
    ScrollMove& mover = view.sceneObject().addComponent<ScrollMove>();
    int arrivals = 0;
    std::function<void()> arrive = [this] { ++arrivals; };
};

TEST_F(ScrollingToAnItem, CentresItAsFarAsTheEndsAllow) {
    // Items count from 1: the centre of item 5 lies 450 below the top, less half the view makes
    // 250 of the 600 that can scroll. Results beyond an end are clamped.
    for (const auto& [index, position] : {std::pair{0, 1.0}, {5, 1 - 250 / 600.0}, {99, 0.0}, {1, 1.0}}) {
        mover.MoveToItem(index, 0.2f, arrive, 1);
        EXPECT_NEAR(positionAfter(0.5), position, 1e-4) << index;
    }
    EXPECT_EQ(arrivals, 4);
}

TEST_F(ScrollingToAnItem, ALaterMoveTakesTheViewOver) {
    mover.MoveToItem(10, 2, arrive, 0, true);
    // Halfway in time the view has covered just 1 - 0.707 of the way, as the move starts slowly.
    EXPECT_NEAR(positionAfter(1), std::cos(kPi / 4), 0.02);
    EXPECT_FALSE(view.isEnabled());

    mover.MoveToItem(1, 0.2f, nullptr, 1);
    EXPECT_NEAR(positionAfter(2), 1, 1e-4);
    EXPECT_TRUE(view.isEnabled());
    // The replaced move still calls back once; the second one has no callback.
    EXPECT_EQ(arrivals, 1);
}

TEST_F(ScrollingToAnItem, AListThatFitsStaysAndStillCallsBack) {
    view.rectTransform().setSize({100, 1000});
    // Lets the new size take effect before the position is noted.
    runFrames();
    const Vector3 before = content.position();
    mover.MoveToItem(7, 0.2f, arrive, 0);
    runSeconds(0.5);
    EXPECT_EQ(content.position(), before);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(ScrollingToAnItem, SaysWhatIsMissing) {
    LogCapture log;
    screen.add<ScrollMove>({}).MoveToItem(1, 0, arrive, 0);
    view.content = nullptr;
    mover.MoveToItem(1, 0, arrive, 0);
    runFrames(2);
    EXPECT_THAT(log.errors, testing::ElementsAre("ScrollMove cannot use without a ScrollRect!",
                                                 "ScrollMove cannot use,ScrollRect miss content !"));
    EXPECT_EQ(arrivals, 0);
}

}  // namespace
}  // namespace Tarvik
