#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"

#include <functional>

namespace engine {
class DrawNode;
class EventListenerTouchOneByOne;
class Node;
} // namespace engine

namespace host {

// The desktop's question before the program ends on the title: a card over the dimmed screen with
// a tick (leave) and a cross (stay), pictures a child's parent reads without words. The tick takes
// a tap only after ACCEPT_DELAY seconds, so a child pressing the back key and tapping at once stays
// in the game. While shown it takes every touch.
class ExitConfirmation {
public:
    static constexpr int Z_ORDER = (1 << 20) + 1;
    static constexpr float ACCEPT_DELAY = 1.5f; // seconds
    static constexpr const char* NODE_NAME = "HostExitConfirmation";
    static constexpr const char* YES_NAME = "HostExitYes";
    static constexpr const char* NO_NAME = "HostExitNo";

    ExitConfirmation();
    ~ExitConfirmation();
    ExitConfirmation(const ExitConfirmation&) = delete;
    ExitConfirmation& operator=(const ExitConfirmation&) = delete;

    // Called when the tick is tapped (once the delay has passed).
    void setAcceptHandler(std::function<void()> accept) { accept_ = std::move(accept); }
    // Over the running scene; does nothing without one.
    void show();
    void hide();
    bool isShown() const { return root_.get() != nullptr; }
    bool isAccepting() const { return accepting_; }

private:
    void build(engine::Node& scene);
    void drawTick(bool bright);
    bool hits(const engine::Node* button, engine::Vec2 world) const;
    void onTouchEnded(engine::Vec2 began, engine::Vec2 ended);

    engine::RefPtr<engine::Node> root_;
    engine::RefPtr<engine::EventListenerTouchOneByOne> listener_;
    engine::Node* yes_ = nullptr; // children of root_
    engine::Node* no_ = nullptr;
    engine::DrawNode* tick_ = nullptr;
    bool accepting_ = false;
    engine::Vec2 began_;
    std::function<void()> accept_;
};

} // namespace host
