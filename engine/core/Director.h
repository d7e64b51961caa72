#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace render {
class Renderer;
}
class ActionManager;
class EventDispatcher;
class GLView;
class Label;
class Node;
class Scene;
class Scheduler;

// The frame loop and the scene stack. One per process (getInstance).
//
// A frame (mainLoop): the host feeds input through the event dispatcher, then the director
// runs the scheduler (whose first update callback, at Scheduler::PRIORITY_SYSTEM, steps the
// action manager), swaps in a pending scene, draws the running scene through the renderer if one
// is installed, calls the after-draw hook, swaps the view's buffers and drains the autorelease pool.
//
// Scene changes asked for during a frame (or between frames) take effect in the next swap: the
// scene that leaves the stack gets onExit and cleanup, the new top gets onEnter. A scene covered
// by pushScene stays entered but frozen (its nodes' timers, actions and listeners paused) and is
// not drawn; popScene thaws it.
class Director {
public:
    static Director& getInstance();

    // ----- scenes -----
    // The first scene (retained by the director); it enters in the next frame. With scenes already
    // on the stack it acts as replaceScene.
    void runWithScene(Scene* scene);
    // The top of the stack is replaced; the swap happens in the next frame.
    void replaceScene(Scene* scene);
    // The running scene stays below (entered, frozen, not drawn) until popScene.
    void pushScene(Scene* scene);
    // Ends the top scene; the one below runs again. Popping the last scene leaves none running.
    void popScene();
    // The scene drawn and touched; null before the first swap.
    Scene* getRunningScene() const { return runningScene_.get(); }
    std::size_t getSceneCount() const { return sceneStack_.size(); }
    // Ends every scene, stops every action and callback (tests call it between cases).
    void reset();

    // ----- the loop -----
    // One frame of dt seconds (the headless host passes 1/60).
    void mainLoop(float dt);
    // One frame of dt seconds that draws nothing: a window catching up on game time after a slow frame.
    void mainLoopWithoutDrawing(float dt);
    // Visits the running scene into the renderer, time standing still; the loop does it every
    // frame. A host calls it again when it needs the current frame's pixels (a headless shot, a
    // window's screenshot at the frame size).
    void drawScene();
    // Milliseconds of the main thread's CPU the last frame spent in the game and the engine
    // (callbacks, actions, the scene walk), the GL driver's work left out; and the driver's share
    // (its GL calls and presenting). Both 0 unless frames are timed.
    double getLastFrameCpuMs() const { return lastFrameCpuMs_; }
    double getLastFrameDriverCpuMs() const { return lastFrameDriverCpuMs_; }
    // Frames are timed only while this is on: reading the thread's clock is a system call a time.
    void setTimingFrames(bool on);
    // At the end of the next frame, once its release pool has drained (a scene replaced now goes in
    // that frame): the textures nothing uses any more leave the cache, and the memory freed
    // meanwhile goes back to the system. At a step change, what the step left behind held. Two
    // seconds apart at most often, so that steps changed in quick succession (the back key held,
    // random play) do not decode their pictures again at each change. The freed memory goes back
    // once the player has been idle for a second (no touch, no key, no step change): each page
    // handed back costs a fault when the allocator uses it again, and a player still playing
    // soon reuses most of it.
    void releaseUnusedSoon();
    // Background: no frames, no callbacks until startAnimation.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Seconds between frames the host aims for.
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    float getAnimationInterval() const { return animationInterval_; }
    std::uint64_t getTotalFrames() const { return totalFrames_; }
    // A corner of the canvas shows the stats text while this is on.
    void setDisplayStats(bool show) { displayStats_ = show; }
    bool isDisplayStats() const { return displayStats_; }
    // One or more lines, e.g. the frames and CPU of the last second.
    void setStatsText(const std::string& text);
    // Called after the scene is drawn, before the buffers are swapped (screenshots, ad frames).
    void setAfterDrawHook(std::function<void()> hook) { afterDraw_ = std::move(hook); }

    // ----- view -----
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return view_.get(); }
    // Design units: the view's visible size, or 640 x 960 without a view.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Size getWinSize() const;
    // Pixels.
    Size getFrameSize() const;

    Scheduler& getScheduler() { return *scheduler_; }
    ActionManager& getActionManager() { return *actionManager_; }
    EventDispatcher& getEventDispatcher() { return *eventDispatcher_; }
    // Null until a host with a GL context installs one; owned by the director from then on.
    render::Renderer* getRenderer() const { return renderer_.get(); }
    // Null removes the renderer (before its GL context goes).
    void setRenderer(std::unique_ptr<render::Renderer> renderer);

private:
    static constexpr int MIN_FRAMES_BETWEEN_RELEASES = 120;
    static constexpr int IDLE_FRAMES_BEFORE_MEMORY_RETURN = 60;
    // Of a drawn frame's 16.7 ms: at most this much uploads pictures made ahead to the GPU, and
    // (where there are no worker threads) begins decoding pictures ahead.
    static constexpr double UPLOAD_BUDGET_MS = 3.0;
    static constexpr double DECODE_BUDGET_MS = 4.0;

    struct FrozenScene {
        RefPtr<Scene> scene;
        // The nodes the freeze paused (not those the game had paused).
        std::vector<RefPtr<Node>> pausedNodes;
    };

    Director();
    ~Director();
    void setNextScene();
    bool isInStack(const Scene* scene) const;
    void endScene(Scene& scene);
    void freezeScene(Scene& scene);
    void thawScene(Scene& scene);
    void advance(float dt);
    void finishFrame(double cpuStartedMs, double driverCpuMs);
    void countIdleFrames();
    void drawStats();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::unique_ptr<render::Renderer> renderer_;
    RefPtr<GLView> view_;

    std::vector<RefPtr<Scene>> sceneStack_;
    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    bool sceneChangePending_ = false;
    std::vector<FrozenScene> frozenScenes_;

    bool animating_ = true;
    bool displayStats_ = false;
    int framesToRelease_ = 0; // 0: nothing asked for
    int framesSinceRelease_ = MIN_FRAMES_BETWEEN_RELEASES;
    bool memoryReturnDue_ = false; // textures were released: freed memory waits to go back
    int idleFrames_ = 0;
    unsigned long long lastInputCount_ = 0;
    float animationInterval_ = 1.0f / 60.0f;
    std::uint64_t totalFrames_ = 0;
    double lastFrameCpuMs_ = 0;
    double lastFrameDriverCpuMs_ = 0;
    std::string statsText_;
    // Made when the stats are first shown.
    RefPtr<Node> statsPlate_;
    RefPtr<Label> statsLabel_;
    std::function<void()> afterDraw_;
};

} // namespace engine
