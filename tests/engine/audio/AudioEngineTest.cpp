/*
 * Drives the audio engine singleton through its public calls and checks the result from three
 * sides: what SDL_mixer's channels hold, which operations the observer received and which lines
 * were logged. The fixture points the resource root at the source tree and redirects the log
 * before each test, then shuts the engine down and puts both back, since these objects are shared
 * by the whole process. Tests that count sounding channels play looping effects, so that none ends
 * by itself between the call and the check. Other tests compare raw samples with the mixer's own
 * decoding of the same file.
 */
#include "engine/audio/audio.h"
#include "engine/platform/platform.h"
#include "tests/engine/audio/SoundSamples.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::audio::AudioEngine;
using engine::audio::AudioOperation;
using Kind = AudioOperation::Kind;
using Op = AudioOperation::Op;
using engine::testing::mixerDecoded;
using engine::testing::samplesOf;
using testing::HasSubstr;

const std::string BUTTON = "Sound/android/effect_button.ogg";
const std::string OVEN_HUM = "Sound/android/effect_kaoxiangworking.ogg";
const std::string MIXER = "Sound/android/effect_automaticmixerworking.ogg";
const std::string WHISK = "Sound/android/effect_handbeatermix.ogg";
const std::string NEEDLE_TICK = "Sound/android/effect_zhizhenmove.ogg";
const std::string TITLE_MUSIC = "Sound/android/music_mian.ogg";
const std::string PLAY_MUSIC = "Sound/android/music_play.ogg";
// Names no file, so that tests can ask for a sound that fails to load.
const std::string MISSING = "Sound/android/no_such_sound.ogg";

// The game's real content through the real mixer (SDL's dummy driver in tests), with the
// operation and log seams recorded.
class AudioEngineTest : public testing::Test {
protected:
    // The old root and the old sink are kept because both belong to process-wide objects that
    // outlive the fixture. The sink and the observer capture this fixture, so neither may stay
    // installed after it.
    void SetUp() override
    {
        auto& files = engine::platform::FileUtils::getInstance();
        savedRoot_ = files.getResourceRoot();
        files.setResourceRoot(std::string(CAKESHOP_SOURCE_DIR) + "/Resources");
        savedSink_ = engine::platform::Log::setSink(
            [this](std::string_view tag, std::string_view text) { logLines_.push_back(std::string(text)); });
        audio().setObserver([this](const AudioOperation& operation) { operations_.push_back(operation); });
    }

    // The observer goes first, so shutting down adds no operations. The engine ends while the
    // test's sink is still installed, so anything it logs on the way out lands in logLines_ and
    // not in the restored sink.
    void TearDown() override
    {
        audio().setObserver({});
        audio().end();
        engine::platform::Log::setSink(savedSink_);
        engine::platform::FileUtils::getInstance().setResourceRoot(savedRoot_);
    }

    static AudioEngine& audio() { return AudioEngine::getInstance(); }

    // What the mixer is doing right now, as a listener would hear it.
    static int effectsSounding() { return Mix_Playing(-1) - Mix_Paused(-1); }
    // SDL_mixer still counts a paused channel as playing, which is why effectsSounding() subtracts
    // this number: three loops with one paused give 3 - 1 = 2.
    static int effectsPaused() { return Mix_Paused(-1); }

    // Real time passes only for effects to finish; nothing reported depends on it.
    static bool waitUntilNoEffectSounds()
    {
        // Polls every 10 ms for about three seconds. A looping or paused effect keeps its channel
        // busy, so with one of those the wait runs out and returns false.
        for (int waited = 0; waited < 3000; waited += 10) {
            if (Mix_Playing(-1) == 0) {
                return true;
            }
            SDL_Delay(10);
        }
        return false;
    }

