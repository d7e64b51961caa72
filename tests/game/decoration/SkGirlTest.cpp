#include "game/decoration/SkGirl.h"

#include "engine/audio/audio.h"
#include "engine/platform/platform.h"
#include "game/platform/SoundMapping.h"
#include "tests/game/decoration/CharacterFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using characters_test::CharacterFixture;
using engine::audio::AudioOperation;

// The girl in a running scene; the environment's fresh store leaves sound on.
class SkGirlTest : public CharacterFixture {
protected:
    void SetUp() override
    {
        CharacterFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        girl = SkGirl::create();
        ASSERT_NE(girl, nullptr);
        scene->addChild(girl);
        skeleton = girl->getSkGirlAni();
        ASSERT_NE(skeleton, nullptr);
        ASSERT_TRUE(skeleton->isLoaded());
        girl->setSkGirlAniYawnEventListener([this] { log.push_back("blown out"); });
        girl->setSkGirlAniYawnCompleteListener([this] { log.push_back("yawn done"); });
    }
    void TearDown() override { engine::audio::AudioEngine::getInstance().end(); }

    std::vector<AudioOperation> effectsPlayed() const
    {
        std::vector<AudioOperation> played;
        for (const AudioOperation& operation : env.audioOps) {
            // Keeps the starts of effects alone; music and operations such as stopping are left
            // out, so the tests can compare exact lists.
            if (operation.kind == AudioOperation::Kind::EFFECT && operation.op == AudioOperation::Op::PLAY) {
                played.push_back(operation);
            }
        }
        return played;
    }
    std::vector<std::string> filesPlayed() const
    {
        std::vector<std::string> files;
        for (const AudioOperation& operation : effectsPlayed()) {
            files.push_back(operation.file);
        }
        return files;
    }
    // The sound files the skeleton file keys in an animation, in time order.
    std::vector<std::string> soundsKeyedIn(const std::string& animation) const
    {
        std::vector<std::string> files;
        for (const engine::skeleton::Event& event :
             skeleton->getSkeleton().getData().findAnimation(animation)->getEvents()) {
            if (event.name == "sound") {
                // The event's integer is the sound id, and the game's own mapping turns it into a
                // path. Comparisons with this list thus check which ids are played, while
                // EventsByName checks the mapping against literal paths.
                files.emplace_back(SoundMapping::getSoundPath(static_cast<RES_SOUND_ID>(event.intValue)));
            }
        }
        return files;
    }
    static engine::skeleton::Event eventNamed(const std::string& name, int value = 0)
    {
        engine::skeleton::Event event;
        event.name = name;
        event.intValue = value;
        return event;
    }

    SkGirl* girl = nullptr;
    engine::skeleton::SkeletonAnimation* skeleton = nullptr;
    std::vector<std::string> log;
};

TEST_F(SkGirlTest, EveryTypePlaysItsAnimationWithTheLoopOfTheTable)
{
    struct Case {
        ESKGIRL_ANI_TYPE type;
        const char* name;
        bool loop;
    };
    const Case cases[] = {
        {ESKGIRL_ANI_EAT, "chidangao", true},    {ESKGIRL_ANI_HAPPY, "gaoxing", false},
        {ESKGIRL_ANI_PITIFUL, "kelian", true},   {ESKGIRL_ANI_YAWN, "haqi", false},
        {ESKGIRL_ANI_DROOL, "liukoushui", true}, {ESKGIRL_ANI_DROOL_ONCE, "liukoushui2", false},
    };
    for (const Case& c : cases) {
        // Pausing before each start means that the start itself has to set the skeleton going
        // again.
        skeleton->pause();
        girl->playGirlAniByType(c.type);
        expectPlaying(skeleton, c.name, c.loop);
        EXPECT_EQ(girl->getCurAniType(), c.type);
    }
    // Values outside the table must change nothing. The expected name and type are those of the
    // last row above, so reordering the rows would break these checks.
    for (int outside : {6, 9, -1}) {
        girl->playGirlAniByType(static_cast<ESKGIRL_ANI_TYPE>(outside));
        EXPECT_EQ(playing(skeleton), "liukoushui2") << outside;
        EXPECT_EQ(girl->getCurAniType(), ESKGIRL_ANI_DROOL_ONCE) << outside;
    }
}

