#pragma once

#include "engine/core/core.h"
#include "engine/events/events.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/ui.h"
#include "game/data/WindowIndex.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

// The frame every full-screen window shares: the standard buttons and their show/hide rules, a
// transparent layer that swallows touches while an animation plays, the well-done animation with
// fireworks, elastic and pulse actions, the way into a mini-game and back, and update(), the hook
// through which the registry refreshes a window each time it is shown.
//
// A subclass builds its widget tree in init(), stores its root with setMLayout() and the
// standard buttons in the protected fields, and overrides onKeyReleased() for the back key.
//
// A window reaches the scene sequence and the window registry above it only through Shell, which
// the game's assembly installs; the registry tells each window it registers how to unregister it.
class WindowBase : public engine::Layer {
public:
    // What the windows ask of the shell around them. Empty members do nothing (and answer false).
    struct Shell {
        // The route's next step.
        std::function<void()> showNextScene;
        // Whether the window registry holds a window of that index.
        std::function<bool(EWINDOW_INDEX index)> isWindowRegistered;
        // The registry's window of that index shown (attached, refreshed) or hidden.
        std::function<void(EWINDOW_INDEX index, bool shown)> setWindowShown;
        // The menu overlay's folding list shown or hidden.
        std::function<void(bool shown)> setMenuListShown;
    };
    static void setShell(Shell shell);

    static constexpr const char* MINI_GAME_NOTIFICATION = "MINI_GAME_SEND_COIN";
    static constexpr const char* WELL_DONE_JSON = "Ani/welldone.json";
    static constexpr const char* WELL_DONE_ATLAS = "Ani/welldone.atlas";
    static constexpr const char* FIREWORKS_PARTICLES = "Particles/effect_yanhua.plist";
    static constexpr int SWALLOW_Z_ORDER = 20;
    static constexpr int WELL_DONE_Z_ORDER = 15;
    static constexpr int RANDOM_PARTICLE_Z_ORDER = 16;
    static constexpr int FIREWORKS_Z_ORDER = 11;

    WindowBase();
    ~WindowBase() override;
    bool init() override;
    // The back key reaches the window while it runs in the running scene.
    void onEnter() override;
    void onExit() override;

    using engine::Node::update;
    virtual void reset() {}
    // Refreshes the window from the shared state; the registry calls it at every show.
    virtual void update() {}
    // The render texture holding the window's picture of the cake, or null.
    virtual engine::RenderTexture* getPictureRender() = 0;
    virtual void hideMenu() {}
    virtual void showMenu() {}
    virtual EWINDOW_TYPE getWindowType() const { return windowType_; }
    virtual void setWindowType(EWINDOW_TYPE type) { windowType_ = type; }
    // The root of the window's widget tree; not owned (the tree is a child of the window).
    virtual engine::ui::Widget* getMLayout() const { return mLayout_; }
    virtual void setMLayout(engine::ui::Widget* layout) { mLayout_ = layout; }

    // Whether showBtnReturnAndNext brings Next back with Return; the oven's own flow decides when
    // its Next appears.
    virtual bool nextComesBackWithReturn() const { return true; }

    // Run by the destructor; the registry sets it on the windows it registers.
    void setDestroyedCallback(std::function<void()> destroyed) { destroyed_ = std::move(destroyed); }

    // The platform's key events; the base ignores them.
    virtual void onKeyPressed(engine::KeyCode key, engine::Event* event) {}
    virtual void onKeyReleased(engine::KeyCode key, engine::Event* event) {}

    // ----- standard buttons -----
    void btnOKCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnDevAdCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    // The squash of a pressed button (0.3 s). Null: nothing.
    void ButtonAction(engine::Node* node);
    void hideBtnOK();
    void showBtnOK();
    void hideBtnReturnAndNext();
    void showBtnReturnAndNext();
    void initSwallowTouchLayout();
    void showSwallowTouchLayout();
    void hideSwallowTouchLayout();

    // ----- the well-done animation -----
    // Builds the swallow layer and the well-done animation with its listeners (needs the root
    // layout).
    void initSkAni();
    void playWellDonwAni();
    void playFrozenAni();
    void playGreatAni();
    void playNotFrozenAni();
    void hideSkAni();
    // Four bursts one second apart on the root layout; the scene is not changed here.
    void playFireworksPartActionAndGoToNextScene();
    // name: a file under "Particles/", placed at the well-done animation.
    void addRandPart(const std::string& name);

