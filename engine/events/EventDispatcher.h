#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Vec2.h"
#include "engine/events/EventListener.h"
#include "engine/events/KeyCode.h"
#include "engine/events/Touch.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class EventListenerTouchOneByOne;
class Node;

// Delivers touch and keyboard events to listeners, in this order: fixed priorities below zero
// (lowest first), then listeners bound to nodes (the front-most node in drawing order first; for
// one node, the first added first), then fixed priorities of zero and above (lowest first).
//
// A listener bound to a node hears nothing while the node is paused or is not running in the
// director's running scene (a scene pushed on top hides the one below). Listeners may be added
// or removed from inside a callback: removal is immediate, an addition takes effect with the
// next event.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // The dispatcher retains the listener until it is removed or the node is cleaned up.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    void removeEventListener(EventListener* listener);
    void removeAllEventListeners();

    // Node hooks: listeners bound to a node follow its pause state and die with its cleanup.
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);
    void removeEventListenersForTarget(Node* target, bool recursive = false);

    // Host entry points. designLocation: design units of the running scene, origin bottom left.
    void dispatchTouch(TouchPhase phase, int id, Vec2 designLocation);
    void dispatchKey(KeyCode keyCode, bool pressed);
    // Ends every touch in progress with onTouchCancelled (the app went to the background).
    void cancelAllTouches();
    // Touches and keys dispatched so far: a count that stays put while the player is idle.
    unsigned long long getInputCount() const { return inputCount_; }

private:
    struct ActiveTouch {
        Touch touch;
        std::vector<RefPtr<EventListenerTouchOneByOne>> claimers;
    };

    bool registerListener(EventListener* listener, Node* node, int fixedPriority);
    void unregisterListener(EventListener& listener);
    bool isListening(const EventListener& listener) const;
    // Registered listeners of one type in dispatch order, retained for the duration of a dispatch.
    std::vector<RefPtr<EventListener>> listenersInOrder(EventListener::Type type) const;
    void collectSceneGraphListeners(EventListener::Type type, std::vector<RefPtr<EventListener>>& out) const;
    void beginTouch(int id, Vec2 location);
    void continueTouch(TouchPhase phase, int id, Vec2 location);

    std::vector<RefPtr<EventListener>> listeners_;
    std::unordered_map<const Node*, std::vector<EventListener*>> nodeListeners_;
    std::unordered_set<const Node*> pausedNodes_;
    std::unordered_map<int, ActiveTouch> touches_;
    unsigned long long nextSerial_ = 0;
    unsigned long long inputCount_ = 0;
};

} // namespace engine
