/*
 * Checks what the match draws over the pitch: clock, arrow, names, comments, skill labels,
 * feedback panels and the goal banner. The items come from Lua, so the fixture replaces the script
 * table SoccerCtrl with one that records each request and answers with an item the test has
 * offered. A test therefore offers an item first, then calls the pitch and runs steps, and finally
 * looks at the item's place, text and visibility. Time starts at 59 seconds in a round where the
 * opponents attack.
 */
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "match/hud/match_hud.h"
#include "match/match_fixture.h"
#include "support/running_scripts.h"

namespace Testing {
namespace {

SoccerPitch& opponentsRound() {
    useMatchScript({roundOf(false, {groupOf({1}, 2)}), roundOf(true, {groupOf({1}, 1)})});
    // The rounds exist only after the script has been set, and the pitch is loaded after this
    // change so that it starts from it.
    SoccerGameNetwork::Rounds[0].StartTime = 59;
    SoccerPitch& pitch = pitchInPlay({.startTree = kEndlessTree});
    runSteps();
    return pitch;
}

// False for an item that has been destroyed as well as for one that is switched off. Tests that
// care about the difference also check the reference itself.
bool shown(const Ref<RectTransform>& item) {
    return item && item->sceneObject().isActiveSelf();
}

/// The screen is 540 by 960, and the camera shows 16 pixels to a unit with x going up and z to the left.
class Hud : public testing::Test {
protected:
    Hud() {
        canvas.sceneObject().addComponent<Canvas>();
        runSteps();
        // Any function name looked up in this table gives a function that joins its name and
        // arguments into the global asked, with tables written as 4+5. It returns the offered
        // item, except for AddComment, which has to give a text and so returns the record itself.
        lua.doString(R"(
            SoccerCtrl = setmetatable({}, {__index = function(_, name)
                return function(...)
                    local words = {name}
                    for _, value in ipairs({...}) do
                        words[#words + 1] = type(value) == "table" and table.concat(value, "+") or tostring(value)
                    end
                    asked = table.concat(words, " ")
                    return name == "AddComment" and asked or answer
                end
            end}))");
    }

    /// A new item with a text below it, which the scripts give when they are next asked.
    Ref<RectTransform> offer() {
        RectTransform& item = RectTransform::of(SceneObject::create("Item", &canvas));
        SceneObject::create("Text", &item).addComponent<Text>();
        // The answer stays until the next offer, so several requests in a row would get the same
        // item.
        lua.globals().set("answer", &item);
        return &item;
    }

    std::string asked() { return lua.find("asked").string(); }

    LuaState& lua = runningScripts();
    SoccerPitch& pitch = opponentsRound();
    // Taken from the pitch, so it must be declared after it.
    PlayerBase& user = *pitch.currentPlayer();
    RectTransform& canvas = RectTransform::of(SceneObject::create("Canvas"));
};

TEST_F(Hud, TheClockRunsWithPlayOnceTheArrowIsThere) {
    Text& clock = textOfChild(*offer());
    lua.globals().set("clock", &clock);
    lua.doString("SoccerPitch.current:SetTimeText(clock)");
    runSeconds(2);
    // Without an arrow the clock is not even written.
    EXPECT_EQ(clock.text(), "");

    pitch.SetPlayerArrow(*offer(), canvas, 400, -300);
    // 49 steps are 0.98 seconds, just short of the full second that two more steps complete.
    runSteps(49);
    EXPECT_EQ(clock.text(), "00:59");
    runSteps(2);
    EXPECT_EQ(clock.text(), "01:00");
    pitch.paused = true;
    runSeconds(2);
    EXPECT_EQ(clock.text(), "01:00");
    // The end of the game sets the clock to its final time, even while paused.
    pitch.finishGame();
    EXPECT_EQ(clock.text(), "05:00");
}

TEST_F(Hud, TheArrowPointsAtTheUserFromInsideItsFrame) {
    const auto arrow = offer();
    lua.globals().set("canvas", &canvas);
    // The frame reaches 400 up, 270 down and 270 to either side, half the screen's width. The
    // arrow stands where the line from the centre to the user leaves it, drawn back 50 along that
    // line. For (-25, -25) the line leaves at (270, -270), and 50 along the diagonal is 35.36 each
    // way, which gives 234.64.
    lua.doString("SoccerPitch.current:SetPlayerArrow(answer, canvas, 400, -270)");
    EXPECT_EQ(textOfChild(*arrow).text(), "我");

    const struct {
        float x, z;
        Vector2 place;
        float angle;
    } cases[] = {
        {40, 0, {0, 350}, 0},
        {0, -25, {220, 0}, -90},
        {0, 25, {-220, 0}, 90},
        {-40, 0, {0, -220}, 180},
        {-25, -25, {234.64f, -234.64f}, -135},
    };
    for (const auto& [x, z, place, angle] : cases) {
        stand(user, x, z);
        runSteps();
        EXPECT_TRUE(shown(arrow));
        EXPECT_TRUE(near(arrow->anchoredPosition(), place, 0.1f)) << angle;
        EXPECT_TRUE(near(arrow->up(), rotationAbout(kForward, angle) * kUp)) << angle;
        // The text below the arrow stays upright however the arrow is turned.
        EXPECT_TRUE(near(arrow->child(0).up(), kUp));
    }
    // This is 320 up and 160 to the left, inside the frame, so no arrow is needed.
    stand(user, 20, 10);
    runSteps();
    EXPECT_FALSE(shown(arrow));
}

TEST_F(Hud, NamesTheControllerAndTheUser) {
    pitch.SetPlayerArrow(*offer(), canvas, 400, -300);
    const auto controller = offer();
    pitch.SetCanvasRoot(&canvas);
    pitch.SetControllerName(*controller);
    // The user's own label is made by the pitch and added as the last child of the canvas.
    const Ref<RectTransform> own = RectTransform::from(canvas.children().back());
    stand(user, 10, 5);

    runSteps();
    EXPECT_FALSE(shown(controller));
    EXPECT_EQ(textOfChild(*own).text(), "Mine2");
    // x 10 is 160 up and z 5 is 80 to the left; the label hangs 48 below that point.
    EXPECT_TRUE(near(own->localPosition(), {-80, 112, 0}, 0.1f));

    pitch.opponentTeam().setController(pitch.opponentTeam().GetPlayer(3));
    runSteps();
    EXPECT_TRUE(shown(controller) && shown(own));
    EXPECT_EQ(textOfChild(*controller).text(), "Opponent3");

    // When the user has the ball, the controller's label already names him and his own is hidden.
    pitch.mineTeam().setController(user);
    runSteps();
    EXPECT_FALSE(shown(own));
    EXPECT_EQ(textOfChild(*controller).text(), "Mine2");
}

TEST_F(Hud, CommentsAppearForTheirTimeAndKeepTheirItems) {
    const CommentSubjects subjects{.playerIndex1 = 1, .playerIndex2 = 2, .isAttacker1 = true, .isTrivial2 = true};
    const auto fixed = offer();
    pitch.AddScreenComment(7, 1, {30, 200, 0}, true, subjects);
    // The leading 59 is the round's start time, followed by the comment and the two players with
    // their flags.
    EXPECT_EQ(asked(), "AddScreenComment 59 7 1 2 true false false true");

    const auto bubble = offer();
    stand(user, 10, 5);
    pitch.AddComment(&user, 8, 2, {4, 50, 0}, subjects, false, 0.5f);
    runSteps();
    // A screen comment's height is given downwards, so 200 becomes -200.
    EXPECT_TRUE(near(fixed->anchoredPosition(), {30, -200})) << "the opponent attacks";
    // The user is at (-80, 160); the offset moves the bubble 4 to the right and 50 down.
    EXPECT_TRUE(near(bubble->localPosition(), {-76, 110, 0}, 0.1f));
    runSeconds(1.1);
    // The first comment was given 1 second and the second 2, so after 1.12 seconds only the second
    // is left.
    EXPECT_TRUE(!shown(fixed) && shown(bubble));
    runSeconds(1);
    EXPECT_FALSE(shown(bubble));

    // Nothing new is offered, so the text must appear in the bubble used before. Without a player
    // the offset counts from the centre of the canvas.
    pitch.AddComment(nullptr, 9, 2, {0, -50, 0}, subjects, true, 0.5f);
    runSteps();
    EXPECT_EQ(textOfChild(*bubble).text(), "AddComment 59 9 1 2 true false false true true 2 0.5");
    EXPECT_TRUE(near(bubble->localPosition(), {0, 50, 0}, 0.1f));
    pitch.MoveNextKeymovementGroup();
    // The next group hides a comment before its time is over, but its item still exists.
    EXPECT_TRUE(bubble && !shown(bubble));
}

TEST_F(Hud, ASkillLabelIsDestroyedWhenReplacedOrOver) {
    const auto first = offer();
    pitch.DisplayPlayerSkill(user, 31, 5);
    const auto second = offer();
    pitch.DisplayPlayerSkill(user, 32, 1, {0, 20, 0});
    stand(user, 10, 5);
    runSteps();
    // The first label had 5 seconds, so it went because it was replaced and not because it ran
    // out.
    EXPECT_FALSE(first);
    EXPECT_TRUE(near(second->localPosition(), {-80, 180, 0}, 0.1f));
    runSeconds(1.1);
    EXPECT_FALSE(second);
}

TEST_F(Hud, TheAbilityPanelSlidesInAndTakesOverFromTheAttributePanel) {
    const auto attribute = offer();
    pitch.DisplayAttributeFeedback(0, 9, {});
    EXPECT_EQ(asked(), "GetAttributeFeedback 59 70 false true");

    const auto ability = offer();
    // One unit decides the side: a panel standing at 540 enters from the left at -540, one at 541
    // from the right at 1620. The target height applies from the start.
    for (const auto& [standing, entering] : {std::pair{540.0f, -540.0f}, {541.0f, 1620.0f}}) {
        ability->setAnchoredPosition({standing, 0});
        pitch.AddAbilityFeedback(0, {true, 1, {4, 5}, 6}, {false, 0, {7}, 8}, 1, {100, 60}, 0.5f);
        EXPECT_TRUE(near(ability->anchoredPosition(), {entering, 60}));
    }
    EXPECT_THAT(asked(), testing::StartsWith("GetAbilityFeedback 59 70 true 1 4+5 6 false 0 7 8"));
    runSeconds(0.3);
    // The slide takes 0.5 seconds. At 0.3 the old panel is still there, and at 0.7 it is destroyed
    // and the new one has arrived.
    EXPECT_TRUE(attribute);
    runSeconds(0.4);
    EXPECT_FALSE(attribute);
    EXPECT_TRUE(near(ability->anchoredPosition(), {100, 60}));
    runSeconds(1);
    // Unlike the attribute panel, this one is only hidden when its time is over.
    EXPECT_TRUE(ability && !shown(ability));
    EXPECT_THAT(errorOf([&] { pitch.DisplayAttributeFeedback(3, 1, {}); }), HasSubstr("key movement"));
}

TEST_F(Hud, AnAnswerThatIsNoItemShowsNothing) {
    const LogCapture log;
    // Neither nothing, a number, a table nor an object of another kind is an item, and each
    // request has to cope with all of them without an error.
    for (const char* answer : {"nil", "7", "{}", "SoccerPitch.current"}) {
        lua.doString(std::string("answer = ") + answer);
        pitch.AddScreenComment(1, 1, {}, false, {});
        pitch.AddComment(&user, 1, 1, {}, {}, false, 0);
        pitch.DisplayPlayerSkill(user, 1, 1);
        pitch.DisplayAttributeFeedback(0, 1, {});
        pitch.AddAbilityFeedback(0, {}, {}, 1, {}, 1);
        runSteps(2);
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Hud, TheGoalBannerBlinksAndStaysLit) {
    SceneObject& banner = SceneObject::create("Banner", &canvas);
    Image& image = banner.addComponent<Image>();
    offer()->setParent(&banner.transform());
    const Text& caption = SceneObject::create("Caption", &banner.transform()).addComponent<Text>();

    pitch.FlashGoal(image, 0.5f, 1);
    std::string blinks;
    // Samples are taken 0.2 seconds into each half-second, away from the moments of change. The
    // last two are both lit, so the blinking has ended with the banner on.
    runSeconds(0.2);
    for (int i = 0; i < 5; ++i, runSeconds(0.5)) blinks += image.isEnabled() ? '#' : '.';
    EXPECT_EQ(blinks, ".#.##");
    EXPECT_EQ(caption.color(), (Color{0.7f, 0.4f, 1, 1}));
}

}  // namespace
}  // namespace Testing
