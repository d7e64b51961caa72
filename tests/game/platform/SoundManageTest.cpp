#include "game/platform/SoundManage.h"

#include "engine/audio/audio.h"
#include "engine/platform/platform.h"
#include "game/shell/SceneManager.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/LogCapture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

using engine::audio::AudioEngine;
using engine::audio::AudioOperation;
using Kind = AudioOperation::Kind;
using Op = AudioOperation::Op;

const std::string TITLE_MUSIC = "Sound/android/music_mian.ogg";
const std::string PLAY_MUSIC = "Sound/android/music_play.ogg";

engine::platform::KeyValueStore& store()
{
    return engine::platform::KeyValueStore::getInstance();
}

AudioEngine& audio()
{
    return AudioEngine::getInstance();
}

// The game's sounds through the real mixer (SDL's dummy driver) in the game test environment,
// whose store starts empty and whose audio recording sees every operation.
class SoundManageTest : public ::testing::Test {
protected:
    void TearDown() override { audio().end(); }

    // Sound saved as on or off before the app starts; the operations of the start are dropped.
    void launchWithSound(bool on)
    {
        store().setBoolForKey("IS_SOUND_ON", on);
        // relaunch reads the store from its file again, so a value that was not flushed would be
        // lost.
        store().flush();
        relaunch();
    }
    // A new process: the store read again from its file, a new sound manager.
    void relaunch()
    {
        // The order matters. The store is reread before the manager is built, because the manager
        // takes the switch from it, and the records are cleared last so that the preloads of the
        // start are not counted.
        env.reopenStore();
        sound.emplace();
        env.audioOps.clear();
    }
    // Returns copies in the order of recording, so a result taken earlier does not change when
    // more operations follow.
    std::vector<AudioOperation> operationsOf(Kind kind, Op op) const
    {
        std::vector<AudioOperation> found;
        std::copy_if(env.audioOps.begin(), env.audioOps.end(), std::back_inserter(found),
                     [&](const AudioOperation& o) { return o.kind == kind && o.op == op; });
        return found;
    }
    bool savedSwitch() const
    {
        env.reopenStore(); // what is on disk, not in memory
        // The default is true, so false proves that false was saved. A true result tells something
        // only where false had been saved before, as launchWithSound(false) does.
        return store().getBoolForKey("IS_SOUND_ON", true);
    }

    test_support::GameTestEnvironment env{CAKESHOP_SOURCE_DIR "/Resources", {}};
    std::optional<SoundManage> sound;
};

TEST_F(SoundManageTest, EveryPathIsASoundFileAndTheTwinIdsShareTheirFiles)
{
    std::set<std::string> files;
    for (int id = 0; id < RES_SOUND_ID_COUNT; ++id) {
        const std::string path = SoundMapping::getSoundPath(static_cast<RES_SOUND_ID>(id));
        EXPECT_TRUE(path.starts_with("Sound/android/") && path.ends_with(".ogg")) << id;
        EXPECT_TRUE(engine::platform::FileUtils::getInstance().isFileExist(path)) << path;
        files.insert(path);
    }
    EXPECT_EQ(files.size(), 53u);
    EXPECT_STREQ(SoundMapping::getSoundPath(RES_SOUND_ID_EFFECT_BUTTON), "Sound/android/effect_button.ogg");
    EXPECT_STREQ(SoundMapping::getSoundPath(RES_SOUND_ID_EFFECT_LOGO_2),
                 SoundMapping::getSoundPath(RES_SOUND_ID_EFFECT_LOGO));
    EXPECT_STREQ(SoundMapping::getSoundPath(RES_SOUND_ID_EFFECT_LIUKOUSHUI_2),
                 SoundMapping::getSoundPath(RES_SOUND_ID_EFFECT_LIUKOUSHUI));
    EXPECT_STREQ(SoundMapping::getSoundPath(RES_SOUND_ID(55)), "");
    EXPECT_STREQ(SoundMapping::getSoundPath(RES_SOUND_ID(-1)), "");
}