// Windows stand the girl on her position: it is the middle of her waist, her head above it.
TEST_F(SkGirlTest, SheStandsOnHerPositionAboutThreeHundredUnitsHigh)
{
    const engine::Vec2 spot{320.0f, 130.0f};
    girl->setPosition(spot);
    // The bounds are measured from what was drawn, so a frame has to pass after the move.
    frames(1);
    const engine::Rect drawn = drawnBounds();
    EXPECT_NEAR(drawn.getMinY(), spot.y, 6.0f);
    EXPECT_GT(drawn.size.height, 280.0f);
    EXPECT_LT(drawn.size.height, 360.0f);
    EXPECT_NEAR(drawn.getMidX(), spot.x, 6.0f);
}

TEST_F(SkGirlTest, StartingAnAnimationBeginsFromTheSetupPose)
{
    girl->playGirlAniByType(ESKGIRL_ANI_HAPPY);
    seconds(0.4f); // arms up
    engine::skeleton::Bone* arm = skeleton->findBone("arm_l");
    ASSERT_NE(arm, nullptr);
    // Makes sure the arm has really left its setup angle by more than 30 degrees. Without this the
    // comparison below could pass with no reset at all.
    ASSERT_GT(std::abs(arm->getRotation() - arm->getData().rotation), 30.0f);
    girl->playGirlAniByType(ESKGIRL_ANI_PITIFUL);
    // No frame runs between the start and this check, so the pose must be reset within the call
    // and not by the next update.
    EXPECT_FLOAT_EQ(arm->getRotation(), arm->getData().rotation);
}

TEST_F(SkGirlTest, HappyPlaysOnceAndHoldsItsLastFrame)
{
    girl->playGirlAniByType(ESKGIRL_ANI_HAPPY);
    seconds(durationOf(skeleton, "gaoxing") + 1.0f);
    const engine::skeleton::TrackEntry* entry = skeleton->getCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->getAnimationName(), "gaoxing");
    EXPECT_EQ(entry->getCompletedLoops(), 1);
    // After an extra second the time still equals the duration: a finished animation that does not
    // loop stays on its end and remains the current entry.
    EXPECT_FLOAT_EQ(entry->getAnimationTime(), durationOf(skeleton, "gaoxing"));
    EXPECT_EQ(girl->getCurAniType(), ESKGIRL_ANI_HAPPY);
    EXPECT_TRUE(log.empty()); // only the yawn reaches the listeners
}

TEST_F(SkGirlTest, TheYawnBlowsTheCandleOutThenEnds)
{
    girl->playGirlAniByType(ESKGIRL_ANI_YAWN);
    const float duration = durationOf(skeleton, "haqi");
    // Stops 0.1 s short of the end, when the candle event has passed but completion has not. The
    // next 0.2 s cross the end and bring the second entry.
    seconds(duration - 0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"blown out"});
    seconds(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"blown out", "yawn done"}));
    seconds(2.0f); // not looped: nothing more
    EXPECT_EQ(log.size(), 2u);

    girl->playGirlAniByType(ESKGIRL_ANI_YAWN); // refresh: again
    seconds(duration + 0.1f);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(SkGirlTest, OtherAnimationsCallNoListener)
{
    for (ESKGIRL_ANI_TYPE type :
         {ESKGIRL_ANI_EAT, ESKGIRL_ANI_HAPPY, ESKGIRL_ANI_PITIFUL, ESKGIRL_ANI_DROOL, ESKGIRL_ANI_DROOL_ONCE}) {
        girl->playGirlAniByType(type);
        // Twice the duration lets looping animations complete as well, so a completion wrongly
        // passed to the yawn listener would show up in the log.
        seconds(durationOf(skeleton, SkGirl::getAniName(type)) * 2);
    }
    EXPECT_TRUE(log.empty());
}

TEST_F(SkGirlTest, ListenersAreReplacedAndMayBeEmpty)
{
    // An empty std::function throws when called, so the girl has to test for one before calling
    // it. This also removes the listeners set in SetUp.
    girl->setSkGirlAniYawnEventListener({});
    girl->setSkGirlAniYawnCompleteListener({});
    girl->playGirlAniByType(ESKGIRL_ANI_YAWN);
    seconds(durationOf(skeleton, "haqi") + 0.1f);
    EXPECT_TRUE(log.empty());

    // A listener that replaces itself while it runs (a window starting the next step).
    int firstCalls = 0;
    int secondCalls = 0;
    // Replacing the listener would destroy the running lambda if it were called in place, so the
    // call must survive that. The first yawn raises firstCalls and installs the second lambda; the
    // second yawn raises secondCalls, leaving both at 1.
    girl->setSkGirlAniYawnCompleteListener([&] {
        ++firstCalls;
        girl->setSkGirlAniYawnCompleteListener([&] { ++secondCalls; });
    });
    girl->playGirlAniByType(ESKGIRL_ANI_YAWN);
    seconds(durationOf(skeleton, "haqi") + 0.1f);
    girl->playGirlAniByType(ESKGIRL_ANI_YAWN);
    seconds(durationOf(skeleton, "haqi") + 0.1f);
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 1);
}

