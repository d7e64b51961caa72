#include "engine/events/EventDispatcher.h"

#include "engine/core/Director.h"
#include "engine/events/Event.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/platform/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {

namespace {
constexpr const char* TAG = "events";

// Visits `node` and its subtree in the order Node::visit draws them, invisible nodes included:
// the children with negative z, the node, then the other children.
template <class Visitor> void visitInDrawingOrder(Node& node, Visitor& visitor)
{
    // The first loop stops at the first child with a z of 0 or more, so the children must already
    // be sorted by z.
    const std::vector<Node*>& children = node.Node::getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        visitInDrawingOrder(*children[i], visitor);
    }
    visitor(node);
    for (; i < children.size(); ++i) {
        visitInDrawingOrder(*children[i], visitor);
    }
}

// The node comes before its children, and function must not add or remove children, as the loop
// walks the live list.
template <class Function> void forSubtree(Node* node, bool recursive, const Function& function)
{
    function(node);
    if (recursive) {
        for (Node* child : node->Node::getChildren()) {
            forSubtree(child, true, function);
        }
    }
}
} // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher()
{
    removeAllEventListeners();
}

// ----- registration -----

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    if (!node) {
        platform::warn(TAG, "a scene-graph listener needs a node; ignored");
        return;
    }
    if (registerListener(listener, node, 0)) {
        // A plain pointer: it stays valid because listeners_ holds a reference until the listener
        // is unregistered.
        nodeListeners_[node].push_back(listener);
    }
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority)
{
    registerListener(listener, nullptr, fixedPriority);
}

bool EventDispatcher::registerListener(EventListener* listener, Node* node, int fixedPriority)
{
    if (!listener) {
        platform::warn(TAG, "null listener ignored");
        return false;
    }
    // A listener has room for one node and one priority, so it can be registered once at a time;
    // after removal it may be added again.
    if (listener->registered_) {
        platform::warn(TAG, "listener already registered; ignored");
        return false;
    }
    listener->registered_ = true;
    listener->node_ = node;
    listener->fixedPriority_ = fixedPriority;
    listener->serial_ = ++nextSerial_;
    listeners_.emplace_back(listener);
    return true;
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    if (listener && listener->registered_) {
        unregisterListener(*listener);
    }
}

void EventDispatcher::unregisterListener(EventListener& listener)
{
    if (Node* node = listener.node_) {
        const auto found = nodeListeners_.find(node);
        if (found != nodeListeners_.end()) {
            std::erase(found->second, &listener);
            if (found->second.empty()) {
                nodeListeners_.erase(found);
            }
        }
    }
    // Dispatch loops may still hold a reference to this listener; the cleared flag makes
    // isListening() turn it away.
    listener.registered_ = false;
    listener.node_ = nullptr;
    for (auto& [id, active] : touches_) {
        std::erase_if(active.claimers, [&](const auto& claimer) { return claimer.get() == &listener; });
    }
    // Last: this may drop the dispatcher's reference, the final one.
    const auto it = std::find_if(listeners_.begin(), listeners_.end(),
                                 [&](const RefPtr<EventListener>& l) { return l.get() == &listener; });
    if (it != listeners_.end()) {
        // Keeps the listener alive until erase() is done, so its destructor does not run while the
        // vector is shifting its elements.
        const RefPtr<EventListener> keepAlive = *it;
        listeners_.erase(it);
    }
}

void EventDispatcher::removeAllEventListeners()
{
    // Moved out first, so these references are dropped only on return, when the containers below
    // are already empty. Claimers of active touches get no cancel call.
    std::vector<RefPtr<EventListener>> removed = std::move(listeners_);
    listeners_.clear();
    for (const RefPtr<EventListener>& listener : removed) {
        listener->registered_ = false;
        listener->node_ = nullptr;
    }
    nodeListeners_.clear();
    touches_.clear();
}

