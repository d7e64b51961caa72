/*
 * Checks the reading of armature files and the sampling of the timelines they hold. Malformed JSON
 * texts go through readArmatureFile and must yield an error that names the place or the reason; a
 * well-formed one is followed into its bones, movements, keys and events. The last part skips the
 * reader and builds a BoneTimeline by hand, to check easing between two keys against worked
 * values.
 */
#include "engine/armature/detail/ArmatureFileReader.h"

#include <gtest/gtest.h>
#include <string>

namespace engine::armature {
namespace {

// A one-bone armature whose bone and animation parts the cases below replace.
std::string fileWith(const std::string& bones, const std::string& animations = "[]")
{
    // Both arguments are pasted in as raw JSON, so a case can put a mistake of its choice into an
    // otherwise valid document.
    return R"({"version": 1, "spriteSheets": ["a.plist"], "armatures": [{"name": "a", "bones": )" + bones +
           R"(, "animations": )" + animations + "}]}";
}

struct MalformedCase {
    // Becomes the suffix of the test's name, so it must be unique in the list and hold only
    // characters that GoogleTest allows there.
    const char* name;
    std::string json;
    // A part of the message, either the path to the bad value, such as bones[0].x, or the reason.
    const char* expectedInError;
};

class MalformedArmatureFile : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedArmatureFile, IsRejectedWithWhereAndWhy)
{
    const ReadResult<ArmatureFile> file = readArmatureFile(GetParam().json);
    EXPECT_FALSE(file);
    const std::string error = file.error().describe();
    EXPECT_NE(error.find(GetParam().expectedInError), std::string::npos) << error;
}

// A valid bone list for the cases whose mistake lies elsewhere, so that the bones cannot be what
// gets refused.
const std::string BONE = R"([{"name": "b"}])";

// Paths in the expected messages count from 0. ParentAfterChild shows that order matters: a parent
// has to be listed before its children, so "p" is not found although it follows later in the same
// list.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedArmatureFile,
    ::testing::Values(
        MalformedCase{"NotJson", "{\"armatures\": [", "not JSON"},
        // Read without recursion: no nesting depth can overflow the stack.
        MalformedCase{"NestedBeyondAnyStack", std::string(200000, '['), "not JSON"},
        MalformedCase{"TrailingGarbage", fileWith(BONE) + " x", "not JSON"},
        MalformedCase{"RootArray", "[]", "expected an object"},
        MalformedCase{"NoArmatures", R"({"version": 1})", "armatures"},
        MalformedCase{"FutureVersion", R"({"version": 2, "armatures": []})", "version"},
        MalformedCase{"SheetNotString", R"({"spriteSheets": [3], "armatures": []})", "spriteSheets[0]"},
        MalformedCase{"BoneWithoutName", fileWith(R"([{"x": 1}])"), "bones[0].name"},
        MalformedCase{"BoneNamedTwice", fileWith(R"([{"name": "b"}, {"name": "b"}])"), "used twice"},
        MalformedCase{"ParentAfterChild", fileWith(R"([{"name": "c", "parent": "p"}, {"name": "p"}])"),
                      "no earlier bone named \"p\""},
        MalformedCase{"NumberAsString", fileWith(R"([{"name": "b", "x": "12"}])"), "bones[0].x"},
        MalformedCase{"OpacityAbove255", fileWith(R"([{"name": "b", "opacity": 300}])"), "opacity"},
        MalformedCase{"DisplayWithoutFrame", fileWith(R"([{"name": "b", "displays": [{"x": 1}]}])"),
                      "displays[0].frame"},
        MalformedCase{"ZeroFrameRate", fileWith(BONE, R"([{"name": "m", "frameRate": 0}])"), "frameRate"},
        MalformedCase{"NegativeDuration", fileWith(BONE, R"([{"name": "m", "duration": -1}])"), "duration"},
        MalformedCase{"KeyWithoutFrame", fileWith(BONE, R"([{"name": "m", "timelines": {"b": [{"x": 1}]}}])"),
                      "timelines.b[0].frame"},
        MalformedCase{"FractionalFrame", fileWith(BONE, R"([{"name": "m", "timelines": {"b": [{"frame": 1.5}]}}])"),
                      "frame"},
        MalformedCase{"UnknownTween",
                      fileWith(BONE, R"([{"name": "m", "timelines": {"b": [{"frame": 0, "tween": "bounce"}]}}])"),
                      "tween"},
        MalformedCase{"AnimationNamedTwice", fileWith(BONE, R"([{"name": "m"}, {"name": "m"}])"), "used twice"},
        MalformedCase{"EventWithoutName", fileWith(BONE, R"([{"name": "m", "events": [{"frame": 1}]}])"), "events[0]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ArmatureFile, ReadsBonesKeysAndEventsInFrameOrder)
{
    // Keys and events are written out of order on purpose, frame 10 before 0 and frame 8 before 2,
    // to show that the reader sorts them.
    const std::string json = fileWith(
        R"([{"name": "root", "x": 5, "scale": 2, "displays": ["a.png", {"frame": "b.png", "rotation": 30}]},
            {"name": "arm", "parent": "root", "display": -1, "z": 3}])",
        R"([{"name": "wave", "frameRate": 60, "loop": true,
             "timelines": {"arm": [{"frame": 10, "rotation": 90, "tween": "easeOut"}, {"frame": 0, "scale": 0.5}]},
             "events": [{"frame": 8, "name": "late"}, {"frame": 2, "name": "early"}]}])");
    const ReadResult<ArmatureFile> file = readArmatureFile(json);
    ASSERT_TRUE(file) << file.error().describe();
    EXPECT_EQ(file->spriteSheets, std::vector<std::string>{"a.plist"});
    const ArmatureData& armature = file->armatures.at(0);
    ASSERT_EQ(armature.bones.size(), 2u);
    // The file gives only x, so y falls back to 0.
    EXPECT_EQ(armature.bones[0].setupPose.position, Vec2(5, 0));
    // The single "scale" value sets both axes; the y axis is the one that would be missed if it
    // set only x.
    EXPECT_EQ(armature.bones[0].setupPose.scaleY, 2.0f);
    // A display may be a plain frame name or an object with its own transform; this is the object
    // form.
    EXPECT_EQ(armature.bones[0].displays[1].frameName, "b.png");
    EXPECT_EQ(armature.bones[0].displays[1].transform.rotation, 30.0f);
    // The parent's name has been resolved to its position in the bone list, where root is 0.
    EXPECT_EQ(armature.bones[1].parentIndex, 0);
    // A display index of -1 means that the bone shows nothing at set-up.
    EXPECT_EQ(armature.bones[1].setupPose.displayIndex, -1);
    EXPECT_EQ(armature.bones[1].setupPose.z, 3);

    const MovementData& wave = armature.movements.at(0);
    EXPECT_EQ(wave.frameRate, 60.0f);
    EXPECT_TRUE(wave.loop);
    // Without a duration the movement lasts until its last key.
    EXPECT_EQ(wave.duration, 10);
    // Timelines are looked up by bone index, not by name; 1 is arm.
    const BoneTimeline* arm = wave.timelineOf(1);
    ASSERT_NE(arm, nullptr);
    ASSERT_EQ(arm->keys.size(), 2u);
    EXPECT_EQ(arm->keys[0].frame, 0);
    // The easeOut key was written first but belongs to frame 10, so after sorting it is the
    // second, and its tween moved along with it.
    EXPECT_EQ(arm->keys[1].tween, Tween::EASE_OUT);
    EXPECT_EQ(wave.events[0].name, "early");
}

