/*
 * Checks how objects are built from JSON text, copied, instantiated from templates and carried
 * over a scene change. Text goes through `load` to `Scenes::load`, which replaces the current
 * scene; the tests then find objects by path and inspect the `Marker` filled from its described
 * fields. The fixture registers `Marker` before a test body runs, since text can name only
 * registered types. World and scene finder are global, so a changed finder must be put back.
 */
#include <gmock/gmock.h>

#include "engine/assets/bundle.h"
#include "engine/core/scope_exit.h"
#include "engine/scene/fields.h"
#include "engine/scene/layers.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Mood { Calm, Wild };
EnumNames<Mood> enumNames(Mood) {
    return {{"Calm", Mood::Calm}, {"Wild", Mood::Wild}};
}

struct Link {
    Ref<Transform> to;
    // Holds at most 2147483647, so the 3000000000 tried below is refused rather than wrapped.
    std::int32_t weight = 1;

    static void Describe(Fields<Link>& fields) { fields.add("to", &Link::to).add("weight", &Link::weight); }
};

struct Marker : Component {
    Mood mood = Mood::Calm;
    Color color;
    std::vector<Link> links;
    std::string greeting;
    bool sawItsLinks = false;

    // True only if the link is resolved and its target active by now. In the first test `links[0]`
    // leads to `/C`, which stands after `A` in the text, so the callback has to wait until the
    // whole scene is built.
    void OnCreate() override { sawItsLinks = !links.empty() && links[0].to->sceneObject().isActive(); }
    void greet(const std::string& text) { greeting = text; }

    static void Describe(Fields<Marker>& fields) {
        fields.add("mood", &Marker::mood).add("color", &Marker::color).add("links", &Marker::links);
        fields.message("Greet", &Marker::greet);
    }
};

struct Content : testing::Test {
    Content() { Types::add<Marker, Component>("Marker"); }

    static void load(std::string_view objects) {
        // Doubled braces are `fmt`'s escape for single ones. `objects` is a bare comma-separated
        // list, and `test.scene` is the name that parse errors begin with.
        Scenes::load("test", DataNode::parse(fmt::format(R"({{"objects": [{}]}})", objects), "test.scene"));
    }
};

TEST_F(Content, ASceneIsWholeBeforeItsFirstCallbackAndClonesKeepTheirShape) {
    load(R"({"name": "A", "layer": "Pitch", "position": [1, 0, 0], "children": [{"name": "B"}],
             "components": {"Marker": {"mood": "Wild", "color": "#f00", "links": [{"to": "/C"}, {"to": "B", "weight": 3}]}}},
            {"name": "C"})");
    SceneObject& original = *SceneObject::find("A");
    EXPECT_TRUE(original.requireComponent<Marker>().sawItsLinks);

    // The copy becomes a child of its original and keeps its local position: 1 from the parent
    // plus its own 1 gives the world x of 2.
    SceneObject& copy = original.clone(&original.transform());
    const Marker& marker = copy.requireComponent<Marker>();
    EXPECT_EQ(copy.transform().childCount(), 1);
    EXPECT_EQ(copy.transform().position(), Vector3(2, 0, 0));
    // `B` names no layer in the text and has its parent's.
    EXPECT_EQ(Layers::nameOf(copy.transform().child(0).sceneObject().layer()), "Pitch");
    EXPECT_EQ(marker.mood, Mood::Wild);
    EXPECT_EQ(marker.color, (Color{1, 0, 0, 1}));
    // A link out of the copied subtree keeps its target, while one into it is turned to the copy's
    // own child.
    EXPECT_EQ(marker.links[0].to, &SceneObject::find("C")->transform());
    EXPECT_EQ(marker.links[1].to, &copy.transform().child(0));
    EXPECT_EQ(marker.links[1].weight, 3);

    EXPECT_TRUE(copy.sendMessage("Greet", "hello"));
    EXPECT_FALSE(copy.sendMessage("Unknown", ""));
    EXPECT_EQ(marker.greeting, "hello");
}

