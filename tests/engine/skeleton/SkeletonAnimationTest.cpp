/*
 * Runs the skeleton node as a game would: it loads files, plays animations, and reads back bones,
 * slots, bounds and notifications. Most of the playback is driven by calling the node's update
 * directly with a fixed step, while one test lets the director drive it inside a running scene.
 * The fixture keeps a step counter and a log that the listeners share, so expected entries read as
 * step and event. The later tests cover a node removed by its own listener and files that cannot
 * be loaded, where a usable but empty node is still expected.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonBounds.h"
#include "tests/support/LogCapture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace engine::skeleton {
namespace {

constexpr float FRAME = 1.0f / 60.0f;
// Path without an extension; the skeleton and its atlas share the name and differ only in ".json"
// and ".atlas".
const std::string SAMPLE = std::string(CAKESHOP_SOURCE_DIR) + "/Resources/gallery/skeleton/cupcake";

using engine::testing::LogCapture;

class SkeletonNode : public ::testing::Test {
protected:
    // The director and the pool are shared by the whole process, so a test must not leave its
    // scene to the next. Draining after the reset also lets go of objects the reset itself put
    // into the pool.
    void TearDown() override
    {
        Director::getInstance().reset();
        AutoreleasePool::instance().drain();
    }

    RefPtr<SkeletonAnimation> sample()
    {
        RefPtr<SkeletonAnimation> node = SkeletonAnimation::createWithFile(SAMPLE + ".json", SAMPLE + ".atlas");
        // An EXPECT, because the ASSERT macros return without a value and cannot be used in a
        // function that returns the node.
        EXPECT_TRUE(node->isLoaded());
        return node;
    }

    // Records "frame: event name=int" and the start/complete notifications.
    void record(SkeletonAnimation& node)
    {
        node.setStartListener([this](int, const std::string& name) { log_.push_back(at() + "start " + name); });
        node.setCompleteListener([this](int, const std::string& name) { log_.push_back(at() + "complete " + name); });
        node.setEventListener([this](int, const std::string&, const Event& event) {
            log_.push_back(at() + event.name + "=" + std::to_string(event.intValue));
        });
    }
    std::string at() const { return std::to_string(frame_) + ": "; }
    // Steps the node without a scene or director. The counter rises before the update, so the
    // first step is logged as 1.
    void frames(SkeletonAnimation& node, int count)
    {
        for (int i = 0; i < count; ++i) {
            ++frame_;
            node.update(FRAME);
        }
    }

    int frame_ = 0;
    std::vector<std::string> log_;
};

using Log = std::vector<std::string>;

TEST_F(SkeletonNode, SampleWavesWithItsSoundEventAndBlinks)
{
    auto node = sample();
    EXPECT_TRUE(node->hasAnimation("wave"));
    EXPECT_TRUE(node->hasAnimation("idle"));
    record(*node);
    ASSERT_TRUE(node->setAnimation(0, "wave", false));
    // 27 steps are 0.45 s, a moment when the blinking face is showing. The 33 steps after it
    // complete the one-second animation, with the normal face back in place.
    frames(*node, 27);
    EXPECT_EQ(node->findSlot("face")->getAttachment()->name, "face_blink");
    frames(*node, 33);
    EXPECT_EQ(log_, (Log{"1: start wave", "12: sound=4", "60: complete wave"}));
    EXPECT_EQ(node->findSlot("face")->getAttachment()->name, "face");
}

TEST_F(SkeletonNode, BonesReportWorldPositionsInTheNodesSpace)
{
    auto node = sample();
    node->setPosition(300, 200); // the node's own placement does not move bones in its space
    node->setToSetupPose();
    const Bone* arm = node->findBone("arm");
    ASSERT_TRUE(arm);
    EXPECT_FLOAT_EQ(arm->getWorldX(), 62.0f);
    EXPECT_FLOAT_EQ(arm->getWorldY(), 48.0f);
    EXPECT_NEAR(arm->getWorldRotationX(), 35.0f, 1e-4f);
    EXPECT_NEAR(node->findBone("cherry")->getWorldY(), 175.0f, 1e-4f);
    EXPECT_EQ(node->findBone("no such bone"), nullptr);
}

TEST_F(SkeletonNode, PausedSkeletonNeitherAdvancesNorFiresEvents)
{
    auto node = sample();
    record(*node);
    node->setAnimation(0, "wave", false);
    // 6 steps are 0.1 s, which stops short of the sound key at 0.2 s.
    frames(*node, 6);
    node->pause();
    EXPECT_TRUE(node->isAnimationPaused());
    const double pausedAt = node->getCurrent(0)->getTrackTime();
    frames(*node, 30);
    // Compared exactly: a paused track must not move by even a rounding error.
    EXPECT_EQ(node->getCurrent(0)->getTrackTime(), pausedAt);
    EXPECT_EQ(log_, (Log{"1: start wave"}));
    node->resume();
    frames(*node, 6);
    // The 30 paused steps raise the counter but not the track time. The sound at 0.2 s, step 12 of
    // playback, is therefore logged at 6 + 30 + 6 = 42.
    EXPECT_EQ(log_, (Log{"1: start wave", "42: sound=4"}));
}

TEST_F(SkeletonNode, SetupPoseResetsBonesAndSlotsAtOnce)
{
    auto node = sample();
    node->setAnimation(0, "wave", false);
    frames(*node, 27);
    // Makes sure the animation has really moved the arm away from its setup angle; otherwise the
    // reset below would prove nothing.
    ASSERT_NE(node->findBone("arm")->getRotation(), 35.0f);
    // There is no update between the reset and the checks, so the new values must be visible
    // immediately.
    node->setBonesToSetupPose();
    EXPECT_FLOAT_EQ(node->findBone("arm")->getRotation(), 35.0f);
    EXPECT_EQ(node->findSlot("face")->getAttachment()->name, "face_blink") << "slots untouched";
    node->setSlotsToSetupPose();
    EXPECT_EQ(node->findSlot("face")->getAttachment()->name, "face");
    EXPECT_TRUE(node->setAttachment("face", ""));
    EXPECT_EQ(node->findSlot("face")->getAttachment(), nullptr);
    EXPECT_FALSE(node->setAttachment("face", "no such picture"));
    node->setToSetupPose();
    EXPECT_EQ(node->findSlot("face")->getAttachment()->name, "face");
}

TEST_F(SkeletonNode, TouchPolygonComesFromTheFirstFrameOfTheAnimation)
{
    auto node = sample();
    node->setToSetupPose();
    node->setAnimation(0, "idle", false);
    // An update of zero applies the pose at time 0 without advancing, so the box can be read
    // before any time has passed.
    node->update(0.0f);
    const Attachment* box = node->getAttachment("001", "001");
    ASSERT_TRUE(box);
    SkeletonBounds bounds;
    bounds.update(node->getSkeleton());
    // The polygon is looked up by the attachment itself, so the pointer has to be the one the
    // skeleton currently shows in its slot.
    const Polygon* polygon = bounds.getPolygon(box);
    ASSERT_TRUE(polygon);
    EXPECT_TRUE(polygon->containsPoint({0, 90}));
    EXPECT_FALSE(polygon->containsPoint({200, 0}));
    // One end lies inside the polygon and the other far to the left, so the segment has to cross
    // the outline.
    EXPECT_TRUE(polygon->intersectsSegment({-100, 90}, {0, 90}));
    const Rect drawn = node->getSkeletonBoundingBox();
    // Only lower limits are checked, so the box must be at least about as large as the drawn
    // cupcake without being pinned to exact numbers.
    EXPECT_GT(drawn.size.width, 140.0f);
    EXPECT_GT(drawn.size.height, 170.0f);
}

TEST_F(SkeletonNode, UnknownAnimationIsLoggedAndNothingChanges)
{
    // Created first so that it captures everything logged during the test.
    LogCapture log;
    auto node = sample();
    node->setAnimation(0, "idle", true);
    EXPECT_EQ(node->setAnimation(0, "dance", true), nullptr);
    EXPECT_EQ(node->addAnimation(0, "dance", true), nullptr);
    EXPECT_TRUE(log.contains("no animation \"dance\""));
    EXPECT_EQ(node->getCurrentAnimationName(0), "idle");
    EXPECT_EQ(node->getCurrentAnimationName(3), "");
}

TEST_F(SkeletonNode, ScheduledWhileRunningInAScene)
{
    Scene* scene = Scene::create();
    auto node = sample();
    scene->addChild(node.get());
    Director::getInstance().runWithScene(scene);
    record(*node);
    node->setAnimation(0, "wave", true);
    // The loop counts with frame_ itself because the director calls the node's update here, not
    // frames().
    for (frame_ = 1; frame_ <= 150; ++frame_) {
        Director::getInstance().mainLoop(FRAME);
    }
    // Two whole loops and a half: one start, a sound per loop, a complete per finished loop.
    ASSERT_EQ(log_.size(), 6u) << ::testing::PrintToString(log_);
    // The step number is cut off before comparing, so this test does not depend on the step in
    // which the scene first updates the node.
    EXPECT_EQ(log_[0].substr(log_[0].find(' ') + 1), "start wave");
    // In 2.5 s the sound key at 0.2 s is passed at 0.2, 1.2 and 2.2 s. With one start and two
    // completions that makes the six entries.
    EXPECT_EQ(std::count_if(log_.begin(), log_.end(), [](const std::string& s) { return s.ends_with("sound=4"); }), 3);
}

TEST_F(SkeletonNode, ListenerMayRemoveTheNodeFromItsParent)
{
    RefPtr<Node> parent = Node::create();
    SkeletonAnimation* node = SkeletonAnimation::createWithFile(SAMPLE + ".json", SAMPLE + ".atlas");
    parent->addChild(node);
    AutoreleasePool::instance().drain(); // only the parent holds the skeleton now
    bool completed = false;
    node->setCompleteListener([&](int, const std::string&) {
        completed = true;
        // Drops the last reference to the node while its own update is still on the stack, so
        // update has to keep the node alive until the notifications are delivered.
        node->removeFromParent();
    });
    node->setAnimation(0, "wave", false);
    // Two seconds pass the end of the one-second animation, so the completion is delivered within
    // this single call.
    node->update(2.0f);
    EXPECT_TRUE(completed);
    // After the update only the flag and the parent are read, since the node may already be
    // destroyed.
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

// The contents of both files for one case, and a piece of the message that loading must log.
struct BrokenFiles {
    const char* name;
    const char* json;  // nullptr: no such file
    const char* atlas; // nullptr: no such file
    const char* logged;
};

const BrokenFiles BROKEN_FILES[] = {
    {"missing skeleton", nullptr, "page.png\nsize: 8,8\n", "not found"},
    {"missing atlas", R"({"bones": [{"name": "root"}]})", nullptr, "not found"},
    {"skeleton that is not JSON", "{\"bones\": [", "page.png\nsize: 8,8\n", "not valid JSON"},
    {"skeleton without bones", "{\"slots\": []}", "page.png\nsize: 8,8\n", "\"bones\""},
    {"atlas that is not an atlas", R"({"bones": [{"name": "root"}]})", "\x89PNG\r\n", "is not an atlas"},
    {"empty files", "", "", "is not an atlas"},
};

TEST_F(SkeletonNode, BrokenFilesGiveANodeThatDrawsAndPlaysNothing)
{
    // The process id in the name keeps test runs going on at the same time from overwriting each
    // other's files.
    const auto folder = std::filesystem::temp_directory_path() / ("skeleton-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (const BrokenFiles& c : BROKEN_FILES) {
        const std::string json = (folder / "broken.json").string();
        const std::string atlas = (folder / "broken.atlas").string();
        // Both files of the previous case are removed first; otherwise a case with a null pointer
        // would find the old file instead of a missing one.
        std::filesystem::remove(json);
        std::filesystem::remove(atlas);
        if (c.json) {
            // The temporary stream closes at the end of the statement, so the text is on disk
            // before the node reads it.
            std::ofstream(json) << c.json;
        }
        if (c.atlas) {
            std::ofstream(atlas) << c.atlas;
        }
        // A fresh capture for each case, so a message from an earlier one cannot satisfy the
        // check.
        LogCapture log;
        RefPtr<SkeletonAnimation> node = SkeletonAnimation::createWithFile(json, atlas);
        // A failed load still returns a node. Callers need not check for null, and isLoaded()
        // tells the difference.
        ASSERT_TRUE(node) << c.name;
        EXPECT_FALSE(node->isLoaded()) << c.name;
        EXPECT_TRUE(log.contains(c.logged)) << c.name;
        EXPECT_EQ(node->setAnimation(0, "animation", true), nullptr) << c.name;
        EXPECT_EQ(node->findBone("root"), nullptr) << c.name;
        // Updating and measuring a node without a skeleton must work and give empty results.
        node->update(FRAME);
        SkeletonBounds bounds;
        bounds.update(node->getSkeleton());
        EXPECT_TRUE(bounds.isEmpty()) << c.name;
        EXPECT_EQ(node->getSkeletonBoundingBox(), Rect()) << c.name;
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace engine::skeleton