TEST(ArmatureFile, TimelineOfAnUnknownBoneIsAWarningNotAFailure)
{
    const auto file =
        readArmatureFile(fileWith(BONE, R"([{"name": "m", "duration": 4, "timelines": {"ghost": [{"frame": 0}]}}])"));
    ASSERT_TRUE(file) << file.error().describe();
    // The timeline for the missing bone is dropped while its movement stays, and the warning below
    // names the bone.
    EXPECT_TRUE(file->armatures[0].movements[0].timelines.empty());
    ASSERT_EQ(file.warnings().size(), 1u);
    EXPECT_NE(file.warnings()[0].find("ghost"), std::string::npos);
}

struct SampleCase {
    Tween tween;
    float frame;
    float expectedX;
};

class TimelineSample : public ::testing::TestWithParam<SampleCase> {};

// Keys at frame 10 (x = 0) and 20 (x = 100); the tween is the first key's.
TEST_P(TimelineSample, EasesBetweenKeysAndHoldsOutside)
{
    BoneTimeline timeline;
    BoneKey from;
    from.frame = 10;
    from.x = 0.0f;
    from.tween = GetParam().tween;
    BoneKey to;
    to.frame = 20;
    to.x = 100.0f;
    timeline.keys = {from, to};
    BonePose setup;
    // Neither value matches a key, so the result shows its source: x must come from the keys,
    // while y, which no key sets, must come from here.
    setup.position = {-7, 3};
    const BonePose pose = timeline.sample(GetParam().frame, setup);
    EXPECT_NEAR(pose.position.x, GetParam().expectedX, 1e-4f);
    // What no key names stays as set up.
    EXPECT_EQ(pose.position.y, 3.0f);
}

// Frames 0 and 30 lie outside the keys and hold the nearest one. Frame 15 is halfway, t = 0.5:
// linear gives 50, ease-in t * t = 0.25 gives 25, and ease-out 1 - 0.25 gives 75. Ease-in-out at t
// = 0.25 gives 2 * 0.0625 = 0.125, so 12.5, and mirrors that to 87.5 at t = 0.75. STEP stays at 0
// up to 19.9 and jumps on frame 20 itself.
INSTANTIATE_TEST_SUITE_P(Tweens, TimelineSample,
                         ::testing::Values(SampleCase{Tween::LINEAR, 0, 0}, SampleCase{Tween::LINEAR, 15, 50},
                                           SampleCase{Tween::LINEAR, 30, 100}, SampleCase{Tween::STEP, 19.9f, 0},
                                           SampleCase{Tween::STEP, 20, 100}, SampleCase{Tween::EASE_IN, 15, 25},
                                           SampleCase{Tween::EASE_OUT, 15, 75},
                                           SampleCase{Tween::EASE_IN_OUT, 12.5f, 12.5f},
                                           SampleCase{Tween::EASE_IN_OUT, 17.5f, 87.5f}));

} // namespace
} // namespace engine::armature