// ----- node hooks -----

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive)
{
    if (target) {
        // Nodes are recorded, not listeners, so a listener added to a paused node later is silent
        // too.
        forSubtree(target, recursive, [this](Node* node) { pausedNodes_.insert(node); });
    }
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive)
{
    if (target) {
        forSubtree(target, recursive, [this](Node* node) { pausedNodes_.erase(node); });
    }
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive)
{
    if (!target) {
        return;
    }
    forSubtree(target, recursive, [this](Node* node) {
        // Called from the node's destructor too: forget the address before it can be reused.
        pausedNodes_.erase(node);
        const auto found = nodeListeners_.find(node);
        if (found == nodeListeners_.end()) {
            return;
        }
        // Copied because unregisterListener() removes from this very vector and erases the map
        // entry once it is empty.
        const std::vector<EventListener*> bound = found->second;
        for (EventListener* listener : bound) {
            unregisterListener(*listener);
        }
    });
}

// ----- ordering -----

bool EventDispatcher::isListening(const EventListener& listener) const
{
    if (!listener.registered_ || !listener.enabled_) {
        return false;
    }
    const Node* node = listener.node_;
    // Fixed-priority listeners have no node, so only the two flags above can silence them.
    return !node || (node->isRunning() && !pausedNodes_.contains(node));
}

void EventDispatcher::collectSceneGraphListeners(EventListener::Type type,
                                                 std::vector<RefPtr<EventListener>>& out) const
{
    Scene* scene = Director::getInstance().getRunningScene();
    if (!scene || nodeListeners_.empty()) {
        return;
    }
    // Pointers to the map's vectors are enough, since nothing changes the map during this walk.
    std::vector<const std::vector<EventListener*>*> backToFront;
    auto visitor = [&](Node& node) {
        const auto found = nodeListeners_.find(&node);
        if (found != nodeListeners_.end()) {
            backToFront.push_back(&found->second);
        }
    };
    visitInDrawingOrder(*scene, visitor);
    // What is drawn last lies in front and is asked first: a parent with children at z -1 and 2 is
    // drawn -1, parent, 2 and asked 2, parent, -1.
    for (auto it = backToFront.rbegin(); it != backToFront.rend(); ++it) {
        // A node's own list is in order of registration.
        for (EventListener* listener : **it) {
            if (listener->getType() == type) {
                out.emplace_back(listener);
            }
        }
    }
}

std::vector<RefPtr<EventListener>> EventDispatcher::listenersInOrder(EventListener::Type type) const
{
    std::vector<EventListener*> before;
    std::vector<EventListener*> after;
    for (const RefPtr<EventListener>& listener : listeners_) {
        if (listener->getType() != type || listener->node_) {
            continue;
        }
        (listener->fixedPriority_ < 0 ? before : after).push_back(listener.get());
    }
    const auto byPriority = [](const EventListener* a, const EventListener* b) {
        // std::sort may reorder equal elements, so the serial settles ties by order of
        // registration.
        return a->fixedPriority_ != b->fixedPriority_ ? a->fixedPriority_ < b->fixedPriority_ : a->serial_ < b->serial_;
    };
    std::sort(before.begin(), before.end(), byPriority);
    std::sort(after.begin(), after.end(), byPriority);

    // Holds references, so a handler that removes a later listener cannot leave a dangling pointer
    // in the list.
    std::vector<RefPtr<EventListener>> ordered;
    ordered.reserve(listeners_.size());
    for (EventListener* listener : before) {
        ordered.emplace_back(listener);
    }
    collectSceneGraphListeners(type, ordered);
    for (EventListener* listener : after) {
        ordered.emplace_back(listener);
    }
    return ordered;
}

// ----- touches -----

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, Vec2 designLocation)
{
    ++inputCount_;
    if (phase == TouchPhase::Began) {
        beginTouch(id, designLocation);
    } else {
        continueTouch(phase, id, designLocation);
    }
}