TEST_F(Content, ErrorsNameThePlaceAndLeaveTheOldScene) {
    load(R"({"name": "Old"})");
    const struct {
        std::string components;
        const char* error;
    } cases[] = {
        {R"({"Nothing": {}})", R"(test.scene: A/B.Nothing: unknown type "Nothing")"},
        {R"({"Asset": {}})", "A/B.Asset: Asset is not a component"},
        {R"({"Marker": {"size": 1}})", "A/B.Marker.size: Marker has no such field"},
        {R"({"Marker": {"mood": "Sad"}})", R"(mood: "Sad" is not one of Calm, Wild)"},
        {R"({"Marker": {"links": [{"to": "../X"}]}})", R"(links[0].to: there is no object "../X")"},
        {R"({"Marker": {"links": [{"weight": 3000000000}]}})", "weight: 3000000000 is not in"},
        {R"({"Marker": {}, "Marker": {}})",
         R"(test.scene: objects[0].children[0].components: the key "Marker" stands)"},
        {"{\"Marker\":\n}", "test.scene:2:1: syntax error while parsing value - unexpected '}'"},
        {std::string(100000, '['), "nested deeper"},
    };
    // The components land on `B` below `A`, hence paths with `A/B`; the doubled key is reported by
    // its place in the JSON instead. No case may disturb `Old`, the sole root at the end.
    for (const auto& each : cases) {
        const std::string objects =
            R"({"name": "A", "children": [{"name": "B", "components": )" + each.components + "}]}";
        EXPECT_THAT(errorOf([&] { load(objects); }), HasSubstr(each.error));
    }
    EXPECT_THAT(World::roots(), ElementsAre(SceneObject::find("Old")));
}

TEST_F(Content, TemplatesStandOutsideTheWorld) {
    const auto source = makeAsset<ObjectTemplate>(
        DataNode::parse(R"({"name": "T", "components": {"Marker": {"links": [{"to": "."}]}}})", "t.prefab"));
    EXPECT_EQ(SceneObject::find("T"), nullptr);
    // The template's link is filled, so false here shows that `OnCreate` did not run on an active
    // object.
    EXPECT_FALSE(source->root().requireComponent<Marker>().sawItsLinks);

    const SceneObject& instance = source->instantiate();
    // The instance must not lean on the template: after the unload `source` compares equal to
    // null, yet the instance's link still leads to its own transform.
    source->unload();
    runFrames();
    EXPECT_EQ(source, nullptr);
    EXPECT_EQ(instance.requireComponent<Marker>().links[0].to, &instance.transform());
}

TEST_F(Content, ASceneChangeSparesOnlyWhatIsKept) {
    Scenes::setFinder([](std::string_view name) -> std::optional<DataNode> {
        if (name != "next") return std::nullopt;
        return DataNode::parse(R"({"objects": [{"name": "New"}]})", "next.scene");
    });
    const ScopeExit restore([] { Scenes::setFinder(Bundle::findAnyScene); });
    load(R"({"name": "Kept", "children": [{"name": "Child"}]}, {"name": "Gone"})");
    SceneObject::find("Kept")->keepAcrossScenes();
    std::string change;
    const Subscription listener =
        Scenes::changed().subscribe([&](const auto& from, const auto& to) { change = from.name + ">" + to.name; });

    EXPECT_EQ(Scenes::loadAsync("unknown"), nullptr);
    // Only makes the request; the scene changes while frames run. An unknown name, for which the
    // finder returns `nullopt`, gives null at once.
    const auto loading = Scenes::loadAsync("next");
    EXPECT_FALSE(loading->isDone());
    runFrames();
    EXPECT_TRUE(loading->isDone());
    EXPECT_EQ(change, "test>next");
    EXPECT_TRUE(SceneObject::find("Kept/Child") && SceneObject::find("New"));
    EXPECT_FALSE(SceneObject::find("Gone"));
}

}  // namespace
}  // namespace Engine