    // The samples of the one effect sounding now; empty when none or several sound.
    static std::vector<Uint8> samplesSounding()
    {
        const Mix_Chunk* sounding = nullptr;
        // Passing -1 asks for the present number of channels without changing it, so channels
        // added as the pool grew are searched too.
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel) {
            if (Mix_Playing(channel) && Mix_Paused(channel) == 0) {
                // A second sounding channel makes the answer ambiguous. The empty result then
                // fails a comparison with real samples, so callers stop earlier effects first.
                if (sounding) {
                    return {};
                }
                sounding = Mix_GetChunk(channel);
            }
        }
        return samplesOf(sounding);
    }

    // Counts lines, not occurrences: a line that holds the text twice adds one.
    int logLinesMentioning(const std::string& text) const
    {
        int count = 0;
        for (const auto& line : logLines_) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    std::vector<AudioOperation> operations_;
    std::vector<std::string> logLines_;

private:
    std::string savedRoot_;
    engine::platform::Log::Sink savedSink_;
};

// Handles must grow strictly, and 0 is kept for "nothing was played". Stopping a handle twice or
// stopping 0 must leave the count at 2.
TEST_F(AudioEngineTest, HandlesCountUpAndStoppingOneLeavesTheOthers)
{
    const unsigned oven = audio().playEffect(OVEN_HUM, true);
    const unsigned mixer = audio().playEffect(MIXER, true);
    const unsigned whisk = audio().playEffect(WHISK, true);
    ASSERT_NE(oven, 0u);
    EXPECT_GT(mixer, oven);
    EXPECT_GT(whisk, mixer);
    EXPECT_EQ(effectsSounding(), 3);

    audio().stopEffect(mixer);
    EXPECT_EQ(effectsSounding(), 2);
    audio().stopEffect(mixer); // already stopped: harmless
    audio().stopEffect(0);
    EXPECT_EQ(effectsSounding(), 2);

    audio().pauseEffect(oven);
    EXPECT_EQ(effectsPaused(), 1);
    EXPECT_EQ(effectsSounding(), 1);
    audio().resumeEffect(oven);
    EXPECT_EQ(effectsSounding(), 2);

    audio().end();
    // The comparison is with the highest handle given before end(). If counting began again at a
    // restart, an old handle could name a new effect.
    EXPECT_GT(audio().playEffect(BUTTON), whisk) << "handles keep counting after the engine restarts";
}

// The tick is played without looping, so its channel frees itself. The handle has to be tied to
// that one playback and not to the channel number, which is used again.
TEST_F(AudioEngineTest, AFinishedEffectsHandleNoLongerReachesItsChannel)
{
    const unsigned tick = audio().playEffect(NEEDLE_TICK);
    ASSERT_NE(tick, 0u);
    ASSERT_TRUE(waitUntilNoEffectSounds());

    // The freed channel goes to the next effect; the old handle must not stop it.
    const unsigned hum = audio().playEffect(OVEN_HUM, true);
    ASSERT_NE(hum, 0u);
    audio().stopEffect(tick);
    audio().pauseEffect(tick);
    // This one count covers both calls above, since a stopped and a paused effect would each bring
    // it to 0.
    EXPECT_EQ(effectsSounding(), 1);
    audio().stopEffect(hum);
    EXPECT_EQ(effectsSounding(), 0);
}

TEST_F(AudioEngineTest, StopPauseAndResumeAllEffects)
{
    for (const auto& file : {OVEN_HUM, MIXER, WHISK}) {
        ASSERT_NE(audio().playEffect(file, true), 0u);
    }
    audio().pauseAllEffects();
    EXPECT_EQ(effectsPaused(), 3);
    audio().resumeAllEffects();
    EXPECT_EQ(effectsSounding(), 3);
    audio().stopAllEffects();
    // Asks the mixer directly, because effectsSounding() would also be 0 if the effects were
    // merely paused.
    EXPECT_EQ(Mix_Playing(-1), 0);
}

