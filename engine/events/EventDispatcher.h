#pragma once

namespace engine {

class Node;

// Delivers touch and keyboard events to listeners. (Listener registration, priorities and
// dispatch are added beside these node hooks.)
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Node hooks: listeners bound to a node follow its pause state and die with its cleanup.
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
};

} // namespace engine
