#pragma once

#include "engine/core/core.h"
#include "engine/render/Image.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/HeadlessGLFixture.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace characters_test {

// A running scene in a headless director over the game's real content, so the characters play
// the skeletons the game ships, in the game test environment. Frames are 1/60 s.
class CharacterFixture : public test_support::HeadlessGLFixture {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    void SetUp() override
    {
        HeadlessGLFixture::SetUp();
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
    // Design-unit bounds of what the last frame drew over the empty background (the frame is
    // 640 x 960 pixels, one pixel a unit); empty when nothing was drawn.
    engine::Rect drawnBounds()
    {
        const engine::render::Image& image = gl.frameImage();
        const std::uint8_t* data = image.getData().data();
        const int width = image.getWidth();
        const int height = image.getHeight();
        auto differs = [&](int x, int y) {
            const std::uint8_t* pixel = data + 4 * (y * width + x);
            return pixel[0] != data[0] || pixel[1] != data[1] || pixel[2] != data[2];
        };
        int minX = width, maxX = -1, minRow = height, maxRow = -1;
        for (int row = 0; row < height; ++row) {
            for (int x = 0; x < width; ++x) {
                if (differs(x, row)) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                    minRow = std::min(minRow, row);
                    maxRow = std::max(maxRow, row);
                }
            }
        }
        if (maxX < 0) {
            return {};
        }
        return {static_cast<float>(minX), static_cast<float>(height - 1 - maxRow), static_cast<float>(maxX - minX + 1),
                static_cast<float>(maxRow - minRow + 1)};
    }
    // Seconds of a named animation of the skeleton's file; 0 when there is none.
    static float durationOf(engine::skeleton::SkeletonAnimation* skeleton, const std::string& name)
    {
        const engine::skeleton::Animation* animation = skeleton->getSkeleton().getData().findAnimation(name);
        return animation != nullptr ? animation->getDuration() : 0.0f;
    }

    test_support::GameTestEnvironment env{CAKESHOP_SOURCE_DIR "/Resources", {}};
    engine::Scene* scene = nullptr;
};

} // namespace characters_test
