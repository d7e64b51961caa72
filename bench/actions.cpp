// Cost of the action manager's frame with 10,000 running actions: one node each, half with a
// move, half with a sequence of moves and a callback.
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/core/core.h"
#include "engine/scene/Scene.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr int NODE_COUNT = 10000;
constexpr float FRAME = 1.0f / 60.0f;

FiniteTimeAction* makeAction(int index, int& callbacks)
{
    if (index % 2 == 0) {
        return MoveBy::create(1.0f, {10.0f, 5.0f});
    }
    return Sequence::create({MoveBy::create(0.5f, {10.0f, 0.0f}), MoveBy::create(0.5f, {-10.0f, 0.0f}),
                             CallFunc::create([&callbacks] { ++callbacks; })});
}

// A running scene with NODE_COUNT nodes; the director is reset afterwards.
class Crowd {
public:
    Crowd()
    {
        Director::getInstance().reset();
        scene_ = Scene::create();
        Director::getInstance().runWithScene(scene_.get());
        Director::getInstance().mainLoop(FRAME);
        for (int i = 0; i < NODE_COUNT; ++i) {
            Node* node = Node::create();
            scene_->addChild(node);
            nodes_.push_back(node);
        }
    }
    ~Crowd()
    {
        Director::getInstance().reset();
        scene_ = RefPtr<Scene>();
        AutoreleasePool::instance().drain();
    }
    const std::vector<Node*>& nodes() const { return nodes_; }

private:
    RefPtr<Scene> scene_;
    std::vector<Node*> nodes_;
};

// Steady state: every node's action runs for ever and is stepped once per frame.
void BM_StepRunningActions(benchmark::State& state)
{
    Crowd crowd;
    int callbacks = 0;
    for (int i = 0; i < NODE_COUNT; ++i) {
        crowd.nodes()[i]->runAction(RepeatForever::create(makeAction(i, callbacks)));
    }
    ActionManager& actions = Director::getInstance().getActionManager();
    for (auto _ : state) {
        actions.update(FRAME);
    }
    benchmark::DoNotOptimize(callbacks);
    state.counters["actions"] = static_cast<double>(actions.getNumberOfRunningActions());
    state.SetItemsProcessed(state.iterations() * NODE_COUNT);
}
BENCHMARK(BM_StepRunningActions)->Unit(benchmark::kMicrosecond);

// Churn: every frame each node gets a new action that finishes within the frame, so the frame
// pays for scheduling, stepping, stopping and releasing 10,000 actions (and draining the pool).
void BM_ScheduleStepAndFinishActions(benchmark::State& state)
{
    Crowd crowd;
    int callbacks = 0;
    for (auto _ : state) {
        for (Node* node : crowd.nodes()) {
            node->runAction(Sequence::create(
                {MoveBy::create(0.0f, {1.0f, 0.0f}), CallFunc::create([&callbacks] { ++callbacks; })}));
        }
        Director::getInstance().mainLoop(FRAME);
    }
    benchmark::DoNotOptimize(callbacks);
    state.SetItemsProcessed(state.iterations() * NODE_COUNT);
}
BENCHMARK(BM_ScheduleStepAndFinishActions)->Unit(benchmark::kMicrosecond);

} // namespace
