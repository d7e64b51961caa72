#pragma once

namespace engine {
class Scene;
}

// The application: its launch sequence over the engine director and its view, the first-launch
// step, and what happens when the app goes to the background and comes back.
class GameApp {
public:
    // The drawing surface the game asks for, in bits per channel.
    struct GLContextAttrs {
        int redBits = 8;
        int greenBits = 8;
        int blueBits = 8;
        int alphaBits = 8;
        int depthBits = 24;
        int stencilBits = 8;
    };

    static constexpr const char* WINDOW_TITLE = "Cake Shop";
    // Seconds between frames.
    static constexpr float FRAME_INTERVAL = 1.0f / 60.0f;

    GameApp() = default;
    virtual ~GameApp() = default;

    // The native entry hook: one log line under the tag "main", then a new application object
    // that replaces (and deletes) the previous one. Owned by the process.
    static GameApp* nativeAppInit();
    // The object the entry hook made last; null before.
    static GameApp* getInstance();

    static GLContextAttrs initGLContextAttrs() { return {}; }

    // Computes the design metrics, runs the first-launch step and runs a new login scene as the
    // first scene. Uses the director's view, making a plain one (640 x 960) when there is none.
    virtual bool applicationDidFinishLaunching();
    // Stops / restarts the director's main loop.
    virtual void applicationDidEnterBackground();
    virtual void applicationWillEnterForeground();

    // The first launch sets the first-install flag and flushes the store; later launches leave
    // both untouched.
    void initGameConfig();
};
