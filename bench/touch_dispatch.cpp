// One touch (down and up) through 1,000 touch listeners on 1,000 nodes of the running scene.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/events/events.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr int NODES = 1000;
// With children at z -1, 0, 1 in turn, the back-most node is the first of the first layer and
// the front-most the last z = 1 child of the last layer.
constexpr int BACK_MOST = 0;
constexpr int FRONT_MOST = NODES - 2;

// Nodes in ten layers of a hundred; only the node `claimer` (in drawing order) claims the touch.
class TouchScene {
public:
    explicit TouchScene(int claimer)
    {
        Director& director = Director::getInstance();
        director.reset();
        director.getEventDispatcher().removeAllEventListeners();
        scene_ = Scene::create();
        int index = 0;
        for (int layer = 0; layer < 10; ++layer) {
            Node* parent = Node::create();
            scene_->addChild(parent, layer);
            for (int i = 0; i < NODES / 10; ++i, ++index) {
                Node* node = Node::create();
                parent->addChild(node, i % 3 - 1);
                EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
                listener->setSwallowTouches(true);
                const bool claims = index == claimer;
                listener->onTouchBegan = [claims](Touch*, Event*) { return claims; };
                listener->onTouchEnded = [this](Touch*, Event*) { ++ended_; };
                director.getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
            }
        }
        director.runWithScene(scene_.get());
        director.mainLoop(1.0f / 60.0f);
    }
    ~TouchScene()
    {
        scene_ = RefPtr<Scene>();
        Director::getInstance().reset();
        Director::getInstance().getEventDispatcher().removeAllEventListeners();
        AutoreleasePool::instance().drain();
    }

    int ended() const { return ended_; }

private:
    RefPtr<Scene> scene_;
    int ended_ = 0;
};

void touchOnce(benchmark::State& state, const TouchScene& scene)
{
    EventDispatcher& dispatcher = Director::getInstance().getEventDispatcher();
    for (auto _ : state) {
        dispatcher.dispatchTouch(TouchPhase::Began, 0, {320, 480});
        dispatcher.dispatchTouch(TouchPhase::Ended, 0, {320, 480});
    }
    if (scene.ended() != static_cast<int>(state.iterations())) {
        state.SkipWithError("the touch did not reach its claimer");
    }
    state.SetItemsProcessed(state.iterations());
}

// Every listener is asked: the claimer is the back-most node.
void BM_TouchThroughAllListeners(benchmark::State& state)
{
    const TouchScene scene(BACK_MOST);
    touchOnce(state, scene);
}
BENCHMARK(BM_TouchThroughAllListeners)->Unit(benchmark::kMicrosecond);

// The front-most node claims and swallows: the order is still computed over the whole tree.
void BM_TouchClaimedByFrontMost(benchmark::State& state)
{
    const TouchScene scene(FRONT_MOST);
    touchOnce(state, scene);
}
BENCHMARK(BM_TouchClaimedByFrontMost)->Unit(benchmark::kMicrosecond);

} // namespace
