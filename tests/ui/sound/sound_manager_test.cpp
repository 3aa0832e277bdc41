/*
 * Plays short clips through a running small game and checks loudness, stereo side and pitch in
 * what the loopback device mixes. Lua or C++ starts a sound, frames advance the game and the mixer
 * together, and the last frame is measured. The Lua function `count` serves as the finished
 * callback, so `calls` tells how many sounds reported their end. Requests for clips that are not
 * cached are answered later, so tests wait before they listen.
 */
#include "ui/sound/sound_manager.h"

#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/lua/state.h"
#include "engine/scene/scene_object.h"
#include "framework/scripting/lua_manager.h"
#include "framework/util/lua_helper.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/paths.h"
#include "support/small_game.h"
#include "ui/sound/button_sound_play.h"

namespace Tarvik {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::int32_t kSampleRate = 48000;

/// What the loopback device mixed.
struct Heard {
    float left = 0;
    float right = 0;
    float pitch = 0;  // hertz

    // The sides hold the root of summed squares, not of a mean. Levels can be compared because the
    // measured windows have the same length.
    float level() const { return std::hypot(left, right); }
};

/// "tone" is 20 seconds of 440 Hz, and "beep" one second of it.
struct Sound : testing::Test {
    void SetUp() override {
        AudioOutput::openLoopback(kSampleRate);
        for (const std::string clip : {"tone.ogg", "beep.ogg"})
            game.write("assets/sound/" + clip, Files::read(sourcePath("tests/ui/sound/" + clip)));
        // Starts like an Ogg file but has no valid stream behind the signature, so decoding has to
        // fail.
        game.write("assets/sound/damaged.ogg", "OggS and then nothing");
        game.script(
            "function OnReady() sound = LuaHelper.GetSoundManager() calls = 0 end function count() calls = calls + 1 "
            "end");
        game.startHere();
        ASSERT_TRUE(runUntil([] { return LuaHelper::GetLuaManager() && !lua().find("sound").isNil(); }));
    }

    static LuaState& lua() { return *LuaHelper::GetLuaManager()->GetLuaState(); }
    static void run(std::string_view script) { lua().doString(script); }
    static double calls() { return lua().find("calls").number(); }
    static SoundManager& sound() { return *LuaHelper::GetSoundManager(); }

    /// Lets the time pass, and measures its last frame.
    static Heard after(double seconds) {
        std::vector<float> samples;
        // The small tolerance keeps rounding in the repeated subtraction from adding a frame. The
        // mixer is drained in each frame to keep step with the game, and the last window alone is
        // kept.
        for (double left = seconds; left > 1e-6; left -= kFrame) {
            runFrames();
            samples = AudioOutput::mix(kSampleRate / 30);
        }
        Heard heard;
        std::vector<std::size_t> rises;
        // Samples alternate left and right. Starting at 2 gives each left sample a predecessor,
        // and a step from negative to non-negative marks the start of a wave.
        for (std::size_t i = 2; i < samples.size(); i += 2) {
            heard.left += square(samples[i]);
            heard.right += square(samples[i + 1]);
            if (samples[i - 2] < 0 && samples[i] >= 0) rises.push_back(i / 2);
        }
        // The first and last rise enclose one wave fewer than there are rises. At 440 Hz, 15 rises
        // span about 1527 samples, and 48000 * 14 / 1527 is about 440. With fewer than two rises
        // the pitch stays 0.
        if (rises.size() > 1)
            heard.pitch = float(kSampleRate * (rises.size() - 1)) / float(rises.back() - rises.front());
        return {std::sqrt(heard.left), std::sqrt(heard.right), heard.pitch};
    }

