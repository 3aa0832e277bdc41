/*
 * Runs a ResourceManager on packages built by the tests and checks how it resolves names, opens
 * and counts bundles, and answers requests from C++ and Lua. Tests add their content first and
 * then call start(), which packs it before the manager reads the manifest. Requests are answered
 * while frames run, so a test lets frames pass before it looks at the answers, the counts or the
 * log. Scripts reach the same manager through the global res.
 */
#include "resources/bundles/resource_manager.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "engine/assets/bundle_file.h"
#include "engine/core/files.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "framework/config/app_const.h"
#include "framework/util/paths.h"
#include "resources/bundles/bindings.h"
#include "resources/pools/bindings.h"
#include "resources/pools/object_pool_manager.h"
#include "support/content_folder.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/lua_fixture.h"
#include "support/restored.h"
#include "support/scripted_server.h"

namespace {

using namespace Tarvik;
using namespace Testing;
using namespace testing;

class Resources : public Test {
protected:
    Resources() {
        manager.sceneObject().keepAcrossScenes();
        bindResources(lua);
        lua.globals().set("res", &manager);
        content.write("assets/ui/Base.prefab", R"({"name": "Base"})");
        // Both prefabs take Base as their template, so ui/a and ui/b each depend on ui/base. The
        // counting tests rest on this.
        for (const char* name : {"A", "B"})
            content.write(fmt::format("assets/ui/{}.prefab", name),
                          fmt::format(R"({{"name": "{}", "template": "assets/ui/Base.prefab"}})", name));
        // Both texts go into the one bundle t/texts.pelorax, so requests for either wait for the
        // same file.
        for (const char* name : {"one", "two"}) content.write(fmt::format("assets/t/texts.bundle/{}.txt", name), name);
    }

    // Runs the manager's routine to its end. It may be called again, which also makes the manager
    // forget the bundles that failed. A failed ASSERT leaves only this function, not the test that
    // called it.
    void initialize() {
        const RoutineHandle reading = manager.startRoutine(manager.Initialize());
        ASSERT_TRUE(runUntil([&] { return !reading.isRunning(); }));
    }

    void start() {
        content.pack();
        initialize();
    }

    // Only places the request. An asset missing from an open bundle is noted as "null", but a
    // bundle that cannot be opened brings no answer at all.
    void ask(const char* bundle, const char* asset) {
        manager.LoadAsset<Asset>(bundle, asset,
                                 [this](const AssetRef<Asset>& got) { answers.push_back(got ? got->name() : "null"); });
    }

    void load(const char* name) {
        ask(name, name);
        runFrames(10);
    }

    /// -1 for a bundle that is not open with its dependencies.
    int countOf(const std::string& name) {
        // The name is given with its folder but without the extension, such as ui/base.
        const auto info = manager.GetLoadedAssetBundle(name + ".pelorax");
        return info ? info->m_ReferencedCount : -1;
    }