// SDL_mixer starts with 8 channels unless told otherwise, so 40 loops at once need the pool to
// grow.
TEST_F(AudioEngineTest, MoreEffectsThanStartingChannelsAllPlay)
{
    std::vector<unsigned> handles;
    for (int i = 0; i < 40; ++i) {
        handles.push_back(audio().playEffect(OVEN_HUM, true));
    }
    EXPECT_THAT(handles, testing::Not(testing::Contains(0u)));
    EXPECT_EQ(effectsSounding(), 40);
    // The first and the last handle lie at the two ends of the grown pool, which shows that
    // growing it kept the old handles valid and made the new ones usable: 40 - 2 = 38.
    audio().stopEffect(handles.front());
    audio().stopEffect(handles.back());
    EXPECT_EQ(effectsSounding(), 38);

    // The pool stops growing somewhere sane: past it an effect is refused with a reason.
    unsigned refused = 1;
    // The starting value 1 only lets the loop begin. It ends at the first refusal, and the limit
    // of 1000 ends it even if no effect is refused.
    for (int i = 0; i < 1000 && refused != 0; ++i) {
        refused = audio().playEffect(OVEN_HUM, true);
    }
    EXPECT_EQ(refused, 0u);
    EXPECT_GE(effectsSounding(), 64);
    // The loop stops at the first refusal, so exactly one line is due. A line for each channel
    // added would break this.
    EXPECT_EQ(logLinesMentioning("busy"), 1);
}

// Unloading has to silence the channel that plays the samples before they are released. The other
// effect goes on, and the next play has to load the file anew.
TEST_F(AudioEngineTest, UnloadingAnEffectStopsItAndItCanPlayAgain)
{
    audio().playEffect(OVEN_HUM, true);
    audio().playEffect(WHISK, true);
    audio().unloadEffect(OVEN_HUM);
    EXPECT_EQ(effectsSounding(), 1);
    EXPECT_NE(audio().playEffect(OVEN_HUM, true), 0u);
    EXPECT_EQ(effectsSounding(), 2);
}

// A volume passed to the setters and the value the engine should hold afterwards.
struct VolumeCase {
    float asked;
    float kept;
};

TEST_F(AudioEngineTest, VolumesClampToZeroOneAndAreReported)
{
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 1.0f);
    EXPECT_EQ(audio().getEffectsVolume(), 1.0f);
    audio().playBackgroundMusic(TITLE_MUSIC, true); // opens the mixer so its volume can be read back

    // NaN is listed because it compares false with both bounds, so a plain clamp would let it
    // through. It must become 0.
    const VolumeCase cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.25f, 0.25f},
                                {1.0f, 1.0f},  {1.5f, 1.0f}, {std::nanf(""), 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        // Cleared for each case, so that indexes 0 and 1 are this case's music and effects
        // operations.
        operations_.clear();
        audio().setBackgroundMusicVolume(c.asked);
        audio().setEffectsVolume(c.asked);
        EXPECT_EQ(audio().getBackgroundMusicVolume(), c.kept);
        EXPECT_EQ(audio().getEffectsVolume(), c.kept);
        // Passing -1 reads the mixer's volume without setting it. The mixer works in whole steps
        // up to MIX_MAX_VOLUME, which is 128, so 0.25 becomes 32.
        EXPECT_EQ(Mix_VolumeMusic(-1), static_cast<int>(std::lround(c.kept * MIX_MAX_VOLUME)));
        ASSERT_EQ(operations_.size(), 2u);
        EXPECT_EQ(operations_[0].kind, Kind::MUSIC);
        EXPECT_EQ(operations_[0].volume, c.kept);
        EXPECT_EQ(operations_[1].kind, Kind::EFFECT);
        EXPECT_EQ(operations_[1].volume, c.kept);
    }

    audio().end();
    EXPECT_EQ(audio().getBackgroundMusicVolume(), 1.0f) << "a restarted engine has its default volumes";
}

