/*
 * Binds Lua handlers to interface events, simulates the input and compares the calls that arrive.
 * Clicks, links and the end of a scroll go through the current game's OnPointClick, which gets the
 * object, the owner, the handler and optional data. Changes of value call the handler directly. In
 * both cases the Lua function `say` writes its arguments into a string that the tests read and
 * empty.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/util/lua_game.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"
#include "support/ui_screen.h"
#include "ui/events/bindings.h"

namespace Tarvik {
namespace {

using namespace Testing;

constexpr Vector2 kInside{50, 50};

/// `go` is an image; `say` notes its arguments, and `heard()` gives and forgets the notes.
struct Handlers : testing::Test {
    Handlers() {
        bindEvents(lua);
        lua.globals().set("go", go);
        // `names` is keyed by identity, so the notes show which very object or function arrived.
        // Strings are put in quotes to tell '12' from 12, and select('#') counts nil arguments
        // too, so a nil owner shows up as "nil".
        lua.doString(R"(
            Util, owner, data, first, second = Tarvik.Util, {}, {}, function() end, function() end
            local names = {[go] = 'go', [owner] = 'owner', [data] = 'data', [first] = 'first', [second] = 'second'}
            notes = ''
            function say(...)
                local words = {}
                for i = 1, select('#', ...) do
                    local value = select(i, ...)
                    words[i] = names[value] or (type(value) == 'string' and "'" .. value .. "'") or tostring(value)
                end
                notes = notes .. '(' .. table.concat(words, ' ') .. ')'
            end)");
        LuaGame::current().emplace().OnPointClick = lua.findFunction("say");
    }

    // Emptying the notes lets each expectation cover just the input since the last call.
    std::string heard() {
        std::string notes = lua.eval("notes");
        lua.doString("notes = ''");
        return notes;
    }

    std::string heardOnClick(Vector2 point = kInside) {
        clickAt(point);
        return heard();
    }

    Script lua;
    UiScreen screen;
    SceneObject& go = screen.add<Image>({0, 0, 200, 100}).sceneObject();
};

TEST_F(Handlers, AClickBoundByEarlierScriptsIsNotDispatchedToTheNewOnes) {
    Script earlier;
    bindEvents(earlier);
    earlier.globals().set("go", go);
    // These bindings stay on the object after their script state is closed. The click below
    // reaches them as well, yet the new dispatcher may hear about its own binding alone.
    earlier.doString("Tarvik.Util.AddClick(go, {}, 'name', 1) Tarvik.Util.AddClick(go, nil, print)");
    earlier.close();

    lua.doString("Util.AddClick(go, owner, first)");
    EXPECT_EQ(heardOnClick(), "(go owner first)");
}

TEST_F(Handlers, EveryFormOfAClickReachesTheDispatcher) {
    const std::pair<const char*, const char*> cases[] = {
        {"AddClick(go, owner, first)", "(go owner first)"},
        {"AddClick(go, nil, first, '12')", "(go nil first '12')"},
        {"AddClick(go, owner, first, data)", "(go owner first data)"},
        {"AddClick(go, owner, 'name', 12)", "(go owner 'name' 12)"},
        {"AddClick(go.transform, owner, first)", "(go owner first)"},
        {"AddClick(go.transform, owner, first, 3)", "(go owner first 3)"},
        {"EventClick(go, owner, first)", "(go owner first)"},
        {"EventClick(go, owner, first, 'a')", "(go owner first 'a')"},
        {"EventClick(go, owner, first, 4)", "(go owner first 4)"},
        {"EventClick(go, owner, first, data)", "(go owner first data)"},
        {"ToggleClick(go, owner, first, 'a')", "(go owner first 'a')"},
        {"ToggleClick(go, owner, first, 4)", "(go owner first 4)"},
        {"ToggleClick(go, owner, first, data)", "(go owner first data)"},
    };
    for (const auto& [call, expected] : cases) {
        lua.doString(std::string("Util.") + call);
        EXPECT_EQ(heardOnClick(), expected) << call;
        // Takes away the component that the call added last. Otherwise the next case's click would
        // also be answered by this one's handler.
        go.components().back()->destroyNow();
    }
}

TEST_F(Handlers, ButtonListenersAddUpAndSlotsAreReplaced) {
    // RemoveClick comes first here with nothing bound yet, which has to be accepted.
    lua.doString("Util.RemoveClick(go) Util.AddClick(go, owner, first) Util.AddClick(go, owner, second)");
    EXPECT_EQ(heardOnClick(), "(go owner first)(go owner second)");
    // The button's two listeners are gone after RemoveClick. EventClick keeps one handler, so the
    // second call replaces the first.
    lua.doString("Util.RemoveClick(go) Util.EventClick(go, owner, first) Util.EventClick(go, owner, second)");
    EXPECT_EQ(heardOnClick(), "(go owner second)");
}

TEST_F(Handlers, AClickSurvivesAFailingDispatcherAndIsIgnoredWithoutOne) {
    const LogCapture log;
    lua.doString("Util.AddClick(go, owner, first) function fail() error('boom') end");
    LuaGame::current()->OnPointClick = lua.findFunction("fail");
    clickAt(kInside);
    // With no current game the click is dropped without an error, which is why the log holds a
    // single entry at the end.
    LuaGame::current().reset();
    clickAt(kInside);
    LuaGame::current().emplace().OnPointClick = lua.findFunction("say");
    EXPECT_EQ(heardOnClick(), "(go owner first)");
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("boom")));
}

TEST_F(Handlers, ChangesOfValueCallTheHandlerItselfAndNeedTheirControl) {
    // None of these four controls exists on the object yet, and each binding must say so instead
    // of adding one.
    for (const char* name : {"ToggleValueChange", "SliderValueChange", "InputFieldValueChange", "InputFieldEndEdit"})
        EXPECT_THAT(lua.errorOf(std::string("Util.Add") + name + "(go, owner, say)"), testing::HasSubstr("has no"));

    go.addComponent<Toggle>();
    go.addComponent<Slider>();
    lua.doString("Util.AddToggleValueChange(go, owner, say) Util.AddSliderValueChange(go, owner, say)");
    // The click at x = 50 on a slider 200 wide gives 50 / 200 = 0.25. The notes lack `go` because
    // the handler is called without the dispatcher.
    EXPECT_EQ(heardOnClick(), "(owner 0.25)(owner true)");

    // This image covers the first one, so the clicks that follow go to the field and no longer to
    // the toggle or slider.
    screen.add<Image>({0, 0, 200, 100}, nullptr, "Field").sceneObject().addComponent<InputField>();
    lua.doString(R"(local field = Engine.SceneObject.find('Field')
        Util.AddInputFieldFocusActive(field, owner, say)
        Util.AddInputFieldValueChange(field, owner, say)
        Util.AddInputFieldEndEdit(field, data, say))");
    EXPECT_EQ(heardOnClick(), "(owner)");
    Input::post(TextEvent{"hi"});
    // Clicking outside ends the edit. The typed text is reported as a change first and then as the
    // final value, each to its own owner.
    EXPECT_EQ(heardOnClick({400, 400}), "(owner 'hi')(data 'hi')");
}

TEST_F(Handlers, TheEndOfAScrollIsDispatchedAndTheViewStillScrolls) {
    auto& view = go.addComponent<ScrollView>();
    // The content is 400 high in a view of 100 and starts with its top edges level, which is
    // position 1. Dragging up by 80 of the 300 hidden units leads to about 1 - 80 / 300 = 0.73, so
    // the binding has not swallowed the drag.
    view.content = screen.add<RectTransform>({0, -300, 200, 400}, &view);
    lua.doString("Util.AddScrollRectEndDrag(go, owner, first)");
    dragBetween({50, 10}, {50, 90});
    EXPECT_EQ(heard(), "(go owner first)");
    EXPECT_LT(view.verticalNormalizedPosition(), 0.8f);
}

TEST_F(Handlers, ALinkClickGoesToTheLastHandlerOfItsId) {
    lua.doString(R"(Util.AddSuperlinkClick(go, 'a', owner, first) Util.AddSuperlinkClick(go, 'b', data, first)
                    Util.AddSuperlinkClick(go, 'a', owner, second))");
    // Handlers may be registered before there is a label. Until then a click has no link to
    // report.
    EXPECT_EQ(heardOnClick(), "");

    auto& label = go.addComponent<LinkLabel>();
    label.setFontSize(40);
    label.setText("<link=\"a\">一</link>二<link=b>三</link><link=c>四</link>");
    const char* expected[] = {"(go owner second)", "", "(go data first)", "", ""};
    // At font size 40 each character is 40 wide, so x = 20 + 40 * i hits the middle of character
    // i. That gives link a, plain text, link b, link c without a handler, and the space behind the
    // text.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(heardOnClick({20 + 40 * i, 80}), expected[i]) << i;
}

TEST_F(Handlers, AListenerHandsEachEventToItsOwnField) {
    // Get returns the same listener for an object and its transform, and an unset field reads as
    // nil. A delegate made with an owner passes that owner as the first argument.
    lua.doString(R"(listener = EventTriggerListener.Get(go)
        assert(EventTriggerListener.Get(go.transform) == listener and listener.onClick == nil)
        for _, name in ipairs{'Click', 'Down', 'Enter', 'Exit', 'Up', 'Select', 'BeginDrag', 'EndDrag'} do
            listener['on' .. name] = function(object) assert(object == go) say(name) end
        end
        listener.onDrag = function(_, delta) say(delta.x, delta.y) end
        listener.onScroll = EventTriggerListener.VectorDelegate(function(self, _, by) say(self, by.y) end, owner))");
    pressAt(kInside);
    // The two moves are reported as separate steps, (20 0) and then (5 2), not as the distance
    // from the press.
    moveTo({70, 50});
    moveTo({75, 52});
    releaseAt({75, 52});
    Input::post(WheelEvent{{0, -1}});
    runFrames();
    moveTo({400, 400});
    EXPECT_EQ(heard(),
              "('Enter')('Select')('Down')('BeginDrag')(20 0)(5 2)('Up')('Click')('EndDrag')(owner -1)('Exit')");

    // Fields can be extended with + even while nil, by a delegate or a plain function. The second
    // function clears the field during the call, so the first frame notes both and the second
    // frame notes nothing.
    lua.doString(R"(listener.onUpdateSelect = listener.onUpdateSelect + EventTriggerListener.VoidDelegate(say)
                    listener.onUpdateSelect = listener.onUpdateSelect + function() listener.onUpdateSelect = nil say(2) end)");
    runFrames(2);
    EXPECT_EQ(heard(), "(go)(2)");
}

TEST_F(Handlers, ContentIsMeasuredAtOnceByTheFittersModes) {
    lua.doString("content = go:addComponent('ContentImmediate')");
    EXPECT_THAT(lua.errorOf("content:GetPreferredSize()"), testing::HasSubstr("has no ContentSizeFitter"));
    // Width follows the preferred size, 30, and height the minimum, 20. The transform has that
    // size within the same script chunk, before a frame has run.
    lua.doString(R"(local fitter, sizes = go:addComponent('ContentSizeFitter'), go:addComponent('LayoutSize')
        fitter.horizontalFit, fitter.verticalFit = Engine.FitMode.PreferredSize, Engine.FitMode.MinimumSize
        sizes.minimum, sizes.preferred = Engine.Vector2(10, 20), Engine.Vector2(30, 40)
        size = content:GetPreferredSize())");
    EXPECT_EQ(lua.eval("size.x, size.y, go.transform.size == size"), "30, 20, true");
}

}  // namespace
}  // namespace Tarvik
