#pragma once

#include "engine/base/Ref.h"

namespace engine {

class EventDispatcher;
class Node;

// A registration with the event dispatcher. Bound either to a node (scene-graph priority: the
// front-most node first, silent while the node is paused or outside the running scene) or to a
// fixed priority. The dispatcher retains a listener while it is registered.
class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD };

    Type getType() const { return type_; }
    // A disabled listener stays registered but receives nothing.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isRegistered() const { return registered_; }
    // The node for scene-graph priority; null for fixed priority or when not registered.
    Node* getAssociatedNode() const { return node_; }
    int getFixedPriority() const { return fixedPriority_; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    friend class EventDispatcher;

    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    // Order of registration, the tie-break between equal priorities.
    unsigned long long serial_ = 0;
};

} // namespace engine
