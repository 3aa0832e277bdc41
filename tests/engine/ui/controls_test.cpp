/*
 * Checks UI controls by posting pointer, touch, wheel and key input and looking at their state
 * after some frames. `control` puts each one on an `Image`, and `button` makes a click append its
 * letter to `clicks`, so that string shows which buttons were clicked and in what order. An error
 * logged during a test fails it in `TearDown`.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "support/log_capture.h"
#include "support/ui_screen.h"

namespace Engine {
namespace {

using namespace Testing;

struct Controls : testing::Test {
    template <class T>
    T& control(Rect place, const Component* parent = nullptr) {
        return screen.add<Image>(place, parent).sceneObject().addComponent<T>();
    }

    Button& button(Rect place, char mark, const Component* parent = nullptr) {
        auto& made = control<Button>(place, parent);
        made.onClick.subscribe([this, mark] { clicks += mark; }).detach();
        return made;
    }

    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    LogCapture log;
    UiScreen screen;
    std::string clicks;
};

// On a button from x 0 to 100, a click at 20 is refused and goes to what lies beneath, while one
// at 80 is taken.
struct RightHalfOnly final : Component, RaycastFilter {
    bool IsRaycastLocationValid(Vector2 point, const Camera*) override { return point.x > 50; }
};

void press(Key key) {
    Input::post(KeyEvent{key, true});
    Input::post(KeyEvent{key, false});
    runFrames(2);
}

TEST_F(Controls, AClickGoesToTheTopmostGraphicThatTakesIt) {
    button({0, 0, 100, 100}, 'a');
    Button& top = button({0, 0, 100, 100}, 'b');
    screen.add<Text>({0, 0, 100, 100}, &top);
    // The topmost hit is the text, and the click passes to the button that is its parent.
    clickAt({20, 20});
    top.transform().child(0).sceneObject().requireComponent<Text>().raycastTarget = false;
    top.sceneObject().addComponent<RightHalfOnly>();
    clickAt({20, 20});
    clickAt({80, 20});
    EXPECT_EQ(clicks, "bab");

    dragBetween({80, 20}, {300, 20});
    // A button that is not interactable still covers the one below, so `a` hears nothing.
    top.setInteractable(false);
    clickAt({80, 20});
    EXPECT_EQ(clicks, "bab");

    UiScreen other;
    other.add<Image>({0, 0, 100, 100});
    clickAt({20, 20});
    // Now below the first canvas, the other image no longer swallows the click at 20, which the
    // filter on `b` refuses and `a` takes.
    other.canvas.sortingOrder = -1;
    clickAt({20, 20});
    EXPECT_EQ(clicks, "baba");
}

TEST_F(Controls, TwoFingersPressTwoButtonsAndOneMayDestroyItself) {
    Button& left = button({0, 0, 100, 100}, 'l');
    const Button& right = button({200, 0, 100, 100}, 'r');
    // The button goes in the middle of its own click; the second finger must keep its press all
    // the same.
    left.onClick.subscribe([&] { left.sceneObject().destroyNow(); }).detach();
    const auto& face = right.sceneObject().requireComponent<Image>();

    Input::post(TouchEvent{PointerAction::Down, {50, 50}, 7});
    Input::post(TouchEvent{PointerAction::Down, {250, 50}, 8});
    runFrames(2);
    EXPECT_EQ(face.tint(), right.pressedTint);
    Input::post(TouchEvent{PointerAction::Up, {50, 50}, 7});
    runFrames(2);
    Input::post(TouchEvent{PointerAction::Up, {250, 50}, 8});
    runFrames(3);
    EXPECT_EQ(clicks, "lr");
    EXPECT_EQ(face.tint(), kWhite);
}

TEST_F(Controls, AScrollViewTakesDragsFromItsButtonsAndStopsAtTheEdges) {
    auto& view = control<ScrollView>({0, 100, 200, 400});
    view.sceneObject().addComponent<RectClip>();
    view.horizontal = false;
    // Without glide the content stays where a drag leaves it, so positions can be checked exactly.
    view.glide = 0;
    view.content = screen.add<RectTransform>({0, -600, 200, 1000}, &view);
    button({0, 0, 200, 1000}, 'x', view.content.get());
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 1);

    // The button reaches down to this point, but the clip at the view's lower edge, y 100, keeps
    // the click from it.
    clickAt({50, 50});
    dragBetween({50, 150}, {80, 450});
    EXPECT_EQ(clicks, "");
    // 1000 of content in a view of 400 leaves 600 to scroll, so 300 upward take the position from
    // 1 to 0.5. The 30 sideways are ignored.
    EXPECT_EQ(view.content->anchoredPosition(), Vector2(100, 200));
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 0.5f);
    // 3 units each way are too few to count as a drag, so the button gets its click.
    dragBetween({50, 150}, {53, 153});
    EXPECT_EQ(clicks, "x");

    Input::post(WheelEvent{{0, -100}});
    runFrames();
    EXPECT_FLOAT_EQ(view.verticalNormalizedPosition(), 0);

    view.glide = 0.1f;
    dragBetween({50, 450}, {50, 400});
    const float released = view.verticalNormalizedPosition();
    runSeconds(1);
    EXPECT_GT(view.verticalNormalizedPosition(), released + 0.1f);

    view.setEnabled(false);
    view.setVerticalNormalizedPosition(0.25f);
    dragBetween({50, 150}, {50, 450});
    EXPECT_NEAR(view.verticalNormalizedPosition(), 0.25f, 1e-5f);
}

TEST_F(Controls, ASliderFollowsThePointerUnlessItIsAProgressBar) {
    auto& slider = control<Slider>({100, 0, 200, 20});
    slider.setMaxValue(10);
    slider.setWholeNumbers(true);
    std::vector<float> values;
    slider.onValueChanged.subscribe([&](float value) { values.push_back(value); }).detach();

    // 57 of 200 on a range of 10 is 2.85, rounded to 3; past the right end the value stays at 10.
    dragBetween({157, 10}, {500, 300});
    slider.setInteractable(false);
    clickAt({157, 10});
    EXPECT_THAT(values, testing::ElementsAre(3, 10));
}

TEST_F(Controls, AnInputFieldEditsByCharactersAndKeepsTheCaretInView) {
    auto& field = control<InputField>({0, 0, 60, 30});
    field.label = screen.add<Text>({0, 0, 60, 30}, &field);
    field.characterLimit = 14;
    std::vector<std::string> ends;
    field.onEndEdit.subscribe([&](const std::string& text) { ends.push_back(text); }).detach();
    const auto type = [](const char* text) {
        Input::post(TextEvent{text});
        runFrames();
    };

    type("unheard");
    clickAt({10, 10});
    EXPECT_TRUE(Input::textEntry());
    type("a足球\nb");
    // The line break was dropped on entry. Backspace removes 球 as one character, not one of its
    // bytes; at the start of the text it does nothing, and Delete takes the `a`.
    press(Key::Left);
    press(Key::Backspace);
    press(Key::Home);
    press(Key::Backspace);
    press(Key::Delete);
    EXPECT_EQ(field.text(), "足b");

    press(Key::End);
    // Two characters are there and 14 is the limit, so only 12 of these 16 fit, up to B.
    type("0123456789ABCDEF");
    EXPECT_THAT(field.label->text(), testing::AllOf(testing::EndsWith("9AB"), testing::Not(testing::HasSubstr("b"))));
    press(Key::Return);
    EXPECT_THAT(field.label->text(), testing::StartsWith("足b0"));
    EXPECT_FALSE(Input::textEntry());

    // Puts the caret at the very start, so Delete takes 足. The click elsewhere then ends the edit
    // as Return did.
    clickAt({1, 10});
    press(Key::Delete);
    clickAt({300, 300});
    EXPECT_THAT(ends, testing::ElementsAre("足b0123456789AB", "b0123456789AB"));
}

}  // namespace
}  // namespace Engine
