#include "engine/core/Director.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/core/ActionManager.h"
#include "engine/core/GLView.h"
#include "engine/core/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/detail/CpuTime.h"
#include "engine/platform/detail/FreedMemory.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/detail/TextureUploads.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

namespace {
// Reported as the visible, window and frame size while no view is set, so layout code still gets a
// usable canvas.
constexpr Size DEFAULT_CANVAS{640.0f, 960.0f};
constexpr float STATS_FONT_SIZE = 16.0f; // design units
constexpr float STATS_MARGIN = 6.0f;     // design units around the text
} // namespace

Director& Director::getInstance()
{
    // Never destroyed: nodes reach the director from their destructors, up to the end of the process.
    static Director* const instance = new Director();
    return *instance;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()), actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>())
{
    // Actions advance before any other callback of the frame, so a callback sees this frame's positions.
    ActionManager* actions = actionManager_.get();
    scheduler_->scheduleUpdate(actions, Scheduler::PRIORITY_SYSTEM, false,
                               [actions](float dt) { actions->update(dt); });
}

void Director::setRenderer(std::unique_ptr<render::Renderer> renderer)
{
    renderer_ = std::move(renderer);
}

Director::~Director() = default;

// ----- scenes -----

void Director::runWithScene(Scene* scene)
{
    if (!scene) {
        return;
    }
    if (!sceneStack_.empty()) {
        replaceScene(scene);
        return;
    }
    pushScene(scene);
}

void Director::replaceScene(Scene* scene)
{
    if (!scene) {
        return;
    }
    if (sceneStack_.empty()) {
        pushScene(scene);
        return;
    }
    // If the replaced scene is the running one, runningScene_ still holds it, so it survives until
    // setNextScene() has ended it.
    sceneStack_.back() = RefPtr<Scene>(scene);
    nextScene_ = scene;
    sceneChangePending_ = true;
}

void Director::pushScene(Scene* scene)
{
    if (!scene) {
        return;
    }
    sceneStack_.emplace_back(scene);
    nextScene_ = scene;
    sceneChangePending_ = true;
}

void Director::popScene()
{
    if (sceneStack_.empty()) {
        return;
    }
    sceneStack_.pop_back();
    // Popping the last scene leaves a null next scene: setNextScene() then ends the running one
    // and enters nothing.
    nextScene_ = sceneStack_.empty() ? RefPtr<Scene>() : sceneStack_.back();
    sceneChangePending_ = true;
}

bool Director::isInStack(const Scene* scene) const
{
    return std::any_of(sceneStack_.begin(), sceneStack_.end(),
                       [scene](const RefPtr<Scene>& s) { return s.get() == scene; });
}

void Director::setNextScene()
{
    // Cleared before the exit and enter hooks run, so a change requested by a hook stays pending
    // for the next frame.
    sceneChangePending_ = false;
    RefPtr<Scene> next = nextScene_;
    nextScene_ = RefPtr<Scene>();
    // Changes within one frame collapse into the last. With A running, pushing B and popping it
    // again makes A the next scene, so A is neither frozen nor re-entered.
    if (next == runningScene_) {
        return;
    }
    if (runningScene_) {
        if (isInStack(runningScene_.get())) {
            // Covered by a pushed scene: it stays entered but frozen until it is on top again.
            freezeScene(*runningScene_);
        } else {
            endScene(*runningScene_);
        }
    }
    runningScene_ = next;
    if (!runningScene_) {
        return;
    }
    // A covered scene is still running and only needs thawing. One that was buried before it was
    // ever shown, as when two pushes fall in one frame, is entered here for the first time.
    if (runningScene_->isRunning()) {
        thawScene(*runningScene_);
    } else {
        runningScene_->onEnter();
    }
}

void Director::endScene(Scene& scene)
{
    // Also drops the frozen record, whose references would otherwise keep the scene and its paused
    // nodes alive.
    thawScene(scene);
    if (scene.isRunning()) {
        scene.onExit();
    }
    scene.cleanup();
}

namespace {
void collectSubtree(Node& node, std::vector<Node*>& nodes)
{
    nodes.push_back(&node);
    // Naming Node's version keeps a subclass's own getChildren() from changing which nodes the
    // walk reaches.
    for (Node* child : node.Node::getChildren()) {
        collectSubtree(*child, nodes);
    }
}
} // namespace

