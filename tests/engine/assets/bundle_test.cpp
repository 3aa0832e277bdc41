/*
 * Covers how bundles are opened, searched, referred to, damaged, loaded in the background and
 * closed, and how audio clips take damaged data. Most tests pack a few entries with writeBundle,
 * open the resulting file and load assets by name and type. Which bundles are open at the moment
 * decides what a reference or a scene name finds, so the order of open, load and close is part of
 * what is tested. Damage is made by patching bytes of a valid file at offsets fixed by the zip,
 * Ogg and Vorbis formats.
 */
#include "engine/assets/bundle.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "engine/assets/built_in.h"
#include "engine/assets/bundle_file.h"
#include "engine/assets/raw_assets.h"
#include "engine/assets/zip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/scene/application.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "support/checksums.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/paths.h"

namespace {

using namespace Engine;
using namespace Testing;
using testing::HasSubstr;

// A small asset type whose two references let a file point at a text and at another Tuning, or at
// itself. Describe ties the JSON keys to the members.
struct Tuning final : Asset {
    float speed = 1;
    AssetRef<TextAsset> note;
    AssetRef<Tuning> next;

    static void Describe(Fields<Tuning>& fields) {
        fields.add("speed", &Tuning::speed).add("note", &Tuning::note).add("next", &Tuning::next);
    }
};

// Replaces what an earlier call wrote under the same name, and returns the full path that
// Bundle::open takes.
std::string writeBundle(const std::string& name, std::vector<ZipEntry> entries) {
    const std::string path = Application::streamingAssetsPath() + "/" + name;
    Files::write(path, BundleFile::pack(name, std::move(entries)));
    return path;
}

TEST(Bundles, ShareAssetsByNameAndTypeUntilClosed) {
    // Both entries are called "intro" apart from case and extension, so the requested type has to
    // pick between them. A type that neither entry has gives an empty reference, not an error.
    const std::string path = writeBundle("a", {{"assets/Intro.txt", "words"}, {"assets/Intro.mp4", "film"}});
    Ref<Bundle> bundle = Bundle::open(path);
    const auto kept = bundle->load<TextAsset>("INTRO");
    EXPECT_EQ(bundle->load<TextAsset>("assets/intro.txt").get(), kept.get());
    EXPECT_EQ(bundle->load<VideoClip>("intro")->bytes(), "film");
    EXPECT_FALSE(bundle->load<AudioClip>("intro"));
    // Closing with false ends the bundle but leaves loaded assets usable; closing with true,
    // further down, takes them along.
    bundle->close(false);
    EXPECT_FALSE(bundle);
    EXPECT_EQ(kept->text(), "words");

    bundle = Bundle::open("file://" + path);
    // Unloading must not leave a dead asset behind in the bundle: the next load has to read the
    // entry again.
    bundle->load<TextAsset>("intro")->unload();
    const auto doomed = bundle->load<TextAsset>("intro");
    EXPECT_EQ(doomed->text(), "words");
    bundle->close(true);
    EXPECT_FALSE(doomed);
}

TEST(Bundles, ResolveReferencesAndNameTheBadOnes) {
    // Has to come before the loads, which look up the "type" of a file by this name.
    Types::add<Tuning, Asset>("Tuning");
    writeBundle("builtin.pelorax", {{"builtin/texts/note.txt", "built in"}});
    const std::string other =
        writeBundle("b", {{"assets/b.asset", R"({"type": "Tuning", "note": "builtin/texts/note.txt"})"}});
    Bundle& bundle = Bundle::open(
        writeBundle("a", {{"assets/a.asset", R"({"type": "Tuning", "speed": 3, "next": "assets/b.asset"})"},
                          {"assets/loop.asset", R"({"type": "Tuning", "next": "assets/loop.asset"})"},
                          {"assets/odd.asset", R"({"type": "Transform"})"},
                          {"assets/named.asset", R"({"type": "Tuning", "next": "b"})"},
                          {"assets/long.asset", R"({"type": "Tuning", "next": ")" + std::string(100, 'b') + R"("})"}}));

    // Bundle b is written but not open yet, so the reference from a to b has no target. The same
    // load succeeds once b is open, which shows that the failure is not remembered.
    EXPECT_THAT(errorOf([&] { bundle.load<Tuning>("a"); }), HasSubstr("assets/a.asset: next: there is no Tuning"));
    EXPECT_THAT(errorOf([&] { bundle.load<Tuning>("loop"); }), HasSubstr("lead back to itself"));
    EXPECT_THAT(errorOf([&] { bundle.load<Tuning>("odd"); }), HasSubstr("no asset type is called Transform"));
    // Although load accepts a short name such as "a", a reference inside a file must spell out the
    // path.
    EXPECT_THAT(
        errorOf([&] { bundle.load<Tuning>("named"); }),
        HasSubstr(R"(assets/named.asset: next: there is no Tuning "b": a file refers to an asset by its path)"));
    // The name has 100 bytes, of which 64 are quoted and 36 counted.
    EXPECT_THAT(
        errorOf([&] { bundle.load<Tuning>("long"); }),
        HasSubstr("there is no Tuning \"" + std::string(kMostQuotedBytes, 'b') + "... (36 more bytes)\": a file"));

    Bundle::open(other);
    const auto tuning = bundle.load<Tuning>("a");
    EXPECT_EQ(tuning->speed, 3);
    EXPECT_EQ(tuning->next->note->text(), "built in");
    // The same object, not merely an equal text: a reference and a direct load share one built-in
    // asset.
    EXPECT_EQ(tuning->next->note.get(), BuiltIn::load<TextAsset>("texts/note").get());
}

TEST(Bundles, ScenesGoBeforeTheBuiltInOnesWhileOpen) {
    writeBundle("builtin.pelorax", {{"builtin/login.scene", R"({"objects": [{"name": "Shipped"}]})"}});
    Bundle& bundle = Bundle::open(writeBundle("a", {{"assets/login.scene", R"({"objects": [{"name": "Updated"}]})"}}));
    // Without an open built-in bundle the second half would have nothing to fall back on.
    ASSERT_TRUE(BuiltIn::bundle());
    Scenes::load("login");
    EXPECT_TRUE(SceneObject::find("Updated"));
    bundle.close(false);
    Scenes::load("login");
    EXPECT_TRUE(SceneObject::find("Shipped"));
}

TEST(Bundles, DamageAnywhereIsAnErrorThatNamesTheFileOrIsHarmless) {
    const std::string path = writeBundle("a", {{"assets/a.txt", "some words to keep"}});
    const std::string whole = Files::read(path);
    // Every proper prefix of the file is tried, from the empty one up to one byte short, and none
    // may open.
    for (std::size_t at = 0; at < whole.size(); ++at) {
        Files::write(path, whole.substr(0, at));
        EXPECT_THAT(errorOf([&] { Bundle::open(path); }), HasSubstr(path)) << "cut at " << at;

        std::string flipped = whole;
        flipped[at] = static_cast<char>(~flipped[at]);
        Files::write(path, flipped);
        // Inverting a byte may go unnoticed only if the text still loads unchanged. The inner
        // check covers that case, and otherwise the error must name the file.
        const std::string error =
            errorOf([&] { EXPECT_EQ(Bundle::open(path).load<TextAsset>("a")->text(), "some words to keep") << at; });
        EXPECT_THAT(error, testing::AnyOf("", HasSubstr(path))) << "flipped at " << at;
    }
}

TEST(Bundles, AnEntryUnpacksToNoMoreThanItClaims) {
    const std::string zip = makeZip({{"a", std::string(10'000, 'x')}});
    const auto claiming = [&](std::uint32_t size) {
        std::string lying = zip;
        const std::size_t stated = zip.find("PK\1\2") + 24;  // in the archive's directory
        // The unpacked size lies 24 bytes into a zip directory record, least significant byte
        // first: 10,000 is 0x2710 and becomes 10 27 00 00.
        for (std::size_t i = 0; i < sizeof size; ++i) lying[stated + i] = static_cast<char>(size >> (8 * i));
        return lying;
    };
    // The true size, patched in the same way, must still work, so the errors below come from the
    // claim and not from the patching.
    EXPECT_EQ(ZipArchive(claiming(10'000), "true").read("a").size(), 10'000u);

    const std::pair<std::uint32_t, const char*> cases[] = {
        {9'999, "lying: a unpacks to more than the 9999 bytes that it claims"},
        {0x7FFF'FFFF, "lying: a claims 2147483647 bytes, and an entry may hold at most 67108864"},
    };
    for (const auto& [size, reason] : cases)
        EXPECT_THAT(errorOf([&] { ZipArchive(claiming(size), "lying").read("a"); }), HasSubstr(reason));
}

TEST(Bundles, LoadBesideTheFrameAndForgetUnusedAssets) {
    Application::host().fast = false;
    const auto opening = Bundle::openAsync(writeBundle("a", {{"assets/a.txt", "a"}, {"assets/b.txt", "b"}}));
    EXPECT_FALSE(opening->isDone());
    ASSERT_TRUE(waitUntil([&] { return opening->isDone(); }));
    const auto loading = opening->bundle()->loadAsync("a", Types::of<TextAsset>());
    ASSERT_TRUE(waitUntil([&] { return loading->isDone(); }));
    // The AssetRef keeps its asset in use, while the plain Ref below only observes one. After
    // reclaiming, the first must still be the very object that a load returns and the second must
    // be empty.
    const AssetRef<Asset> used = loading->asset();
    const Ref<TextAsset> unused = opening->bundle()->load<TextAsset>("b").get();

    Bundle::reclaimMemory();
    runFrames(2);
    EXPECT_EQ(opening->bundle()->load<TextAsset>("a").get(), used.get());
    EXPECT_FALSE(unused);
}

TEST(AudioClips, KnowTheirShapeAndRefuseDamage) {
    const std::string ogg = Files::read(sourcePath("tests/engine/assets/beep.ogg"));
    Bundle& bundle = Bundle::open(writeBundle(
        "a",
        {{"assets/beep.ogg", ogg}, {"assets/cut.ogg", ogg.substr(0, ogg.size() - 9)}, {"assets/odd.ogg", "text"}}));

    const auto clip = bundle.load<AudioClip>("beep");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->sampleRate(), 8000);
    EXPECT_NEAR(clip->length(), 0.5f, 0.001f);
    const auto samples = clip->decodeSamples();
    // One sample per channel and frame: half a second at 8000 Hz is about 4000 frames, or 8000
    // samples. Half volume is half of the 16-bit range, 32768 / 2 = 16384.
    EXPECT_EQ(samples.size(), clip->frameCount() * 2);
    EXPECT_NEAR(std::ranges::max(samples), 16384, 4000);  // a sine at half volume

    EXPECT_THAT(errorOf([&] { bundle.load<AudioClip>("cut"); }), HasSubstr("assets/cut.ogg"));
    EXPECT_THAT(errorOf([&] { bundle.load<AudioClip>("odd"); }), HasSubstr("assets/odd.ogg"));

    // After the 7 bytes that open the comment header come a 4-byte length, the encoder's name and
    // a 4-byte count of comments. Reading one byte of the length is enough while the name is
    // short. Each field in turn is set to 0x7FFFFFFF, far beyond the data that follows.
    const std::size_t encoderLength = ogg.find("\3vorbis") + 7;
    const std::size_t commentCount = encoderLength + 4 + static_cast<std::size_t>(ogg[encoderLength]);
    for (const std::size_t length : {encoderLength, commentCount}) {
        const std::string lying = std::string(ogg).replace(length, 4, "\xFF\xFF\xFF\x7F");
        EXPECT_THAT(errorOf([&] { makeAsset<AudioClip>(lying); }), HasSubstr("damaged Vorbis comments")) << length;
    }

    // The decoder has taken memory for a codebook by the time it finds it damaged, and must give it back.
    std::string damagedSetup = ogg;
    damagedSetup[ogg.find("\5vorbis") + 193] ^= '\x80';
    EXPECT_THAT(errorOf([&] { makeAsset<AudioClip>(damagedSetup); }), HasSubstr("damaged Vorbis header"));

    // Longer blocks need more memory than the decoder is first given.
    std::string longBlocks = ogg;
    // This byte holds both block sizes as powers of two, 4 bits each: 0xD is 13, so both blocks
    // become 2^13 = 8192 samples, the largest that Vorbis allows.
    longBlocks[ogg.find("\1vorbis") + 28] = '\xDD';
    EXPECT_EQ(makeAsset<AudioClip>(longBlocks)->channels(), 2);

    // The last page states the length, which a few bytes of silence could fill.
    std::string endless = ogg;
    const std::size_t lastPage = ogg.rfind("OggS");
    // The position of a page starts 6 bytes into it, least significant byte first, so these bytes
    // state 0x40000000 frames, about 37 hours at 8000 Hz. The explicit length of 4 keeps the
    // leading zero bytes. An Ogg page carries a checksum of itself, hence the call to mendOgg
    // after the edit.
    endless.replace(lastPage + 6, 4, std::string("\0\0\0\x40", 4));
    mendOgg(endless);
    EXPECT_THAT(errorOf([&] { makeAsset<AudioClip>(endless)->decodeSamples(); }), HasSubstr("too long to decode"));
}

}  // namespace
