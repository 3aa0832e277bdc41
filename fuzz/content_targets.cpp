// What the hot update installs: bundles, the assets in them, and scenes.
#include <fmt/format.h>

#include "engine/assets/asset_formats.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundle_file.h"
#include "engine/assets/package_layout.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/scope_exit.h"
#include "engine/core/text.h"
#include "engine/graphics/font.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "seeds.h"
#include "support/checksums.h"
#include "support/paths.h"
#include "support/pictures.h"
#include "support/small_font.h"
#include "support/temp_folder.h"
#include "support/ui_screen.h"
#include "target.h"

namespace Fuzz {
namespace {

using namespace Testing;

constexpr std::string_view kBundleExtension = ".pelorax";
constexpr int kFramesOfAScene = 4;

/// Every component also gets a seed of its own, on a canvas in front of a camera.
constexpr std::string_view kStage = R"({"objects": [
  {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": {"Camera": {}}},
  {"name": "Canvas", "components": {"Canvas": {}, "GraphicRaycaster": {}}, "children": [
    {"name": "Item", "components": {"TYPE": {}}, "children": [{"name": "Child", "components": {"Image": {}}}]}]}]})";

/// So that references to the sample's assets resolve.
void openSampleBundles() {
    for (const auto& [path, bytes] : filesIn(buildPath("package"), kBundleExtension))
        Bundle::open(buildPath("package/" + path));
}

/// The caller closes it.
Bundle& openBundle(std::string_view bytes) {
    static const TempFolder folder;
    return Bundle::open(folder.write("fuzzed", bytes));
}

Inputs bundleSeeds() {
    Inputs seeds = {BundleFile::pack("small", {{"assets/a.txt", "text"}, {"assets/b.prefab", R"({"name": "B"})"}})};
    for (const auto& [path, bytes] : filesIn(buildPath("package"), kBundleExtension)) seeds.push_back(bytes);
    return seeds;
}

/// What a screen does with an asset beyond reading it: glyphs are drawn only when shown, sounds decoded when played.
void use(const AssetRef<Asset>& asset) {
    if (const auto font = dynamic_cast<Font*>(asset.get())) {
        for (const FontStyle style : {FontStyle::Normal, FontStyle::BoldAndItalic})
            font->prepare(U"Ab 球⚽\t", 24, style);
        font->lineMetrics(Font::kMaxSize);
    }
    if (const auto clip = dynamic_cast<AudioClip*>(asset.get())) clip->decodeSamples();
}

void readBundle(std::string_view bytes) {
    Bundle& bundle = openBundle(bytes);
    const ScopeExit closing([&] { bundle.close(true); });
    for (const std::string& path : bundle.assetPaths()) {
        tolerate([&] { use(bundle.load<Asset>(path)); });
        tolerate([&] { bundle.findScene(path); });
    }
    runFrames();
}

/// The file's name is the first line. Behind a checksum, the bundle target hardly ever changes a file. Fonts and
/// JPEG pictures are made here, since the sample has none.
Inputs assetSeeds() {
    openSampleBundles();
    Inputs seeds;
    for (const char* folder : {"sample/assets", "sample/builtin"})
        for (const auto& [path, bytes] : filesIn(sourcePath(folder)))
            if (AssetFormats::find(path, Types::of<Asset>())) seeds.push_back(fmt::format("{}\n{}", path, bytes));

    seeds.push_back(fmt::format("a.ttf\n{}", smallFont()));
    Bitmap picture(24, 16, {250, 200, 0, 255});
    picture.paste(Bitmap(8, 8, {0, 40, 200, 255}), 4, 4);
    seeds.push_back(fmt::format("a.jpg\n{}", jpegOf(picture)));

    const std::pair<const char*, const char*> inTests[] = {
        {"\"curves\"", "anim"}, {"\"states\"", "controller"}, {"\"tracks\"", "timeline"}, {"\"triangles\"", "mesh"}};
    for (const auto& [key, extension] : inTests)
        for (const std::string& text : testLiteralsWith(key)) seeds.push_back(fmt::format("a.{}\n{}", extension, text));
    return seeds;
}

void readAsset(std::string_view input) {
    const std::size_t nameEnd = input.find('\n');
    if (nameEnd == input.npos) return;
    const std::string path = "assets/fuzzed" + PackageLayout::extensionOf(input.substr(0, nameEnd));
    std::string file(input.substr(nameEnd + 1));
    if (path.ends_with(".ogg")) mendOgg(file);  // the length is read from the last page only when it is whole
    if (AssetFormats::find(path, Types::of<Asset>())) readBundle(BundleFile::pack("fuzzed", {{path, file}}));
}

Inputs sceneSeeds() {
    openSampleBundles();
    Inputs seeds = testLiteralsWith("\"objects\"");
    for (const std::string& object : testLiteralsWith("\"components\""))
        if (!containsText(object, "\"objects\"")) seeds.push_back(fmt::format(R"({{"objects": [{}]}})", object));
    for (const auto& [path, text] : filesIn(sourcePath("sample"), ".scene")) seeds.push_back(text);
    for (const auto& [path, text] : filesIn(sourcePath("sample"), ".prefab"))
        seeds.push_back(fmt::format("{{\"objects\": [\n{}]}}", text));
    for (const TypeInfo* type : documentedTypes(Types::of<Component>()))
        seeds.push_back(replaced(kStage, "TYPE", type->name));
    return seeds;
}

void playScene(std::string_view text) {
    if (containsText(text, "ProjectManager")) return;  // it would launch the game, which a process does once

    Bundle& bundle = openBundle(BundleFile::pack("fuzzed", {{"assets/fuzzed.scene", std::string(text)}}));
    const ScopeExit clearing([&] {
        while (!World::roots().empty()) World::roots().front()->destroyNow();
        // Memory is let go at the end of a frame, which a scene that failed to load has not had.
        runFrames();
        bundle.close(true);
    });
    Scenes::load("fuzzed");
    runFrames(kFramesOfAScene);
    dragBetween({270, 480}, {290, 520});
}

}  // namespace

std::vector<Target> contentTargets() {
    return {{"bundle", bundleSeeds, readBundle}, {"asset", assetSeeds, readAsset}, {"scene", sceneSeeds, playScene}};
}

}  // namespace Fuzz