void Director::freezeScene(Scene& scene)
{
    FrozenScene frozen{RefPtr<Scene>(&scene), {}};
    std::vector<Node*> nodes;
    collectSubtree(scene, nodes);
    for (Node* node : nodes) {
        // Nodes the game paused itself stay paused when the scene thaws.
        if (node->isRunning() && !scheduler_->isTargetPaused(node) && !actionManager_->isTargetPaused(node)) {
            node->pause();
            // Held by reference, because a node removed while its scene is covered must still
            // exist when thawScene() checks it.
            frozen.pausedNodes.emplace_back(node);
        }
    }
    frozenScenes_.push_back(std::move(frozen));
}

void Director::thawScene(Scene& scene)
{
    const auto it = std::find_if(frozenScenes_.begin(), frozenScenes_.end(),
                                 [&scene](const FrozenScene& f) { return f.scene.get() == &scene; });
    if (it == frozenScenes_.end()) {
        return;
    }
    // Moved out and erased first, so the loop does not depend on frozenScenes_ while nodes resume.
    // The record's references go when this returns.
    const FrozenScene frozen = std::move(*it);
    frozenScenes_.erase(it);
    for (const RefPtr<Node>& node : frozen.pausedNodes) {
        // A node that stopped running while the scene was covered is not resumed.
        if (node->isRunning()) {
            node->resume();
        }
    }
}

void Director::reset()
{
    // The locals keep the scenes alive to the end of the reset, while the cleared members let exit
    // hooks see no running scene and an empty stack.
    const RefPtr<Scene> running = runningScene_;
    std::vector<RefPtr<Scene>> stack = std::move(sceneStack_);
    sceneStack_.clear();
    nextScene_ = RefPtr<Scene>();
    runningScene_ = RefPtr<Scene>();
    sceneChangePending_ = false;
    // Top first, as a player leaving the game would unwind them.
    if (running) {
        endScene(*running);
    }
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (*it != running && (*it)->isRunning()) {
            endScene(**it);
        }
    }
    frozenScenes_.clear();
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    scheduler_->setTimeScale(1.0f);
    eventDispatcher_->removeAllEventListeners();
    animating_ = true;
}

// ----- the loop -----

void Director::mainLoop(float dt)
{
    if (!animating_) {
        return;
    }
    const double started = platform::threadCpuMilliseconds();
    advance(dt);
    drawScene();
    if (afterDraw_) {
        afterDraw_();
    }
    double driverCpuMs = renderer_ && view_ ? renderer_->getFrameStats().driverCpuMs : 0.0;
    if (view_) {
        // Presenting is the driver's and the display's work too (a copy, a wait for the display).
        const double swapStarted = platform::threadCpuMilliseconds();
        view_->swapBuffers();
        // Pictures decoded ahead go to the GPU a few at a time, after the frame is shown; a frame
        // nobody sees leaves them until a draw that is rasterised needs them.
        if (!renderer_ || renderer_->isRasterising()) {
            render::TextureUploads::getInstance().uploadWithin(UPLOAD_BUDGET_MS);
        }
        driverCpuMs += platform::threadCpuMilliseconds() - swapStarted;
    }
    render::TextureCache::getInstance().prepareAhead(DECODE_BUDGET_MS);
    finishFrame(started, driverCpuMs);
}

// The same frame without drawing, the afterDraw_ hook or the swap: callbacks, scene changes, the
// pool drain and the frame count still happen.
void Director::mainLoopWithoutDrawing(float dt)
{
    if (!animating_) {
        return;
    }
    const double started = platform::threadCpuMilliseconds();
    advance(dt);
    finishFrame(started, 0.0);
}

void Director::advance(float dt)
{
    scheduler_->update(dt);
    // Checked after the update, so a scene requested by a callback is already the one drawn this
    // frame.
    if (sceneChangePending_) {
        setNextScene();
    }
}