    SmallGame game;
};

TEST_F(Sound, MusicFadesInDucksUnderAnEffectAndComesBack) {
    run("sound:PlayMusicEffect('tone', count, 0.8)");
    ASSERT_TRUE(runUntil([] { return sound().IsPlayingMusic(); }));
    const float halfWay = after(1.5).level();
    const float full = after(2).level();
    EXPECT_NEAR(halfWay / full, 0.5, 0.04);

    // The effect has volume 0, so it adds nothing to the level and the measurement shows the
    // ducked music alone: 0.05 against its usual 0.8.
    run("sound:PlayEffect('beep', 0, true, false, nil)");
    EXPECT_NEAR(after(2.8).level() / full, 0.05 / 0.8, 0.01);
    EXPECT_NEAR(after(3).level() / full, 1, 0.03);

    run("sound:FadeOutBGVolume(0, 1, true, count)");
    EXPECT_LT(after(1.5).level(), full / 1000);
    EXPECT_FALSE(sound().IsPlayingMusic());
    // Two callbacks were handed over, one with the music and one with the fade, but a single call
    // arrives.
    EXPECT_EQ(calls(), 1);
}

TEST_F(Sound, EffectsOverlapAndReportTheirEndEvenWhenStopped) {
    run("sound:PlayEffect('tone', 0.25, false, false, nil) sound:PlayEffect('beep', 1, false, false, count)");
    // With the beep at 1 and the tone at 0.25, the sum is about 1.03. A second later the beep has
    // ended and 0.25 is left, well below half.
    const float both = after(0.5).level();
    EXPECT_GT(both, 2 * after(1).level());
    EXPECT_EQ(calls(), 1);

    run("sound:PlayEffect('beep', 1, false, false, count)");
    EXPECT_EQ(sound().GetPlayingEffectName(), "beep") << "a cached clip plays at once";
    sound().StopEffect();
    EXPECT_LT(after(1.1).level(), both / 1000);
    EXPECT_EQ(calls(), 2);

    runSeconds(60);
    run("sound:PlayEffect('beep', 1, false, false, count) sound:StopVoice()");
    runSeconds(2);
    EXPECT_EQ(calls(), 2) << "the clip has left the cache, and its load answers after the stop";
}

TEST_F(Sound, A3DSoundFallsOffWithDistanceComesFromItsSideAndRisesWhenItNears) {
    const auto playAt = [](const Vector3& position) {
        // Ends the previous sound first, so that each measurement hears one source.
        sound().Stop3DEffect();
        sound().Play3DEffect("tone", position, 1, 80, false, false, nullptr, nullptr);
        return after(0.5);
    };
    const Heard near = playAt({0, 0, 10});
    // Loudness goes with the inverse of distance: 10 / 40 = 0.25. Beyond the limit of 80 it falls
    // no further, so 400 gives 10 / 80 = 0.125.
    EXPECT_NEAR(playAt({0, 0, 40}).level() / near.level(), 0.25, 0.02);
    EXPECT_NEAR(playAt({0, 0, 400}).level() / near.level(), 0.125, 0.01);
    const Heard beside = playAt({10, 0, 0});
    EXPECT_GT(beside.right, 3 * beside.left);

    playAt({0, 0, 60});
    Heard nearing;
    for (int frame = 1; frame <= 10; ++frame) {
        // One unit per frame is 30 units a second. With sound travelling at 343.3, the approach
        // raises 440 Hz to about 482.
        SceneObject::find("3DAudioSource_0")->transform().setPosition({0, 0, 60 - frame});
        nearing = after(kFrame);
    }
    EXPECT_NEAR(nearing.pitch, 440 * 343.3 / (343.3 - 30), 4);
}

TEST_F(Sound, ThePoolGrowsOnlyWhenBusyAndSurvivesALostCarrier) {
    run(R"(carrier = Engine.SceneObject.create("carrier")
           for i = 1, 2 do sound:Play3DEffect("beep", carrier.transform, 1, 50, false, false, nil, count) end)");
    runSeconds(0.5);
    EXPECT_TRUE(SceneObject::find("carrier/3DAudioSource_1"));
    // The carrier goes while both beeps are playing. Their callbacks must still come, and the pool
    // must be able to offer its first source again.
    run("carrier:destroy()");
    runSeconds(1);
    EXPECT_EQ(calls(), 2);
    EXPECT_EQ(sound().GetAvailable3DAudioSource().sceneObject().name(), "3DAudioSource_0");
    // Asking does not reserve a source, so the same free one is returned again.
    EXPECT_EQ(sound().GetAvailable3DAudioSource().sceneObject().name(), "3DAudioSource_0");
}

TEST_F(Sound, APlaylistPlaysItsCountOfTracksWithPausesBetween) {
    sound().PlayMusicList({"beep"}, {2, 2}, 1, 3);
    ASSERT_TRUE(runUntil([] { return sound().IsPlayingMusic(); }));
    runSeconds(0.5);
    std::string seconds;
    // Samples once a second, starting half a second in. A one-second beep and a two-second pause
    // give "#..", and after the third beep the silence lasts.
    for (int i = 0; i < 11; ++i, runSeconds(1)) seconds += sound().IsPlayingMusic() ? '#' : '.';
    EXPECT_EQ(seconds, "#..#..#....");
    EXPECT_THAT(errorOf([] { sound().PlayMusicList({"beep"}, {2}, 1, 3); }), HasSubstr("gaptime"));
}

TEST_F(Sound, TwoRequestsForOneNewTrackBothFinishAndADamagedClipIsNamed) {
    const LogCapture log;
    run("for i = 1, 2 do sound:PlayMusicEffect('beep', count, 1) end sound:PlayMusicEffect('damaged', count, 1)");
    runSeconds(2);
    // The second request arrives while the first is still loading the clip, and both callbacks
    // come. The damaged clip logs its two errors and does not call back.
    EXPECT_EQ(calls(), 2);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("damaged.ogg"), "Sound Load is nil, name = damaged"));
}

TEST_F(Sound, AClickPlaysTheSoundOfItsKind) {
    auto& button = SceneObject::create("button").addComponent<ButtonSoundPlay>();
    button.SetType(SoundName::Return);
    button.SetType(SoundName::None);
    EXPECT_EQ(button.playSoundName, "Notice");
    // The click reads the name from this field, so a direct assignment overrides what SetType
    // chose.
    button.playSoundName = "beep";
    button.OnPointerClick({});
    EXPECT_TRUE(runUntil([] { return sound().GetPlayingEffectName() == "beep"; }, 1));
}

}  // namespace
}  // namespace Tarvik