TEST_F(SoundManageTest, StartingPreloadsEverySoundWhateverTheSwitchSays)
{
    store().setIntegerForKey("MUSIC_VOLUME", 40);
    store().setIntegerForKey("EFFECTS_VOLUME", 75);
    for (bool on : {true, false}) {
        store().setBoolForKey("IS_SOUND_ON", on);
        store().flush();
        env.reopenStore();
        env.audioOps.clear();
        const SoundManage manager;
        EXPECT_EQ(manager.isSoundOn(), on);
        const std::vector<AudioOperation> music = operationsOf(Kind::MUSIC, Op::PRELOAD);
        const std::vector<AudioOperation> effects = operationsOf(Kind::EFFECT, Op::PRELOAD);
        ASSERT_EQ(music.size(), 2u);
        EXPECT_EQ(music[0].file, TITLE_MUSIC);
        EXPECT_EQ(music[1].file, PLAY_MUSIC);
        ASSERT_EQ(effects.size(), 53u);
        EXPECT_EQ(effects.front().file, SoundMapping::getSoundPath(RES_SOUND_ID(2)));
        EXPECT_EQ(effects.back().file, SoundMapping::getSoundPath(RES_SOUND_ID(RES_SOUND_ID_COUNT - 1)));
        // With sound on the start sets the grown-ups' volumes too; nothing plays either way.
        const std::vector<AudioOperation> musicVolume = operationsOf(Kind::MUSIC, Op::VOLUME);
        const std::vector<AudioOperation> effectsVolume = operationsOf(Kind::EFFECT, Op::VOLUME);
        if (on) {
            ASSERT_EQ(musicVolume.size(), 1u);
            EXPECT_FLOAT_EQ(musicVolume[0].volume, 0.40f);
            ASSERT_EQ(effectsVolume.size(), 1u);
            EXPECT_FLOAT_EQ(effectsVolume[0].volume, 0.75f);
        }
        EXPECT_EQ(env.audioOps.size(), on ? 57u : 55u) << "nothing but preloading and the volumes";
    }
    store().deleteValueForKey("IS_SOUND_ON");
    EXPECT_TRUE(SoundManage().isSoundOn()) << "a fresh install has sound on";
}

TEST_F(SoundManageTest, WithSoundOffNothingPlaysButMusicCanStillBeStopped)
{
    launchWithSound(false);
    const engine::testing::LogCapture log;
    sound->playMusic(RES_SOUND_ID_MUSIC_PLAY);
    sound->playSound(RES_SOUND_ID_EFFECT_BUTTON);
    sound->playSound(RES_SOUND_ID_EFFECT_KAOXIANGWORKING, true, true);
    sound->pauseBackgroundMusic();
    sound->resumeBackgroundMusic();
    // Refused requests must leave no trace at all: neither an operation nor a log line.
    EXPECT_TRUE(env.audioOps.empty());
    EXPECT_TRUE(log.lines().empty());

    // stopMusic does not look at the switch. It reaches the engine even though no music is
    // playing.
    sound->stopMusic();
    ASSERT_EQ(env.audioOps.size(), 1u);
    EXPECT_EQ(env.audioOps[0].kind, Kind::MUSIC);
    EXPECT_EQ(env.audioOps[0].op, Op::STOP);
    EXPECT_TRUE(log.contains("stopMusic"));
}

TEST_F(SoundManageTest, SwitchingOnPlaysTheMusicOfTheComingScene)
{
    const std::pair<int, std::string> cases[] = {
        {SCENE_MANAGER_SHOW_SECOND_LOADING, PLAY_MUSIC}, // on the title window
        {SCENE_MANAGER_SHOW_GATE, TITLE_MUSIC},          // on the second loading window
        {SCENE_MANAGER_SHOW_EAT, PLAY_MUSIC},
    };
    for (const auto& [next, track] : cases) {
        // Each case needs a manager that starts with sound off, so that setSoundOn(true) is a real
        // change.
        launchWithSound(false);
        // Set before switching on, since setSoundOn picks the track from the next scene: the gate
        // gives the title music, the other two cases the play music.
        SceneManager::getInstance()->setNextScene(next);
        sound->setSoundOn(true);
        EXPECT_TRUE(sound->isSoundOn());
        const std::vector<AudioOperation> volumes = operationsOf(Kind::MUSIC, Op::VOLUME);
        ASSERT_EQ(volumes.size(), 1u);
        EXPECT_FLOAT_EQ(volumes[0].volume, 1.0f);
        ASSERT_EQ(operationsOf(Kind::EFFECT, Op::VOLUME).size(), 1u);
        EXPECT_FLOAT_EQ(operationsOf(Kind::EFFECT, Op::VOLUME)[0].volume, 1.0f);
        const std::vector<AudioOperation> plays = operationsOf(Kind::MUSIC, Op::PLAY);
        ASSERT_EQ(plays.size(), 1u) << next;
        EXPECT_EQ(plays[0].file, track) << next;
        EXPECT_TRUE(plays[0].loop);
        EXPECT_TRUE(savedSwitch());
        // The engine outlives the relaunch. Music left playing would make the next case's request
        // be ignored, and no play would be recorded.
        audio().stopBackgroundMusic();
    }
}