    ContentFolder content;
    LogCapture log;
    // The scene object owns the component and this is only a reference, so nothing may go through
    // it once a script has destroyed the manager.
    ResourceManager& manager = SceneObject::create("Managers").addComponent<ResourceManager>();
    Script lua;
    std::vector<std::string> answers;
};

TEST_F(Resources, ResolveNamesThroughTheManifest) {
    content.write("lua/Main.lua", "");
    start();
    EXPECT_THAT(manager.m_LuaBundleNames, ElementsAre("lua.pelorax"));
    // A bare name is looked up whatever its case, gains its folder, and keeps a single extension.
    EXPECT_EQ(manager.GetRealAssetPath("Base.PELORAX"), "ui/base.pelorax");
    // A name with a folder is only put in lower case and extended, without an error, even though
    // no bundle has it.
    EXPECT_EQ(manager.GetRealAssetPath("No/Such"), "no/such.pelorax");
    // The dependencies are added behind what the script's table already holds.
    EXPECT_EQ(lua.eval("unpack(res:GetAssetDependencies('ui/a.pelorax', {'first'}))"), "first, ui/base.pelorax");
    EXPECT_THAT(lua.errorOf("res:LoadPrefab('Nope', 'x', print)"), HasSubstr("Nope"));
    EXPECT_THAT(log.errors, ElementsAre("GetRealAssetPath Error:>>nope.pelorax, 5"));
}

TEST_F(Resources, ServeInOrderAndCountEachRequest) {
    start();
    for (const char* asset : {"two", "missing", "one"}) ask("texts", asset);
    // Comes while the three requests are still waiting and no frame has run. It must not cost them
    // their answers.
    manager.UnloadAssetBundleForcely("texts", true);
    runFrames(10);
    EXPECT_THAT(answers, ElementsAre("two", "null", "one"));
    // Each request counts once, even the one whose asset is missing, and each unload takes one
    // back. The third closes the bundle.
    for (const int count : {3, 2, 1}) {
        EXPECT_EQ(countOf("t/texts"), count);
        manager.UnloadAssetBundle("texts", false);
    }
    EXPECT_EQ(countOf("t/texts"), -1);
}

TEST_F(Resources, CountOnlyTheDependentsThatFindABundleOpen) {
    start();
    load("A");
    // Loading A opened ui/base itself, which leaves its count at 0. B then finds it open and
    // raises it to 1.
    EXPECT_EQ(countOf("ui/base"), 0);
    load("B");
    EXPECT_EQ(countOf("ui/base"), 1);
    // This also closes ui/base, so B no longer counts as open with its dependencies.
    manager.UnloadAssetBundle("A", false);
    EXPECT_EQ(countOf("ui/b"), -1);

    load("B");
    // B's own bundle had stayed open with its count of 1, and the second load adds to that.
    EXPECT_EQ(countOf("ui/b"), 2);
    EXPECT_THAT(answers, ElementsAre("A", "B", "B"));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Resources, PreferTheDataFolderAndRetryAFailedBundleOnlyAfterClearing) {
    start();
    std::filesystem::create_directories(Util::DataPath() + "ui");
    // The copy in the data folder is preferred to the packaged one, so the damaged file makes the
    // load of A fail.
    Files::write(Util::DataPath() + "ui/base.pelorax", "damaged");
    load("A");
    std::filesystem::remove(Util::DataPath() + "ui/base.pelorax");
    // The packaged ui/base would serve now, but it is not tried again: its failure is logged once,
    // that of A twice.
    load("A");
    EXPECT_THAT(log.errors, ElementsAre("load assetbundle fail--->>>ui/base.pelorax", "OnLoadAsset--->>>ui/a.pelorax",
                                        "OnLoadAsset--->>>ui/a.pelorax"));
    initialize();
    load("A");
    // A single answer for three loads, since the two failed ones never called back.
    EXPECT_THAT(answers, ElementsAre("A"));
}

TEST_F(Resources, OpenTenFilesAtATime) {
    for (int i = 0; i < 25; ++i) content.write(fmt::format("assets/n/{}.txt", i), "");
    start();
    // No bundle holds an asset x, but a null answer counts as well.
    for (int i = 0; i < 25; ++i) ask(std::to_string(i).c_str(), "x");
    int most = 0;
    EXPECT_TRUE(runUntil([&] {
        most = std::max(most, manager.openingCount());
        return answers.size() == 25;
    }));
    // Equality shows that the limit is reached as well as kept.
    EXPECT_EQ(most, 10);
}

TEST_F(Resources, NeverHangOnAMissingOrCircularManifest) {
    // Nothing is packed yet, so there is no manifest to read, and the routine must still end.
    initialize();
    EXPECT_THAT(log.errors, Contains("load assetbundle fail--->>>StreamingAssets"));

    content.pack();
    // Replaces only the manifest; the packed bundles stay. ui/a and ui/base now need each other,
    // and ui/b needs a name without a folder that no entry has in full.
    Files::write(packageFolder() + "/StreamingAssets",
                 BundleFile::pack("manifest", {{"AssetBundleManifest.manifest", R"({"bundles": [
        {"name": "ui/a.pelorax", "dependencies": ["ui/base.pelorax"]},
        {"name": "ui/base.pelorax", "dependencies": ["ui/a.pelorax"]},
        {"name": "ui/b.pelorax", "dependencies": ["b.pelorax"]}]})"}}));
    initialize();
    load("A");
    EXPECT_THAT(answers, ElementsAre("A"));
    EXPECT_EQ(lua.eval("#res:GetAssetDependencies('ui/a.pelorax', {})"), "1");
    // B was never loaded here. Its odd dependency must not keep the unload from returning.
    manager.UnloadAssetBundle("B", false);
    manager.UnloadAssetBundle("A", false);
    EXPECT_EQ(countOf("ui/base"), -1);
}

TEST_F(Resources, DropWaitingRequestsWhenACallbackFailsOrDestroysTheManager) {
    start();
    lua.doString("res:LoadPrefab('texts', 'x', function() error('broken') end)");
    // Waits behind the failing request for the same bundle and is dropped with it.
    ask("texts", "one");
    runFrames(10);
    // The bundle is open, but neither the failed request nor the dropped one was counted.
    EXPECT_EQ(countOf("t/texts"), 0);

    // The manager is destroyed from inside its own answer, with one request waiting for the same
    // bundle and one for another. From here on the test reads only the fixture's own answers and
    // log.
    lua.doString("res:LoadPrefab('texts', 'x', function() res:destroyNow() end)");
    ask("texts", "one");
    ask("A", "A");
    runFrames(10);
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("broken")));
}