TEST_F(SkGirlTest, EventsByName)
{
    struct Case {
        const char* what;
        engine::skeleton::Event event;
        std::vector<std::string> files;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"munch", eventNamed("sound", RES_SOUND_ID_EFFECT_GIRL_EAT), {"Sound/android/effect_girl_eat.ogg"}, {}},
        {"click", eventNamed("sound", RES_SOUND_ID_EFFECT_BUTTON), {"Sound/android/effect_button.ogg"}, {}},
        {"twin id", eventNamed("sound", RES_SOUND_ID_EFFECT_LIUKOUSHUI_2), {"Sound/android/effect_liukoushui.ogg"}, {}},
        {"blow out", eventNamed("chuimie"), {}, {"blown out"}},
        {"other", eventNamed("effect_star1", 4), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        env.audioOps.clear();
        log.clear();
        // The event is handed over directly with the yawn's name in every case, so the outcome
        // depends on the event's own name and value and not on the animation.
        girl->skAniEventListener(0, "haqi", c.event);
        EXPECT_EQ(filesPlayed(), c.files);
        EXPECT_EQ(log, c.calls);
        for (const AudioOperation& operation : effectsPlayed()) {
            EXPECT_FALSE(operation.loop);
        }
    }
}

TEST_F(SkGirlTest, ASoundIdThatNamesNoSoundIsSkippedWithAReason)
{
    engine::testing::LogCapture lines;
    // RES_SOUND_ID_COUNT is tried as the first value past the ids, along with one far above and
    // one below zero. Each must leave a log line with its number and start no effect.
    for (int id : {static_cast<int>(RES_SOUND_ID_COUNT), 1000, -1}) {
        girl->skAniEventListener(0, "kelian", eventNamed("sound", id));
        EXPECT_TRUE(lines.contains("unknown sound id " + std::to_string(id))) << id;
    }
    EXPECT_TRUE(effectsPlayed().empty());
}

TEST_F(SkGirlTest, EachAnimationPlaysTheSoundsItsSkeletonKeys)
{
    int keyed = 0;
    for (int type = 0; type < ESKGIRL_ANI_COUNT; ++type) {
        const std::string name = SkGirl::getAniName(type);
        SCOPED_TRACE(name);
        env.audioOps.clear();
        girl->playGirlAniByType(static_cast<ESKGIRL_ANI_TYPE>(type));
        // Stopping one frame before the end keeps a looping animation from starting its second
        // pass, which could play an early sound twice and spoil the comparison.
        seconds(durationOf(skeleton, name) - FRAME); // one loop only
        const std::vector<std::string> expected = soundsKeyedIn(name);
        EXPECT_EQ(filesPlayed(), expected);
        keyed += static_cast<int>(expected.size());
    }
    // Guards against a hollow pass: if the skeleton data held no sound events, empty lists would
    // match empty lists above.
    EXPECT_GE(keyed, 5); // the eating, laughing, crying, blowing and drooling sounds
}

TEST_F(SkGirlTest, AStoppedGirlHoldsStill)
{
    girl->playGirlAniByType(ESKGIRL_ANI_YAWN);
    girl->runAction(engine::MoveBy::create(1.0f, engine::Vec2{100.0f, 0.0f}));
    // At 60 frames a second this covers about 17 of the 100 units, so both the move and the yawn
    // are under way when she is stopped.
    frames(10);
    girl->stopGirlAni();
    const engine::Vec2 at = girl->getPosition();
    const double trackTime = skeleton->getCurrent(0)->getTrackTime();
    // Long enough for the one-second move to have finished, so an unchanged position shows that
    // the action was halted along with the skeleton.
    seconds(3.0f);
    EXPECT_TRUE(skeleton->isAnimationPaused());
    EXPECT_EQ(girl->getPosition(), at);
    EXPECT_DOUBLE_EQ(skeleton->getCurrent(0)->getTrackTime(), trackTime);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(effectsPlayed().empty());

    girl->playGirlAniByType(ESKGIRL_ANI_YAWN); // playing again wakes her
    seconds(durationOf(skeleton, "haqi") + 0.1f);
    // Both callbacks arrive after the restart, although the stopped yawn had delivered neither.
    EXPECT_EQ(log.size(), 2u);
}

} // namespace