void EventDispatcher::beginTouch(int id, Vec2 location)
{
    // A second "down" for a finger that never came up: the host lost the "up"; end the old touch
    // properly so its claimers do not wait for it for ever.
    if (touches_.contains(id)) {
        continueTouch(TouchPhase::Cancelled, id, touches_[id].touch.getLocation());
    }
    Touch touch(id, location);
    // One event for all listeners of this phase, so a single stopPropagation() ends the loop
    // below.
    Event event(Event::Type::TOUCH);
    std::vector<RefPtr<EventListenerTouchOneByOne>> claimers;
    for (const RefPtr<EventListener>& listener : listenersInOrder(EventListener::Type::TOUCH_ONE_BY_ONE)) {
        // The cast relies on the type filter in listenersInOrder().
        auto* touchListener = static_cast<EventListenerTouchOneByOne*>(listener.get());
        if (!isListening(*touchListener) || !touchListener->onTouchBegan) {
            continue;
        }
        event.setCurrentTarget(touchListener->node_);
        if (touchListener->onTouchBegan(&touch, &event)) {
            // A listener that removed itself while claiming hears no more of the touch, but the
            // touch was still claimed: a swallowing one keeps it from the listeners below.
            if (touchListener->registered_) {
                claimers.emplace_back(touchListener);
            }
            // A claim without swallowing lets the search go on, so one touch can have several
            // claimers.
            if (touchListener->isSwallowTouches()) {
                break;
            }
        }
        if (event.isStopped()) {
            break;
        }
    }
    // A touch nobody claimed is not stored, so continueTouch() ignores its later phases.
    if (!claimers.empty()) {
        touches_[id] = ActiveTouch{touch, std::move(claimers)};
    }
}

void EventDispatcher::continueTouch(TouchPhase phase, int id, Vec2 location)
{
    const auto found = touches_.find(id);
    if (found == touches_.end()) {
        return;
    }
    found->second.touch.moveTo(location);
    // Copies, since a handler may remove listeners or start and end touches, which changes
    // touches_ under the loop.
    Touch touch = found->second.touch;
    const std::vector<RefPtr<EventListenerTouchOneByOne>> claimers = found->second.claimers;
    const bool finished = phase != TouchPhase::Moved;
    if (finished) {
        // Before the handlers run, so a handler that starts a touch with the same id does not have
        // it erased afterwards.
        touches_.erase(found);
    }
    Event event(Event::Type::TOUCH);
    for (const RefPtr<EventListenerTouchOneByOne>& listener : claimers) {
        if (!isListening(*listener)) {
            // A paused claimer misses this call; after a move it stays a claimer and hears more
            // once resumed.
            continue;
        }
        const auto& handler = phase == TouchPhase::Moved   ? listener->onTouchMoved
                              : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                           : listener->onTouchCancelled;
        if (handler) {
            event.setCurrentTarget(listener->node_);
            handler(&touch, &event);
        }
        if (event.isStopped()) {
            break;
        }
    }
}

void EventDispatcher::cancelAllTouches()
{
    // Collected first because each continueTouch() erases from touches_; a touch ended meanwhile
    // by a handler is not found there and is skipped.
    std::vector<std::pair<int, Vec2>> active;
    for (const auto& [id, entry] : touches_) {
        active.emplace_back(id, entry.touch.getLocation());
    }
    for (const auto& [id, location] : active) {
        continueTouch(TouchPhase::Cancelled, id, location);
    }
}

// ----- keys -----

void EventDispatcher::dispatchKey(KeyCode keyCode, bool pressed)
{
    ++inputCount_;
    EventKeyboard event(keyCode, pressed);
    for (const RefPtr<EventListener>& listener : listenersInOrder(EventListener::Type::KEYBOARD)) {
        auto* keyListener = static_cast<EventListenerKeyboard*>(listener.get());
        if (!isListening(*keyListener)) {
            continue;
        }
        const auto& handler = pressed ? keyListener->onKeyPressed : keyListener->onKeyReleased;
        if (handler) {
            event.setCurrentTarget(keyListener->node_);
            handler(keyCode, &event);
        }
        if (event.isStopped()) {
            break;
        }
    }
}

} // namespace engine