TEST_F(Resources, LoadScenesAndPoolTemplatesForScripts) {
    content.write("assets/scene/Town.scene", R"({"objects": [{"name": "Root", "template": "assets/ui/A.prefab"}]})");
    start();
    bindPools(lua);
    lua.globals().set("pools", &manager.sceneObject().addComponent<ObjectPoolManager>());
    // The callback gets the script's table back with the root of the scene, hence "mine" and
    // "Root" joined below. Lua's error serves as the callback where no answer may come.
    lua.doString(R"(
        res:LoadLevelAdd('Town', {'mine'}, function(own, root) seen = own[1] .. root.name end)
        res:LoadLevelAdd('Nowhere', {}, error)
        res:LoadPrefabAsync('B', '', function(prefab) pools:CreatePool('b', 1, 1, prefab) end))");
    runFrames(20);
    EXPECT_EQ(lua.eval("seen, pools:Get('b').isActive"), "mineRoot, true");
    EXPECT_THAT(log.errors, ElementsAre("load assetbundle fail--->>>scene/nowhere.pelorax",
                                        "OnLoadLevel--->>>scene/nowhere.pelorax"));
}

TEST_F(Resources, ASceneThatNeverComesEndsOnlyARunWithoutAWindow) {
    start();
    for (const bool headless : {false, true}) {
        Application::host().headless = headless;
        lua.doString("res:LoadLevelAdd('Nowhere', {}, error)");
        runFrames(10);
        // The same failure ends the run without a window and leaves the other one going.
        EXPECT_EQ(Application::isQuitting(), headless);
    }
}

TEST_F(Resources, LoadPicturesFromBundlesAndTheWeb) {
    // Width and height differ, so a mix-up of the two would show.
    const std::string picture = Bitmap(4, 2).encodePng();
    content.write("assets/ui/icons.bundle/gold.png", picture);
    start();
    ScriptedServer server;
    server.reply("/picture", picture);
    server.reply("/news.json", "{}");
    lua.globals().set("site", server.url("/"));
    // Four of the requests must not reach their callback, which is error and would add a line to
    // the log. Only the lost picture may be logged.
    lua.doString(R"(
        res:LoadSpriteAsync('icons/gold', '', error)
        res:LoadTexture2DAsync({'icons/lost.png', 'icons/gold.png'}, '', function(all) textures = all end)
        res:URLDownloadSprite(site .. 'news.json', error)
        res:GetUrlJsonData(site, 'missing', error)
        res:URLDownloadSprite(site .. 'picture', function(got) sprite = got end)
        res:GetUrlJsonData(site, 'news.json', function(got) text = got end))");
    // The expression yields text itself once textures and sprite are set, so it equals {} only
    // when all three answers are in.
    ASSERT_TRUE(waitUntil([&] { return lua.eval("textures ~= nil and sprite ~= nil and text") == "{}"; }));
    // The lost picture leaves no gap: the list has one element, and gold.png comes first.
    EXPECT_EQ(lua.eval("#textures, textures[1].width, sprite.texture.height"), "1, 4, 2");
    EXPECT_THAT(log.errors, ElementsAre("LoadTexture2DAsync Sprite 加载错误： icons/lost.png"));
}

TEST_F(Resources, AnswerOnlyShaderLoadsInDebugMode) {
    start();
    const Restored debugMode(AppConst::DebugMode, true);
    // A is in the package, yet its load is neither answered nor logged. The shader comes to the
    // callback in a list and is the same object that the direct call returns.
    lua.doString("res:LoadPrefabAsync('A', '', error); res:LoadShader('Unlit', function(got) shaders = got end)");
    runFrames(10);
    EXPECT_EQ(lua.eval("#shaders, shaders[1] == res:LoadShader('Unlit')"), "1, true");
    EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
