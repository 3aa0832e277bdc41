/*
 * Loads the sample login scene and checks UpdateView against the objects in it. CreateView looks
 * up its parts in the loaded scene and sets UpdateView::Instance, through which the updates then
 * go. The scene must therefore be loaded first, and loading it again ends the instance.
 */
#include "resources/update/update_view.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "support/log_capture.h"
#include "support/paths.h"

namespace Tarvik {
namespace {

using namespace Testing;
using testing::ElementsAre;

void loadLoginScene() {
    const std::string file = sourcePath("sample/builtin/scenes/login.scene");
    Scenes::load("login", DataNode::parse(Files::read(file), file));
}

TEST(UpdateView, ShowsProgressAndVersionsUntilItsSceneGoes) {
    loadLoginScene();
    ASSERT_TRUE(UpdateView::CreateView());
    EXPECT_FALSE(SceneObject::find("FillArea") || SceneObject::find("shuru") || SceneObject::find("JinRuYouXi"));

    // FillArea could not be found right after creation; once progress is reported, the lookup
    // below must find it.
    UpdateView::Instance->UpdateProgress(0.25f);
    UpdateView::Instance->UpdateResVersionCode("1.2");
    EXPECT_EQ(SceneObject::find("FillArea")->requireComponent<Slider>().value(), 0.25f);
    EXPECT_EQ(SceneObject::find("resVer/Text")->requireComponent<Text>().text(), "ResVer: 1.2");

    // An update for a label that has gone must be ignored, not throw.
    SceneObject::find("miaoshu")->destroyNow();
    EXPECT_NO_THROW(UpdateView::Instance->UpdateDescribe("unseen"));
    loadLoginScene();
    EXPECT_FALSE(UpdateView::Instance);
}

TEST(UpdateView, MatchesTheHeightOfAScreenTallerThanSixteenToNine) {
    // 1080 x 1920 is exactly 16:9 and keeps match 0; 1080 x 2160 is 2:1 and gives 1.
    for (const auto& [height, match] : {std::pair{1920, 0.0f}, {2160, 1.0f}}) {
        Screen::setSize(1080, height);
        loadLoginScene();
        UpdateView::CreateView();
        EXPECT_EQ(SceneObject::find("Canvas")->requireComponent<CanvasScaler>().matchWidthOrHeight, match);
    }
}

TEST(UpdateView, NamesEveryMissingPart) {
    const LogCapture log;
    EXPECT_FALSE(UpdateView::CreateView());

    loadLoginScene();
    SceneObject::find("shuru")->destroyNow();
    // Only the component goes, not its object, so the report adds the type after the path.
    SceneObject::find("resVer/Text")->requireComponent<Text>().destroyNow();
    EXPECT_FALSE(UpdateView::CreateView());
    EXPECT_FALSE(UpdateView::Instance);
    EXPECT_THAT(log.errors, ElementsAre("UpdateView mRoot == null", "shuru\nxinxi/resVer/Text,Text\nis null"));
}

}  // namespace
}  // namespace Tarvik