// A paused track counts as not playing, so the same query tells pause from resume as well as stop
// from play.
TEST_F(AudioEngineTest, MusicPlaysPausesResumesAndStops)
{
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().playBackgroundMusic(TITLE_MUSIC, true);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().pauseBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    audio().resumeBackgroundMusic();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    audio().stopBackgroundMusic();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());

    // Replaying after a stop that released the track loads it again.
    audio().playBackgroundMusic(PLAY_MUSIC, true);
    audio().stopBackgroundMusic(true);
    audio().playBackgroundMusic(PLAY_MUSIC, true);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());

    // Asking for a track that cannot play leaves no music, not the previous track.
    audio().playBackgroundMusic(MISSING, true);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
}

// The four requests mix effects with music, and preloading with playing, yet share one log line: a
// failure is remembered by file and not by the kind of request.
TEST_F(AudioEngineTest, AMissingFilePlaysNothingAndIsLoggedOnce)
{
    EXPECT_EQ(audio().playEffect(MISSING), 0u);
    EXPECT_EQ(audio().playEffect(MISSING, true), 0u);
    audio().preloadEffect(MISSING);
    audio().playBackgroundMusic(MISSING, true);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(logLinesMentioning(MISSING), 1);
    // Stops the test here when nothing was logged, because front() on an empty vector is
    // undefined.
    ASSERT_FALSE(logLines_.empty());
    EXPECT_THAT(logLines_.front(), HasSubstr("no such sound file"));
}

TEST_F(AudioEngineTest, AFileThatIsNotASoundPlaysNothingAndIsLoggedOnce)
{
    const auto broken = std::filesystem::temp_directory_path() / "cakeshop_audio_broken.ogg";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // engine opens the file.
    std::ofstream(broken) << "this is not an Ogg Vorbis stream";
    EXPECT_EQ(audio().playEffect(broken.string()), 0u);
    EXPECT_EQ(audio().playEffect(broken.string()), 0u);
    audio().playBackgroundMusic(broken.string(), true);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_EQ(logLinesMentioning(broken.string()), 1);
    std::filesystem::remove(broken);
}

// Whatever the state of the background decode, waiting, under way or done, playEffect must return
// with the complete samples on the channel.
TEST_F(AudioEngineTest, AnEffectPlayedBeforeItsBackgroundDecodeEndsSoundsWholeAtOnce)
{
    const auto effects = engine::testing::generatedEffects();
    for (const auto& file : effects) {
        audio().preloadEffect(file);
    }
    // From the last: those still waiting are decoded as they are asked for while the worker works
    // from the first, so some are asked for mid-decode.
    for (auto file = effects.rbegin(); file != effects.rend(); ++file) {
        SCOPED_TRACE(*file);
        // samplesSounding() needs exactly one effect, so the previous loop has to go before the
        // next one starts.
        audio().stopAllEffects();
        EXPECT_NE(audio().playEffect(*file, true), 0u);
        EXPECT_EQ(samplesSounding(),
                  mixerDecoded(engine::platform::FileUtils::getInstance().fullPathForFilename(*file)));
    }
    // The streamed message is evaluated only when the expectation fails, which means the vector
    // has a first line to show.
    EXPECT_TRUE(logLines_.empty()) << logLines_.front();
}

// One way to spoil a sound file: the name labels the trace and the file, and the function gets its
// own copy of the bytes, so the intact ones serve every case.
struct Damage {
    const char* name;
    std::function<std::string(std::string)> apply;
};

