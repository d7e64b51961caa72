/*
 * Builds skeletons from JSON text, poses them and compares bones, slots and hit boxes with numbers
 * worked out by hand. Some tests read a small skeleton of their own; the others share a fixture
 * that holds one data object and one skeleton made from it. An animation writes local values into
 * the skeleton, and updateWorldTransform then turns these into world values, so world checks need
 * both steps in that order. SkeletonBounds takes a copy of the pose when it is updated and must be
 * updated again after a change.
 */
#include "SkeletonTestData.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonBounds.h"
#include "engine/skeleton/detail/Animation.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace engine::skeleton {
namespace {

// A root and a child given as JSON fragments, with the world values the child should end up with.
struct ChainCase {
    const char* name;
    const char* parentBone; // JSON members of the parent bone (besides its name)
    const char* childBone;  // JSON members of the child bone (besides name and parent)
    Vec2 childWorld;
    float childWorldRotation;
    float childWorldScaleX;
};

// Worked example: a parent at x 10, turned 90 degrees and scaled by 2 along x, carries a child at
// local x 100 to 200 units up, so to (10, 200). Rotations are compared as plain numbers, which is
// why 180 + 45 is listed as -135 and not 225. With onlyTranslation the position still goes through
// the parent (100 * 4, turned upwards), while rotation and scale stay the child's own.
const ChainCase CHAIN_CASES[] = {
    {"unrotated parent", R"("x": 5, "y": 5)", R"("x": 100)", {105, 5}, 0, 1},
    {"parent turned a quarter", R"("x": 10, "rotation": 90)", R"("x": 100)", {10, 100}, 90, 1},
    {"parent turned and scaled", R"("x": 10, "rotation": 90, "scaleX": 2)", R"("x": 100)", {10, 200}, 90, 2},
    {"child turned on a half-turned parent",
     R"("rotation": 180)",
     R"("x": 50, "y": 20, "rotation": 45)",
     {-50, -20},
     -135,
     1},
    {"child scaled on a scaled parent",
     R"("scaleX": 3, "scaleY": 0.5)",
     R"("x": 10, "y": 10, "scaleX": 2)",
     {30, 5},
     0,
     6},
    {"translation only ignores the parent's turn",
     R"("rotation": 90, "scaleX": 4)",
     R"("x": 100, "transform": "onlyTranslation")",
     {0, 400},
     0,
     1},
};

TEST(SkeletonPose, ChildWorldTransformFollowsTheParent)
{
    for (const ChainCase& c : CHAIN_CASES) {
        // The fragments land inside bone objects whose name is already written, so they must be
        // comma-separated members without outer braces.
        const std::string json = std::string(R"({"bones": [{"name": "root", )") + c.parentBone +
                                 R"(}, {"name": "child", "parent": "root", )" + c.childBone + "}]}";
        const auto data = test::readSkeleton(json);
        ASSERT_TRUE(data) << c.name;
        Skeleton skeleton(data);
        skeleton.updateWorldTransform();
        const Bone* child = skeleton.findBone("child");
        EXPECT_NEAR(child->getWorldX(), c.childWorld.x, 1e-3f) << c.name;
        EXPECT_NEAR(child->getWorldY(), c.childWorld.y, 1e-3f) << c.name;
        EXPECT_NEAR(child->getWorldRotationX(), c.childWorldRotation, 1e-3f) << c.name;
        EXPECT_NEAR(child->getWorldScaleX(), c.childWorldScaleX, 1e-3f) << c.name;
    }
}

TEST(SkeletonPose, LocalAndWorldPointsRoundTrip)
{
    // Rotation together with uneven scale makes the inverse more than a transposed rotation, so a
    // shortcut in worldToLocal would show.
    const auto data = test::readSkeleton(R"({"bones": [{"name": "root", "x": 3, "rotation": 30, "scaleY": 2}]})");
    Skeleton skeleton(data);
    const Bone& root = *skeleton.findBone("root");
    const Vec2 world = root.localToWorld({4, -7});
    EXPECT_TRUE(root.worldToLocal(world).fuzzyEquals({4, -7}, 1e-4f));
}

// Gives each test a fresh skeleton of TWO_BONES_JSON, so poses do not leak between tests.
class AnimatedPose : public ::testing::Test {
protected:
    AnimatedPose() : data_(test::readSkeleton(test::TWO_BONES_JSON)), skeleton_(data_) {}

    // Does not go back to the setup pose first: values the animation does not key stay as the last
    // call left them. The name must exist in the data, as the lookup result is used unchecked.
    void pose(const char* animation, float time)
    {
        data_->findAnimation(animation)->apply(skeleton_, time);
        skeleton_.updateWorldTransform();
    }
    Bone& arm() { return *skeleton_.findBone("arm"); }
    Slot& face() { return *skeleton_.findSlot("face"); }