void Director::finishFrame(double cpuStartedMs, double driverCpuMs)
{
    AutoreleasePool::instance().drain();
    ++framesSinceRelease_;
    countIdleFrames();
    if (framesToRelease_ > 0 && --framesToRelease_ == 0) {
        render::TextureCache::getInstance().removeUnusedTextures();
        framesSinceRelease_ = 0;
        memoryReturnDue_ = true;
    }
    if (memoryReturnDue_ && framesToRelease_ == 0 && idleFrames_ >= IDLE_FRAMES_BEFORE_MEMORY_RETURN) {
        platform::returnFreedMemory();
        memoryReturnDue_ = false;
    }
    ++totalFrames_;
    // The frame's own work: all but the GL calls and presenting.
    lastFrameCpuMs_ = std::max(0.0, platform::threadCpuMilliseconds() - cpuStartedMs - driverCpuMs);
    lastFrameDriverCpuMs_ = driverCpuMs;
}

void Director::countIdleFrames()
{
    const unsigned long long inputs = eventDispatcher_->getInputCount();
    idleFrames_ = inputs == lastInputCount_ ? idleFrames_ + 1 : 0;
    lastInputCount_ = inputs;
}

void Director::releaseUnusedSoon()
{
    idleFrames_ = 0;
    if (framesToRelease_ == 0) {
        framesToRelease_ = std::max(2, MIN_FRAMES_BETWEEN_RELEASES - framesSinceRelease_);
    }
}

void Director::setTimingFrames(bool on)
{
    platform::setThreadCpuTiming(on);
    if (!on) {
        lastFrameCpuMs_ = lastFrameDriverCpuMs_ = 0;
    }
}

void Director::drawScene()
{
    // Drawing needs both a GL view and a renderer; without them a frame still runs everything else.
    if (!renderer_ || !view_) {
        return;
    }
    // GL calls go to the current context, so this must precede beginFrame().
    view_->makeCurrent();
    renderer_->beginFrame(view_->getRenderViewport(), view_->getDesignResolutionSize(), {0, 0, 0, 1},
                          view_->getRenderSurfaceSize(), view_->keepsLastFrame());
    if (runningScene_) {
        runningScene_->visit(*renderer_, AffineTransform::identity(), 255, Color3B::white());
    }
    // Drawn after the scene so that the text lies on top of it.
    if (displayStats_) {
        drawStats();
    }
    renderer_->endFrame();
}

void Director::setStatsText(const std::string& text)
{
    statsText_ = text;
    if (statsLabel_) {
        statsLabel_->setString(text);
    }
}

void Director::drawStats()
{
    if (statsText_.empty()) {
        return;
    }
    // Built on the first draw that has text, then reused; later text arrives through
    // setStatsText().
    if (!statsLabel_) {
        statsLabel_ = RefPtr<Label>(Label::create(statsText_, "", STATS_FONT_SIZE));
        statsPlate_ = RefPtr<Node>(LayerColor::create(Color4B{0, 0, 0, 160}));
        if (!statsLabel_ || !statsPlate_) {
            return;
        }
        statsLabel_->setAnchorPoint({0, 0});
        statsLabel_->setPosition({STATS_MARGIN, STATS_MARGIN});
        statsPlate_->addChild(statsLabel_.get());
    }
    // The bottom left corner of the visible canvas, on a dark plate that keeps the text legible.
    const Size text = statsLabel_->getContentSize();
    // Sized anew each draw, as the text may have changed: a 100 x 16 text gets a 112 x 28 plate, 6
    // units on every side.
    statsPlate_->setContentSize({text.width + 2 * STATS_MARGIN, text.height + 2 * STATS_MARGIN});
    statsPlate_->setPosition(getVisibleOrigin());
    // The plate belongs to no scene, so it is visited directly, and its child label is drawn with
    // it.
    statsPlate_->visit(*renderer_, AffineTransform::identity(), 255, Color3B::white());
}

// ----- view -----

void Director::setOpenGLView(GLView* view)
{
    view_ = RefPtr<GLView>(view);
}

Size Director::getVisibleSize() const
{
    return view_ ? view_->getVisibleSize() : DEFAULT_CANVAS;
}

Vec2 Director::getVisibleOrigin() const
{
    return view_ ? view_->getVisibleOrigin() : Vec2{};
}

Size Director::getWinSize() const
{
    return view_ ? view_->getDesignResolutionSize() : DEFAULT_CANVAS;
}

Size Director::getFrameSize() const
{
    return view_ ? view_->getFrameSize() : DEFAULT_CANVAS;
}

} // namespace engine