TEST_F(SoundManageTest, SwitchingOffSilencesAndSurvivesARestart)
{
    launchWithSound(true);
    sound->playMusic(RES_SOUND_ID_MUSIC_PLAY);
    ASSERT_TRUE(audio().isBackgroundMusicPlaying());
    // Drops the play above, so that what follows comes from switching off.
    env.audioOps.clear();
    const engine::testing::LogCapture log;

    sound->setSoundOn(false);
    EXPECT_FALSE(sound->isSoundOn());
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    ASSERT_EQ(operationsOf(Kind::MUSIC, Op::STOP).size(), 1u);
    EXPECT_EQ(operationsOf(Kind::MUSIC, Op::STOP)[0].file, PLAY_MUSIC);
    EXPECT_TRUE(log.contains("stopMusic"));
    EXPECT_FLOAT_EQ(sound->getBackgroundMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(sound->getEffectsVolume(), 0.0f);
    EXPECT_FALSE(savedSwitch());

    relaunch();
    EXPECT_FALSE(sound->isSoundOn());
    // The new manager has read the saved switch, so this request must not start the music again.
    sound->playMusic(RES_SOUND_ID_MUSIC_PLAY);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
}

TEST_F(SoundManageTest, MusicDoesNotSwitchTracksWhileOnePlays)
{
    launchWithSound(true);
    sound->playMusic(RES_SOUND_ID_MUSIC_MIAN);
    // Ignored because a track is already playing; the caller has to stop the music first, as is
    // done below.
    sound->playMusic(RES_SOUND_ID_MUSIC_PLAY);
    ASSERT_EQ(operationsOf(Kind::MUSIC, Op::PLAY).size(), 1u);
    EXPECT_EQ(operationsOf(Kind::MUSIC, Op::PLAY)[0].file, TITLE_MUSIC);

    sound->stopMusic();
    sound->playMusic(RES_SOUND_ID_MUSIC_PLAY);
    ASSERT_EQ(operationsOf(Kind::MUSIC, Op::PLAY).size(), 2u);
    EXPECT_EQ(operationsOf(Kind::MUSIC, Op::PLAY)[1].file, PLAY_MUSIC);
}

TEST_F(SoundManageTest, OnlyTheRememberedEffectIsStoppedByStopSound)
{
    launchWithSound(true);
    // The second argument asks the manager to remember the effect and the third makes it loop.
    // This one loops without being remembered, so stopSound has nothing to stop.
    sound->playSound(RES_SOUND_ID_EFFECT_SWEEPLIGHT, false, true);
    sound->stopSound();
    EXPECT_TRUE(operationsOf(Kind::EFFECT, Op::STOP).empty()) << "a loop that was not remembered keeps playing";

    sound->playSound(RES_SOUND_ID_EFFECT_MACHINEWORKING, true, true);
    // Only one effect is remembered at a time, so this one takes the place of the machine sound.
    sound->playSound(RES_SOUND_ID_EFFECT_POURBATTER, true, true);
    const std::vector<AudioOperation> plays = operationsOf(Kind::EFFECT, Op::PLAY);
    ASSERT_EQ(plays.size(), 3u);
    for (const AudioOperation& play : plays) {
        EXPECT_TRUE(play.loop);
        EXPECT_FLOAT_EQ(play.volume, 1.0f);
        EXPECT_NE(play.handle, 0u);
    }
    sound->stopSound();
    // The first stop also forgets the effect, so this second call does nothing and the count below
    // stays at one.
    sound->stopSound();
    const std::vector<AudioOperation> stops = operationsOf(Kind::EFFECT, Op::STOP);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].handle, plays[2].handle) << "the latest remembered effect";

    // Despite the parameter's type, the value passed is a playback handle and not a sound id. That
    // is how the machine sound, no longer remembered, can still be stopped.
    sound->stopSound(static_cast<RES_SOUND_ID>(plays[1].handle));
    ASSERT_EQ(operationsOf(Kind::EFFECT, Op::STOP).size(), 2u);
    EXPECT_EQ(operationsOf(Kind::EFFECT, Op::STOP)[1].handle, plays[1].handle);
}

TEST_F(SoundManageTest, ALoopStartedBeforeSoundWasSwitchedOffStillEndsWithItsStation)
{
    launchWithSound(true);
    sound->playSound(RES_SOUND_ID_EFFECT_KAOXIANGWORKING, true, true);
    // at() throws if no play was recorded, which fails the test instead of reading past the end.
    const unsigned ovenHum = operationsOf(Kind::EFFECT, Op::PLAY).at(0).handle;
    sound->setSoundOn(false);
    sound->stopSound();
    const std::vector<AudioOperation> stops = operationsOf(Kind::EFFECT, Op::STOP);
    // Switching off must not lose the remembered handle: switching off and stopSound together give
    // exactly one stop, for this loop.
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0].handle, ovenHum);
}

} // namespace