// Some damage shows when the file is opened, some only when it is decoded: either way the effect
// sounds as the mixer decodes it, or not at all with one line in the log.
TEST_F(AudioEngineTest, ADamagedEffectSoundsAsTheMixerMakesItOrIsLoggedOnce)
{
    std::ifstream in(std::string(CAKESHOP_SOURCE_DIR) + "/Resources/" + OVEN_HUM, std::ios::binary);
    const std::string intact{std::istreambuf_iterator<char>(in), {}};
    // The size check also keeps the fixed offsets below inside the file: the furthest edit ends at
    // 4500 + 700 = 5200, and the repeated tail takes the last 1500 bytes.
    ASSERT_GT(intact.size(), 7000u); // its one page of sound starts at about 3.6 kB
    const Damage damages[] = {
        {"empty", [](std::string) { return std::string(); }},
        {"cut in the first page", [](std::string file) { return file.substr(0, 100); }},
        {"cut in the setup header", [](std::string file) { return file.substr(0, 3000); }},
        {"cut in the sound", [](std::string file) { return file.substr(0, 5000); }},
        {"sound overwritten", [](std::string file) { return file.replace(5000, 200, 200, 'Z'); }},
        {"sound dropped", [](std::string file) { return file.erase(4500, 700); }},
        {"its end repeated", [](std::string file) { return file + file.substr(file.size() - 1500); }},
        {"twice in a row", [](std::string file) { return file + file; }},
    };
    engine::testing::TempFolder folder;
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        const std::string path = folder / (std::string(damage.name) + ".ogg");
        folder.write(std::string(damage.name) + ".ogg", damage.apply(intact));
        // The mixer's own result decides what is right for this file. An empty one means the
        // effect has to be refused, otherwise the samples must match byte for byte.
        const std::vector<Uint8> expected = mixerDecoded(path);
        audio().stopAllEffects();
        audio().preloadEffect(path);
        const unsigned first = audio().playEffect(path, true);
        // Read before the second play below, since two loops sounding together would make
        // samplesSounding() return nothing.
        EXPECT_EQ(samplesSounding(), expected);
        EXPECT_EQ(audio().playEffect(path, true) != 0, first != 0);
        EXPECT_EQ(first != 0, !expected.empty());
        // Preloading and two plays all meet the same bad file, yet just one line may name it. A
        // file the mixer can decode must leave no line, even if it is damaged.
        EXPECT_EQ(logLinesMentioning(path), expected.empty() ? 1 : 0) << testing::PrintToString(logLines_);
    }
}

// Builds one expected record. The defaults are the values an operation carries when a field does
// not concern it, so each call spells out just what matters.
AudioOperation expected(Kind kind, Op op, std::string file, bool loop = false, unsigned handle = 0, float volume = 0.0f,
                        bool allEffects = false)
{
    return AudioOperation{kind, op, std::move(file), loop, handle, volume, allEffects};
}

TEST_F(AudioEngineTest, TheObserverHearsEveryOperationWithTheFileAsNamed)
{
    audio().preloadBackgroundMusic(TITLE_MUSIC);
    audio().playBackgroundMusic(TITLE_MUSIC, true);
    audio().pauseBackgroundMusic();
    audio().resumeBackgroundMusic();
    audio().setBackgroundMusicVolume(0.5f);
    audio().stopBackgroundMusic(false);
    audio().preloadEffect(BUTTON);
    // Of the three numbers at the end, only 0.8 is expected in the record, as its volume.
    const unsigned click = audio().playEffect(BUTTON, false, 1.3f, -0.4f, 0.8f);
    const unsigned hum = audio().playEffect(OVEN_HUM, true);
    // A play that fails is still reported, with handle 0. It must not be dropped from the record.
    const unsigned missing = audio().playEffect(MISSING);
    audio().pauseEffect(hum);
    audio().resumeEffect(hum);
    audio().stopEffect(hum);
    audio().pauseAllEffects();
    audio().resumeAllEffects();
    audio().stopAllEffects();
    // Reported after clamping, so the list below expects 1.0 and not 2.0.
    audio().setEffectsVolume(2.0f);
    audio().unloadEffect(BUTTON);

    ASSERT_NE(click, 0u);
    EXPECT_EQ(hum, click + 1);
    EXPECT_EQ(missing, 0u);
    // The comparison covers order and number as well as content. Stopping music names its track,
    // while pausing, resuming or stopping an effect gives its handle and an empty file name.
    // Operations on all effects have handle 0 and the last flag set.
    const std::vector<AudioOperation> want = {
        expected(Kind::MUSIC, Op::PRELOAD, TITLE_MUSIC),
        expected(Kind::MUSIC, Op::PLAY, TITLE_MUSIC, true),
        expected(Kind::MUSIC, Op::PAUSE, TITLE_MUSIC),
        expected(Kind::MUSIC, Op::RESUME, TITLE_MUSIC),
        expected(Kind::MUSIC, Op::VOLUME, "", false, 0, 0.5f),
        expected(Kind::MUSIC, Op::STOP, TITLE_MUSIC),
        expected(Kind::EFFECT, Op::PRELOAD, BUTTON),
        expected(Kind::EFFECT, Op::PLAY, BUTTON, false, click, 0.8f),
        expected(Kind::EFFECT, Op::PLAY, OVEN_HUM, true, hum, 1.0f),
        expected(Kind::EFFECT, Op::PLAY, MISSING, false, 0, 1.0f),
        expected(Kind::EFFECT, Op::PAUSE, "", false, hum),
        expected(Kind::EFFECT, Op::RESUME, "", false, hum),
        expected(Kind::EFFECT, Op::STOP, "", false, hum),
        expected(Kind::EFFECT, Op::PAUSE, "", false, 0, 0.0f, true),
        expected(Kind::EFFECT, Op::RESUME, "", false, 0, 0.0f, true),
        expected(Kind::EFFECT, Op::STOP, "", false, 0, 0.0f, true),
        expected(Kind::EFFECT, Op::VOLUME, "", false, 0, 1.0f),
        expected(Kind::EFFECT, Op::UNLOAD, BUTTON),
    };
    EXPECT_EQ(operations_, want);
}

