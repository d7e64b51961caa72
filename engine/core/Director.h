#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

namespace render {
class Renderer;
}
class ActionManager;
class EventDispatcher;
class GLView;
class Scene;
class Scheduler;

// The frame loop and the scene stack. One per process (getInstance).
//
// A frame (mainLoop): the host feeds input through the event dispatcher, then the director
// runs the scheduler (which steps the action manager), swaps in a pending scene, draws the
// running scene through the renderer if the view has a GL context, and drains the autorelease pool.
class Director {
public:
    static Director& getInstance();

    // ----- scenes -----
    // The first scene; the stack must be empty.
    void runWithScene(Scene* scene);
    // The running scene is replaced at the start of the next frame.
    void replaceScene(Scene* scene);
    // The running scene stays below (paused, not exited) until popScene.
    void pushScene(Scene* scene);
    void popScene();
    Scene* getRunningScene() const { return runningScene_.get(); }
    std::size_t getSceneCount() const { return sceneStack_.size(); }
    // Ends every scene (on exit or between tests).
    void reset();

    // ----- the loop -----
    // One frame of dt seconds (the headless host passes 1/60).
    void mainLoop(float dt);
    // Background: no frames, no callbacks until startAnimation.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Seconds between frames the host aims for.
    void setAnimationInterval(float seconds) { animationInterval_ = seconds; }
    float getAnimationInterval() const { return animationInterval_; }
    std::uint64_t getTotalFrames() const { return totalFrames_; }
    void setDisplayStats(bool show) { displayStats_ = show; }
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
    // Null until a host with a GL context installs one.
    render::Renderer* getRenderer() const { return renderer_.get(); }
    void setRenderer(std::unique_ptr<render::Renderer> renderer);

private:
    Director();
    ~Director();
    void setNextScene();
    void drawScene();

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::unique_ptr<render::Renderer> renderer_;
    RefPtr<GLView> view_;

    std::vector<RefPtr<Scene>> sceneStack_;
    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    bool sendCleanupToScene_ = false;

    bool animating_ = true;
    bool displayStats_ = false;
    float animationInterval_ = 1.0f / 60.0f;
    std::uint64_t totalFrames_ = 0;
    std::function<void()> afterDraw_;
};

} // namespace engine