    // Declared before skeleton_ because members are initialised in this order and the skeleton is
    // built from the data.
    std::shared_ptr<const SkeletonData> data_;
    Skeleton skeleton_;
};

TEST_F(AnimatedPose, BoneTimelinesInterpolateBetweenKeys)
{
    // At 0.25 s "wave" is halfway from 0 to 90, so 45. At 5 s it is past its last key and holds
    // that key's 0. "idle" at 1 of 2 s has moved 5 of 10 units.
    const struct {
        const char* animation;
        float time;
        float rotation;
        float x;
    } cases[] = {
        {"wave", 0.0f, 0.0f, 0.0f},   {"wave", 0.25f, 45.0f, 0.0f}, {"wave", 0.5f, 90.0f, 0.0f},
        {"wave", 0.75f, 45.0f, 0.0f}, {"wave", 5.0f, 0.0f, 0.0f},   {"idle", 1.0f, 0.0f, 5.0f},
    };
    for (const auto& c : cases) {
        // Without the reset, a case could pass or fail on what the case before it left behind.
        skeleton_.setToSetupPose();
        pose(c.animation, c.time);
        EXPECT_NEAR(arm().getRotation(), c.rotation, 1e-3f) << c.animation << " at " << c.time;
        EXPECT_NEAR(arm().getX(), c.x, 1e-3f) << c.animation << " at " << c.time;
    }
}

TEST_F(AnimatedPose, SlotTimelinesSwapAttachmentsAndFadeColour)
{
    // Attachment keys switch at their time and do not blend: 0.1 s still shows the first key, and
    // 0.25 s already counts as the second.
    pose("blink", 0.1f);
    EXPECT_EQ(face().getAttachment()->name, "open");
    pose("blink", 0.25f);
    EXPECT_EQ(face().getAttachment()->name, "closed");
    // The colour key goes from alpha 255 to 128 (hex 80) over 0.5 s, so halfway it has lost half
    // of 127/255, leaving about 0.751.
    EXPECT_NEAR(face().getColor().a, 1.0f - 0.5f * (127.0f / 255.0f), 1e-3f);
}

TEST_F(AnimatedPose, SetupPoseResetsBonesAndSlots)
{
    // Both animations are applied so that bones and slots are away from setup, and each reset can
    // be seen to touch its own half.
    pose("wave", 0.5f);
    pose("blink", 0.5f);
    skeleton_.setAttachment("001", "");
    skeleton_.setBonesToSetupPose();
    EXPECT_FLOAT_EQ(arm().getRotation(), 0.0f);
    EXPECT_EQ(face().getAttachment()->name, "closed") << "bones only";
    skeleton_.setSlotsToSetupPose();
    EXPECT_EQ(face().getAttachment()->name, "open");
    EXPECT_FLOAT_EQ(face().getColor().a, 1.0f);
    EXPECT_EQ(skeleton_.findSlot("001")->getAttachment()->name, "001");
}

TEST(SkeletonPose, RotationTakesTheShortWayBetweenKeys)
{
    const auto data = test::readSkeleton(R"({"bones": [{"name": "root"}], "animations": {"spin": {"bones": {"root":
        {"rotate": [{"time": 0, "angle": 170}, {"time": 1, "angle": -170}]}}}}})");
    Skeleton skeleton(data);
    data->findAnimation("spin")->apply(skeleton, 0.5f);
    // From 170 to -170 the short way is 20 degrees through 180; plain mixing would give 0. Adding
    // 360 before fmod lets both 180 and -180 pass.
    EXPECT_NEAR(std::fmod(skeleton.findBone("root")->getRotation() + 360.0f, 360.0f), 180.0f, 1e-3f);
}

TEST_F(AnimatedPose, SwitchingAnimationsReturnsWhatTheNewOneDoesNotKeyToSetup)
{
    AnimationState state(data_);
    state.setAnimation(0, "wave", false);
    state.update(0.5f);
    state.apply(skeleton_);
    ASSERT_NEAR(arm().getRotation(), 90.0f, 1e-3f);
    // "idle" moves the arm but has no rotation keys, so the 90 degrees left by "wave" must be
    // undone by the state itself.
    state.setAnimation(0, "idle", false);
    state.update(1.0f);
    state.apply(skeleton_);
    EXPECT_FLOAT_EQ(arm().getRotation(), 0.0f);
    EXPECT_NEAR(arm().getX(), 5.0f, 1e-3f);
}

TEST_F(AnimatedPose, BoundsFollowThePoseOfTheAppliedFrame)
{
    SkeletonBounds bounds;
    bounds.update(skeleton_);
    ASSERT_NE(bounds.getPolygon("001"), nullptr);
    // The box is 10 by 20 on the arm's origin at (0, 100), so it covers x 0 to 10 and y 100 to
    // 120.
    EXPECT_TRUE(bounds.containsPoint(5, 110));
    EXPECT_TRUE(bounds.getAabb().origin.fuzzyEquals({0, 100}, 1e-4f));
    EXPECT_TRUE(bounds.getAabb().size.toVec2().fuzzyEquals({10, 20}, 1e-4f));

    pose("wave", 0.5f); // the arm turned a quarter: the box now hangs to the left of the arm's origin
    EXPECT_TRUE(bounds.containsPoint(5, 110)) << "bounds keep the pose of their last update";
    bounds.update(skeleton_);
    EXPECT_FALSE(bounds.containsPoint(5, 110));
    // A quarter turn sends local (x, y) to (-y, 100 + x), so the box now covers x -20 to 0 and y
    // 100 to 110. The hit is reported as the attachment itself, which is compared by pointer.
    EXPECT_EQ(bounds.containsPoint(-10, 105), skeleton_.getAttachment("001", "001"));
    EXPECT_EQ(bounds.getPolygon(skeleton_.getAttachment("001", "001")), bounds.getPolygonForSlot("001"));
    const Rect box = bounds.getAabb();
    EXPECT_NEAR(box.getMinX(), -20, 1e-3f);
    EXPECT_NEAR(box.getMaxY(), 110, 1e-3f);

    skeleton_.setAttachment("001", "");
    bounds.update(skeleton_);
    // The face slot still has its region attachment, so this also shows that regions add nothing
    // to the bounds.
    EXPECT_TRUE(bounds.isEmpty());
    EXPECT_EQ(bounds.getPolygon("001"), nullptr);
    EXPECT_FALSE(bounds.aabbContainsPoint(0, 0));
}

} // namespace
} // namespace engine::skeleton