// The observer replaces itself while its own call is still on the stack, so the engine must keep
// the running function alive until it returns. The second volume change then finds no observer,
// and the count stays at 1.
TEST_F(AudioEngineTest, AnObserverMayRemoveItselfWhileItRuns)
{
    int heard = 0;
    audio().setObserver([&heard](const AudioOperation&) {
        ++heard;
        AudioEngine::getInstance().setObserver({});
    });
    audio().setEffectsVolume(0.5f);
    audio().setEffectsVolume(0.7f);
    EXPECT_EQ(heard, 1);
}

TEST_F(AudioEngineTest, WithoutASoundDeviceItPlaysSilentlyAndSaysSoOnce)
{
    // Copied into a string because the pointer from the environment may not survive the change
    // made below.
    const std::string driver = SDL_getenv("SDL_AUDIODRIVER") ? SDL_getenv("SDL_AUDIODRIVER") : "";
    if (driver != "dummy") {
        GTEST_SKIP() << "needs SDL_AUDIODRIVER=dummy, or an earlier test may already have fallen back";
    }
    // The engine must be down before the variable changes, since the driver is chosen when the
    // device is opened.
    audio().end();
    SDL_setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    std::string said;
    // The second run restarts the engine under the same bad driver. Both still return a real
    // handle, and the notice must not come again.
    for (int run = 0; run < 2; ++run) {
        testing::internal::CaptureStderr();
        const unsigned handle = audio().playEffect(BUTTON);
        said += testing::internal::GetCapturedStderr();
        EXPECT_NE(handle, 0u);
        audio().end();
    }
    // Put back before the check, so that later tests open the dummy driver again.
    SDL_setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    EXPECT_EQ(said, "audio: no sound device, playing silently\n");
}

TEST_F(AudioEngineTest, EveryGeneratedSoundPlays)
{
    const auto folder = std::filesystem::path(CAKESHOP_SOURCE_DIR) / "Resources/Sound/android";
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".ogg") {
            files.push_back("Sound/android/" + entry.path().filename().string());
        }
    }
    // Without this, an empty folder would let the test pass with nothing played.
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        SCOPED_TRACE(file);
        // Music goes through the single music track and the rest through effect channels. The
        // effects are not looped, so each gives its channel back when it ends.
        if (file.find("/music_") != std::string::npos) {
            audio().playBackgroundMusic(file, true);
            EXPECT_TRUE(audio().isBackgroundMusicPlaying());
        } else {
            EXPECT_NE(audio().playEffect(file), 0u);
        }
    }
    EXPECT_TRUE(logLines_.empty()) << logLines_.front();
}

} // namespace
