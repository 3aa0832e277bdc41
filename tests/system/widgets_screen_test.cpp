/*
 * Plays through the sample program's widgets screen with simulated clicks: opens it from the menu,
 * picks a link, fills the input field, presses five buttons and goes back. The steps share one
 * running program, so each relies on what the one before left in the scene. One log capture spans
 * them all and has to end without errors.
 */
#include <gmock/gmock.h>

#include "engine/graphics/particle_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "support/log_capture.h"
#include "support/sample.h"
#include "support/ui_screen.h"
#include "ui/widgets/emoji_text.h"

namespace Testing {
namespace {

using namespace Tarvik;

template <class T>
std::vector<T*> all() {
    return SceneObject::find("/Widgets")->findComponentsBelow<T>();
}

TEST(SampleWidgets, WorkTogetherAndLeaveNothingBehind) {
    LogCapture log;
    launchSample();
    clickOn("/Menu/Column/Widgets");
    ASSERT_TRUE(runUntil([] { return SceneObject::find("/Widgets") != nullptr; }, 5));
    runSeconds(1);

    EmojiText& line = *all<EmojiText>().back();
    // A link's boxes are in the text's own space, so the click point goes to world space first and
    // then through the canvas to the screen.
    clickAt(
        line.canvas()->worldToScreen(line.transform().transformPoint({line.links().at(0).boxes.at(0).center(), 0})));
    runSeconds(2);
    EXPECT_EQ(SceneObject::find("/Widgets/Status")->requireComponent<Text>().text(), "Novak is picked");
    EXPECT_NEAR(all<ScrollView>().front()->verticalNormalizedPosition(), 0, 1e-3);

    clickOn("/Widgets/Input");
    all<InputField>().front()->setText("no cheat [:ball]");
    for (const char* button : {"Door", "Shake", "Music", "Cheer", "Sparks"}) clickOn(button);
    runSeconds(0.8);
    // Both replacements have run by now: the filtered word became stars, and the [:ball] token
    // became placeholder number 01.
    EXPECT_EQ(all<EmojiText>().back()->text(), "no *** [01]");
    EXPECT_LT(SceneObject::find("door_l/Leaf")->transform().localPosition().x, -1);
    EXPECT_GT(SceneObject::find("EffectRoot")->findComponentsBelow<ParticleSystem>().at(0)->particleCount(), 0);

    clickOn("Back");
    runSeconds(1);
    EXPECT_TRUE(SceneObject::find("/Menu") && SceneObject::find("/Root/Canvas"));
    EXPECT_FALSE(SceneObject::find("/Widgets") || SceneObject::find("Stage"));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
