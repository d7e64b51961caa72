#pragma once

#include "engine/core/core.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"
#include "tests/game/data/ResourceFolder.h"
#include "tests/support/HeadlessGL.h"

#include <gtest/gtest.h>
#include <string>

namespace characters_test {

// A running scene in a headless director over the game's real content, so the characters play
// the skeletons the game ships. Frames are 1/60 s.
class CharacterTest : public test_support::HeadlessGLTest {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    void SetUp() override
    {
        HeadlessGLTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        scene = engine::Scene::create();
        engine::Director::getInstance().runWithScene(scene);
        gl.renderFrames(1);
    }

    void frames(int count) { gl.renderFrames(count); }
    // Whole frames covering `seconds`, plus one for the frame that delivers what became due.
    void seconds(float duration) { frames(static_cast<int>(duration / FRAME + 0.5f) + 1); }

    static std::string playing(engine::skeleton::SkeletonAnimation* skeleton)
    {
        return skeleton->getCurrentAnimationName(0);
    }
    static bool looping(engine::skeleton::SkeletonAnimation* skeleton)
    {
        const engine::skeleton::TrackEntry* entry = skeleton->getCurrent(0);
        return entry != nullptr && entry->isLoop();
    }
    // The skeleton plays `name` on track 0, awake, looping or not.
    static void expectPlaying(engine::skeleton::SkeletonAnimation* skeleton, const std::string& name, bool loop)
    {
        EXPECT_EQ(playing(skeleton), name);
        EXPECT_EQ(looping(skeleton), loop) << name;
        EXPECT_FALSE(skeleton->isAnimationPaused()) << name;
    }
    // Seconds of a named animation of the skeleton's file; 0 when there is none.
    static float durationOf(engine::skeleton::SkeletonAnimation* skeleton, const std::string& name)
    {
        const engine::skeleton::Animation* animation = skeleton->getSkeleton().getData().findAnimation(name);
        return animation != nullptr ? animation->getDuration() : 0.0f;
    }

    game_test::ResourceFolder resources{CAKESHOP_SOURCE_DIR "/Resources"};
    engine::Scene* scene = nullptr;
};

} // namespace characters_test
