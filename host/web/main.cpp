// The game in a web page: the desktop host's runner and host methods on the page's canvas, its
// frames driven by the browser's animation frames (host/web/page/app.js starts it).
#include "engine/core/Director.h"
#include "host/app/CapturePaths.h"
#include "host/app/DesktopHost.h"
#include "host/app/GameHost.h"
#include "host/app/HostAnswers.h"
#include "host/runner/NodeFinder.h"
#include "host/runner/Options.h"
#include "host/runner/Runner.h"
#include "host/web/BrowserPage.h"
#include "host/web/StepClock.h"
#include "host/web/WebGLView.h"
#include "host/web/WebHostMethods.h"
#include "host/web/WebInput.h"

#include <cstdio>
#include <emscripten/emscripten.h>
#include <iostream>
#include <memory>

namespace {

constexpr double STEP_SECONDS = 1.0 / 60.0;
// Steps of game time per animation frame: game time keeps up down to 15 frames a second.
constexpr int MAX_STEPS_PER_FRAME = 4;
// The photos stay in the data folder, which the page keeps in the browser's storage.
constexpr const char* PICTURES_DIR = "/data/Pictures";

struct WebSession {
    explicit WebSession(const host::Options& options)
        : runner(options), desktop(host::HostAnswers(), host::CapturePaths(PICTURES_DIR)), game(runner, desktop)
    {
    }

    host::Runner runner;
    host::DesktopHost desktop;
    host::GameHost game;
    engine::RefPtr<host::WebGLView> view;
    std::unique_ptr<host::WebInput> input;
    host::StepClock clock{STEP_SECONDS, MAX_STEPS_PER_FRAME};
    bool shown = false;
    bool ended = false;
};

// The one session of the page, for the page's calls below.
WebSession* session = nullptr;

void frame(void*)
{
    WebSession& s = *session;
    if (s.ended) {
        return;
    }
    if (s.runner.isQuitRequested()) {
        s.ended = true;
        emscripten_cancel_main_loop();
        s.input.reset();
        s.runner.finishDriven();
        host::BrowserPage::gameEnded();
        return;
    }
    const host::Runner::PageCallback callback(s.runner);
    s.view->fitToPage();
    if (!engine::Director::getInstance().isAnimating()) {
        return;
    }
    const int steps = s.clock.stepsDue(emscripten_get_now() / 1000.0);
    for (int step = 1; step <= steps && !s.runner.isQuitRequested(); ++step) {
        s.runner.step(step == steps);
    }
    if (steps > 0 && !s.shown) {
        s.shown = true;
        host::BrowserPage::gameShown();
    }
}

std::string pagePoint(std::optional<engine::Vec2> design)
{
    if (!design || !session) {
        return "";
    }
    const engine::Vec2 page = session->view->designToPage(*design);
    char text[64];
    std::snprintf(text, sizeof text, "%.2f,%.2f", page.x, page.y);
    return text;
}

} // namespace

// The page's calls into the game (app.js): the history's back, and in test mode where design
// points and nodes are on the page, the trace so far and the current scene.
extern "C" {

EMSCRIPTEN_KEEPALIVE void cakeshop_back()
{
    if (session && !session->ended) {
        const host::Runner::PageCallback callback(session->runner);
        session->runner.backKey();
    }
}

// "x,y" in CSS pixels of the canvas, "" when no node matches the pattern (a visible one unless
// any is set), as the script player's tap-node and drag-node targets find them.
EMSCRIPTEN_KEEPALIVE const char* cakeshop_node_on_page(const char* pattern, int any)
{
    static std::string text;
    text = pagePoint(any ? host::NodeFinder::findAny(pattern) : host::NodeFinder::findVisible(pattern));
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* cakeshop_design_on_page(float x, float y)
{
    static std::string text;
    text = pagePoint(engine::Vec2{x, y});
    return text.c_str();
}

// "width,height" of the design canvas, design units.
EMSCRIPTEN_KEEPALIVE const char* cakeshop_design_size()
{
    static std::string text;
    const engine::Size size = session ? session->view->getDesignResolutionSize() : engine::Size{};
    text = std::to_string(size.width) + "," + std::to_string(size.height);
    return text.c_str();
}

// The scene on screen (the scene manager's number), -1 before the first.
EMSCRIPTEN_KEEPALIVE int cakeshop_scene()
{
    return session ? session->runner.currentScene().value_or(-1) : -1;
}

// Frames of game time so far.
EMSCRIPTEN_KEEPALIVE double cakeshop_frames()
{
    return double(engine::Director::getInstance().getTotalFrames());
}

EMSCRIPTEN_KEEPALIVE void cakeshop_flush_trace()
{
    if (session) {
        session->runner.getTrace().flush();
    }
}
}

int main(int argc, char** argv)
{
    host::OptionsResult parsed = host::parseOptions(argc, argv);
    if (!parsed.options) {
        std::cerr << "cakeshop: " << parsed.error << '\n';
        return 2;
    }
    static WebSession web(*parsed.options);
    session = &web;
    web.desktop.install();
    host::WebHostMethods::install();
    web.view = host::WebGLView::create("#canvas");
    if (!web.view) {
        std::cerr << "cakeshop: this browser gives no WebGL\n";
        return 1;
    }
    std::string error;
    if (!web.runner.startDriven(web.game.makeHooks(), web.view.get(), error)) {
        std::cerr << "cakeshop: " << error << '\n';
        return 1;
    }
    web.input = std::make_unique<host::WebInput>(web.runner, *web.view, [](bool shown) {
        if (shown) {
            session->clock.restart();
        }
    });
    emscripten_set_main_loop_arg(frame, nullptr, 0, false);
    return 0;
}
