// Frame animations on sprites.
#include "engine/scene/Animate.h"

#include "engine/core/Director.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationCache.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/support/HeadlessGL.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The sprite starts on frames[3], which threeFrames leaves out. So shownFrame gives 3 only while
// no animation has touched the sprite or after the original frame was restored.
class AnimateTest : public render_test::SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be tested here
        // before the scene or GL is used.
        if (IsSkipped()) {
            return;
        }
        render::Texture2D* sheet =
            render::TextureCache::getInstance().addImage(render_test::solidImage(32, 8, {255, 255, 255, 255}), "s");
        // The 32 x 8 sheet is cut into four 8 x 8 frames side by side, at x = 0, 8, 16 and 24.
        for (int i = 0; i < 4; ++i) {
            frames.emplace_back(render::SpriteFrame::create(sheet, Rect{8.0f * float(i), 0, 8, 8}));
        }
        sprite = Sprite::createWithSpriteFrame(frames[3].get());
        scene->addChild(sprite);
        gl.renderFrames(1);
    }

    // Which of the frames the sprite shows, -1 for none of them.
    int shownFrame() const
    {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (sprite->isFrameDisplayed(frames[i].get())) {
                return int(i);
            }
        }
        return -1;
    }

    render::Animation* threeFrames(unsigned loops)
    {
        return render::Animation::createWithSpriteFrames({frames[0].get(), frames[1].get(), frames[2].get()}, 0.1f,
                                                         loops);
    }

    Sprite* sprite = nullptr;
    std::vector<RefPtr<render::SpriteFrame>> frames;
};

TEST_F(AnimateTest, ShowsEachFrameForItsDelayAndEndsOnTheLast)
{
    Animate* animate = Animate::create(threeFrames(1));
    // 3 frames x 0.1 s x 1 loop.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f);
    sprite->runAction(animate);
    // Frames of 1/60 s: 6 frames per picture.
    const std::pair<int, int> timeline[] = {{1, 0}, {5, 0}, {7, 1}, {11, 1}, {13, 2}, {18, 2}, {30, 2}};
    int done = 0;
    for (const auto& [frame, expected] : timeline) {
        // The timeline holds frame numbers counted from the start, so only the difference is
        // rendered: 1, then 4, then 2. The checks sit one frame either side of each change, at 5
        // and 7 and at 11 and 13, so rounding in the summed time cannot upset them.
        gl.renderFrames(frame - done);
        done = frame;
        EXPECT_EQ(shownFrame(), expected) << "after frame " << frame;
    }
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, LoopsAndCanRestoreTheOriginalFrame)
{
    render::Animation* animation = threeFrames(2);
    animation->setRestoreOriginalFrame(true);
    render::AnimationCache::getInstance().addAnimation(animation, "blink");
    Animate* animate = Animate::create(render::AnimationCache::getInstance().getAnimation("blink"));
    // 3 frames x 0.1 s x 2 loops; the duration covers all loops.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
    sprite->runAction(animate);
    gl.renderFrames(20); // 0.33 s: second loop, first picture
    EXPECT_EQ(shownFrame(), 0);
    // 40 frames are 0.67 s, past the end at 0.6 s, so the restore has happened.
    gl.renderFrames(20);
    EXPECT_EQ(shownFrame(), 3) << "the frame shown before the animation";
}

TEST_F(AnimateTest, NullAnimationAndUnknownNames)
{
    EXPECT_EQ(Animate::create(nullptr), nullptr);
    EXPECT_EQ(render::AnimationCache::getInstance().getAnimation("none"), nullptr);
    render::Animation* animation = render::Animation::create();
    // An unknown name adds no entry at all, rather than an entry without a picture.
    animation->addSpriteFrameWithName("no-such-frame.png");
    EXPECT_TRUE(animation->getFrames().empty());
}

} // namespace
