#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace engine::testing {

constexpr float FRAME = 1.0f / 60.0f;

inline void runFrames(int count, float dt = FRAME)
{
    for (int i = 0; i < count; ++i) {
        Director::getInstance().mainLoop(dt);
    }
}

// Counts its destructions, to tell a node that was removed from one that was destroyed.
class DestructionCounter : public Node {
public:
    static DestructionCounter* create(int* count)
    {
        DestructionCounter* node = createAutoreleased<DestructionCounter>();
        node->count_ = count;
        return node;
    }
    ~DestructionCounter() override { ++*count_; }

private:
    int* count_ = nullptr;
};

// Releases what a case autoreleased, so that nothing is left in the pool when the program ends.
class PoolDrainingFixture : public ::testing::Test {
protected:
    void TearDown() override { AutoreleasePool::instance().drain(); }
};

// A running scene and a frame pump. Nodes added to scene() run their actions and timers;
// every case ends with the director reset and the pool drained.
class FrameFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Director::getInstance().reset();
        scene_ = Scene::create();
        Director::getInstance().runWithScene(scene_.get());
        // The scene enters in the first frame.
        frame();
    }

    void TearDown() override
    {
        scene_ = RefPtr<Scene>();
        Director::getInstance().reset();
        AutoreleasePool::instance().drain();
    }

    Scene& scene() { return *scene_; }
    Director& director() { return Director::getInstance(); }

    void frame(float dt = FRAME) { Director::getInstance().mainLoop(dt); }
    void frames(int count, float dt = FRAME) { runFrames(count, dt); }

private:
    RefPtr<Scene> scene_;
};

} // namespace engine::testing