    // ----- actions for nodes (null nodes: nothing) -----
    // delay: seconds before the bounce; callback: after it (may be empty).
    void NodeElasticAppear(engine::Node* node, std::function<void()> callback, float delay);
    void NodeElasticDisAppear(engine::Node* node, std::function<void()> callback, float delay);
    static engine::FiniteTimeAction* genBounceShowAction();
    static engine::FiniteTimeAction* genBounceDisappearAction();
    // duration: seconds of each half.
    void PulseNode(engine::Node* node, float scaleA, float scaleB, float duration, bool forever, bool stopFirst);
    // Times in seconds; callbacks may be empty.
    void scaleInToNodeAction(float delayBefore, std::function<void()> callbackBefore, float growTime, float shrinkTime,
                             float delayAfter, std::function<void()> callbackAfter, engine::Node* node);

    // ----- ads and navigation -----
    void showPlayPopAD();
    virtual void checkPlayAd() {}
    // The next scene after 1 s.
    void gotoNextScene();
    // After 1 s: marks the trip, pushes the mini-game scene and waits for its result.
    void gotoMiniGameScene();
    // The end of a mini-game trip; sender is not used.
    void onMiniGameResult(engine::Ref* sender);

    bool isAutoNext() const { return autoNext_; }
    void setAutoNext(bool autoNext) { autoNext_ = autoNext; }
    // False while the Return and Next buttons are hidden; back keys act only while true.
    bool isShowBtn() const { return isShowBtn_; }
    engine::skeleton::SkeletonAnimation* getWellDoneAni() const { return skWellDone_; }
    engine::ui::Layout* getSwallowLayout() const { return swallowLayout_; }

protected:
    // Builds the widget tree of the window's row of the UI path table, adds it and keeps it as the
    // root layout; a missing or broken layout is logged under `logTag` and answers null.
    engine::ui::Widget* loadRootLayout(EWINDOW_INDEX index, const char* logTag);
    // The root layout drawn into a new render texture of the window's size (RGBA8888), centred on
    // the window, with `hidden` (null entries skipped) hidden for the moment of drawing only.
    // Autoreleased, not attached; null without a root layout or GL.
    engine::RenderTexture* renderRootLayoutWithout(std::initializer_list<engine::Node*> hidden);
    // The root layout's widget of that name (searched through the whole tree), or null.
    engine::ui::Widget* seekWidget(const char* name) const;
    // A full-screen picture stretched by the two screen scale factors, its position with it.
    static void stretchToScreen(engine::Node* node);
    // The node's height multiplied by the vertical screen factor (null: nothing), so that on a
    // taller screen it keeps its place relative to the top and the bottom alike.
    static void scaleHeightToScreen(engine::Node* node);
    // The Return button and the menu overlay's folding list, shown or hidden together while the
    // child handles something.
    void setReturnAndMenuListShown(bool shown);
    // The route's next step at once, through the installed Shell.
    static void showNextScene();

    // The standard widgets of the layout; null when it has none. Not owned.
    engine::ui::Widget* btnNext_ = nullptr;
    engine::ui::Widget* btnReturn_ = nullptr;
    engine::ui::Widget* btnRefresh_ = nullptr;
    engine::ui::Widget* panelAd_ = nullptr;
    engine::ui::Widget* btnOK_ = nullptr;
    bool autoNext_ = true;
    bool isShowBtn_ = true;

private:
    void onWellDoneComplete(const std::string& animationName);
    void onWellDoneEvent(const engine::skeleton::Event& event);
    void playOnce(const char* animationName);
    // The node the window's own pieces hang from: the root layout, or the window without one.
    engine::Node* getPartsParent();
    void runAfterDelay(float seconds, std::function<void()> function);
    void showNativeAdOverOK();
    bool shouldShowNativeAd() const;
    void fireworksBurst();
    // The elastic appear / disappear: from startScale, the bounce, then the callback.
    static void runElastic(engine::Node* node, float startScale, engine::FiniteTimeAction* (*bounce)(),
                           std::function<void()> callback, float delay);
    static void reseedRandom();
    static Shell& shell();
    static bool isWindowRegistered(EWINDOW_INDEX index);
    // Nothing when the registry holds no window of that index.
    static void setRegisteredWindowShown(EWINDOW_INDEX index, bool shown);

    engine::skeleton::SkeletonAnimation* skWellDone_ = nullptr;
    EWINDOW_TYPE windowType_ = EWINDOW_NONE;
    engine::ui::Widget* mLayout_ = nullptr;
    engine::ui::Layout* swallowLayout_ = nullptr;
    engine::RefPtr<engine::EventListenerKeyboard> keyListener_;
    std::function<void()> destroyed_;
};
