/*
 * Implements a retained scene tree: each node holds its child list, transform, opacity and colour,
 * and hands timers, actions and events to the director's shared services with itself as target.
 * The addChild overloads end in insertChild and the removal methods in detachChild; these two keep
 * retain counts, parent links and onEnter/onExit in step. Changes only mark the child order as
 * stale, and the next read through getChildren() sorts it. visit() then carries world transform,
 * opacity and colour down the tree. Entering resumes a node's services and leaving pauses them,
 * while cleanup() removes them.
 */
#include "engine/scene/Node.h"

#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
std::uint64_t nextOrderOfArrival()
{
    // One counter serves all nodes, so no two arrival numbers are equal; the first handed out is
    // 1, and 0 marks a node that was never attached. It is not synchronised, so the tree must be
    // changed from one thread.
    static std::uint64_t counter = 0;
    return ++counter;
}

float degreesToRadians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180.0f;
}
} // namespace

Node::Node() = default;

// Children that have another owner survive as roots, hence the cleared parent link; the release
// destroys the rest. Neither onExit nor cleanup is called on them here.
Node::~Node()
{
    for (Node* child : Node::getChildren()) {
        child->parent_ = nullptr;
        child->release();
    }
    // A node destroyed without cleanup (its last owner simply let go) must not leave
    // callbacks behind that point at it.
    Director& director = Director::getInstance();
    director.getActionManager().removeAllActionsFromTarget(this);
    director.getScheduler().unscheduleAllForTarget(this);
    director.getEventDispatcher().removeEventListenersForTarget(this);
}

Node* Node::create()
{
    return createAutoreleased<Node>();
}

bool Node::init()
{
    return true;
}

Scheduler& Node::getScheduler() const
{
    return Director::getInstance().getScheduler();
}

ActionManager& Node::getActionManager() const
{
    return Director::getInstance().getActionManager();
}

EventDispatcher& Node::getEventDispatcher() const
{
    return Director::getInstance().getEventDispatcher();
}

// ----- tree -----

void Node::addChild(Node* child)
{
    addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder)
{
    // A child that still has a parent stays where it is; it has to be removed there before it can
    // be added here.
    if (!child || child->parent_) {
        return;
    }
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    if (!child || child->parent_) {
        return;
    }
    // Set after the check, so a refused child keeps its old tag, and before insertion, so the
    // child's onEnter already sees the new one.
    child->tag_ = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name)
{
    if (!child || child->parent_) {
        return;
    }
    child->name_ = name;
    insertChild(child, localZOrder);
}

// Expects a non-null child without a parent, which the addChild overloads check beforehand.
void Node::insertChild(Node* child, int localZOrder)
{
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextOrderOfArrival();
    children_.push_back(child);
    childrenNeedSort_ = true;
    // Comes last so that the child is fully linked when its onEnter runs. Under a parent that is
    // not running nothing happens yet; the parent's own onEnter reaches the child later.
    if (running_) {
        child->onEnter();
    }
}

// Undoes insertChild. The child still has its parent during onExit and cleanup, so overrides can
// use it; the release must come last because it may destroy the child.
void Node::detachChild(std::size_t index, bool cleanup)
{
    Node* child = children_[index];
    if (child->running_) {
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    child->parent_ = nullptr;
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->release();
}

void Node::removeChild(Node* child, bool cleanup)
{
    // Searches the list as stored, without sorting; null or a node that is not a direct child is
    // not found and nothing happens.
    const auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        detachChild(static_cast<std::size_t>(it - children_.begin()), cleanup);
    }
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup)
{
    if (Node* child = getChildByName(name)) {
        removeChild(child, cleanup);
    }
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    // Removing from the back spares the vector from shifting the remaining entries on each erase.
    while (!children_.empty()) {
        detachChild(children_.size() - 1, cleanup);
    }
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (parent_) {
        parent_->removeChild(this, cleanup);
    }
}

void Node::sortChildrenIfNeeded() const
{
    if (!childrenNeedSort_) {
        return;
    }
    // Lower z comes first and equal z falls back to arrival: (z 1, arrival 5), (z 0, arrival 7),
    // (z 0, arrival 6) becomes arrivals 6, 7, 5.
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->localZOrder_ != b->localZOrder_ ? a->localZOrder_ < b->localZOrder_
                                                  : a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenNeedSort_ = false;
}

// Returns the live list, not a copy. A loop whose body may add or remove children must copy it
// first, as onEnter does.
const std::vector<Node*>& Node::getChildren() const
{
    sortChildrenIfNeeded();
    return children_;
}

Node* Node::getChildByTag(int tag) const
{
    for (Node* child : Node::getChildren()) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    for (Node* child : Node::getChildren()) {
        if (child->name_ == name) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::findChildRecursive(const std::string& name) const
{
    for (Node* child : Node::getChildren()) {
        if (child->name_ == name) {
            return child;
        }
        // The search goes down a whole branch before the next sibling, so a deep match in an
        // earlier branch wins over a direct child further on.
        if (Node* found = child->findChildRecursive(name)) {
            return found;
        }
    }
    return nullptr;
}

void Node::reorderChild(Node* child, int localZOrder)
{
    if (child && child->parent_ == this) {
        child->localZOrder_ = localZOrder;
        // The new arrival number puts the child behind siblings of equal z, even if its z is
        // unchanged: with A, B, C all at 0, reordering A to 0 gives B, C, A.
        child->orderOfArrival_ = nextOrderOfArrival();
        childrenNeedSort_ = true;
    }
}

void Node::setLocalZOrder(int z)
{
    // An attached node goes through its parent, because the parent's list has to be marked for
    // sorting.
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        localZOrder_ = z;
    }
}

// ----- appearance -----

std::uint8_t Node::getDisplayedOpacity() const
{
    float opacity = opacity_;
    // Stops at the first ancestor that does not cascade, whose own opacity is left out too; this
    // matches visit(), which passes 255 below such a node. Opacity 128 under a cascading parent at
    // 128 gives 128 * 128 / 255 = 64.25, returned as 64.
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_) {
        opacity = opacity * p->opacity_ / 255.0f;
    }
    return static_cast<std::uint8_t>(std::lround(opacity));
}

Color3B Node::getDisplayedColor() const
{
    float r = color_.r, g = color_.g, b = color_.b;
    for (const Node* p = parent_; p && p->cascadeColor_; p = p->parent_) {
        r = r * p->color_.r / 255.0f;
        g = g * p->color_.g / 255.0f;
        b = b * p->color_.b / 255.0f;
    }
    return {static_cast<std::uint8_t>(std::lround(r)), static_cast<std::uint8_t>(std::lround(g)),
            static_cast<std::uint8_t>(std::lround(b))};
}

// ----- transform -----

void Node::setPosition(const Vec2& position)
{
    position_ = position;
}

void Node::setAnchorPoint(const Vec2& anchor)
{
    anchor_ = anchor;
}

Vec2 Node::getAnchorPointInPoints() const
{
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore)
{
    ignoreAnchor_ = ignore;
}

void Node::setContentSize(const Size& size)
{
    contentSize_ = size;
}

void Node::setScale(float scale)
{
    scaleX_ = scaleY_ = scale;
}

void Node::setScale(float scaleX, float scaleY)
{
    scaleX_ = scaleX;
    scaleY_ = scaleY;
}

void Node::setScaleX(float scaleX)
{
    scaleX_ = scaleX;
}

void Node::setScaleY(float scaleY)
{
    scaleY_ = scaleY;
}

void Node::setRotation(float degrees)
{
    rotation_ = degrees;
}

void Node::setSkewX(float degrees)
{
    skewX_ = degrees;
}

void Node::setSkewY(float degrees)
{
    skewY_ = degrees;
}

AffineTransform Node::getNodeToParentTransform() const
{
    // parent <- translate(position) * rotate(clockwise) * skew * scale * translate(-anchor)
    const Vec2 anchorInPoints = getAnchorPointInPoints();
    // Adding the anchor offset cancels the final translate(-anchor). With position (10, 20), size
    // 100 x 50 and anchor (0.5, 0.5), the unrotated, unscaled node's origin lands at (10, 20) when
    // the anchor is ignored and at (-40, -5) otherwise.
    const Vec2 origin = ignoreAnchor_ ? position_ + anchorInPoints : position_;

    // Negated because the matrix below turns counter-clockwise for positive angles while rotation_
    // counts clockwise: at 90 degrees the point (1, 0) goes to (0, -1).
    const float radians = -degreesToRadians(rotation_);
    const float cosR = std::cos(radians);
    const float sinR = std::sin(radians);
    const AffineTransform rotate{cosR, sinR, -sinR, cosR, 0.0f, 0.0f};
    const AffineTransform skew{1.0f, std::tan(degreesToRadians(skewY_)), std::tan(degreesToRadians(skewX_)), 1.0f, 0.0f,
                               0.0f};
    return AffineTransform::translation(origin.x, origin.y) * rotate * skew * AffineTransform::scale(scaleX_, scaleY_) *
           AffineTransform::translation(-anchorInPoints.x, -anchorInPoints.y);
}

AffineTransform Node::getNodeToWorldTransform() const
{
    AffineTransform transform = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) {
        // Each ancestor is multiplied on the left, so a point passes through the nearest parent
        // first and the root last.
        transform = p->getNodeToParentTransform() * transform;
    }
    return transform;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    // For a 100 x 50 node anchored at its middle, the node point (50, 25) becomes (0, 0).
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::getBoundingBox() const
{
    return getNodeToParentTransform().apply(Rect{Vec2{}, contentSize_});
}

// ----- life cycle -----

void Node::onEnter()
{
    // Set before the children are entered, so a child added meanwhile is entered at once by
    // insertChild; the running_ test below then keeps it from entering twice.
    running_ = true;
    // Children may be added or removed by a child's onEnter: iterate over a snapshot.
    const std::vector<Node*> snapshot = Node::getChildren();
    for (Node* child : snapshot) {
        if (child->parent_ == this && !child->running_) {
            child->onEnter();
        }
    }
    // Children enter before this node's own timers, actions and listeners resume.
    resume();
}

// Mirrors onEnter. running_ is cleared before the children leave, so a node added during their
// onExit is not entered.
void Node::onExit()
{
    pause();
    running_ = false;
    const std::vector<Node*> snapshot = Node::getChildren();
    for (Node* child : snapshot) {
        if (child->parent_ == this && child->running_) {
            child->onExit();
        }
    }
}

// Removes registrations only: tree links and running_ stay as they are, so the node can be
// scheduled or given actions again.
void Node::cleanup()
{
    stopAllActions();
    unscheduleAllCallbacks();
    getEventDispatcher().removeEventListenersForTarget(this);
    for (Node* child : Node::getChildren()) {
        child->cleanup();
    }
}

// ----- scheduling -----

void Node::scheduleUpdate()
{
    // The lambda holds a bare this, which is why the destructor unschedules the node. Passing
    // !running_ lets a node schedule itself before it enters; the resume() in onEnter then sets
    // the timer going.
    getScheduler().scheduleUpdate(this, 0, !running_, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate()
{
    getScheduler().unscheduleUpdate(this);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key)
{
    getScheduler().schedule(callback, this, interval, !running_, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned repeat, float delay,
                    const std::string& key)
{
    getScheduler().schedule(callback, this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key)
{
    // Zero repeats means no calls beyond the first, so the callback runs once, after the delay.
    getScheduler().schedule(callback, this, 0.0f, 0, delay, !running_, key);
}

void Node::unschedule(const std::string& key)
{
    getScheduler().unschedule(key, this);
}

bool Node::isScheduled(const std::string& key) const
{
    return getScheduler().isScheduled(key, this);
}

void Node::unscheduleAllCallbacks()
{
    getScheduler().unscheduleAllForTarget(this);
}

// ----- actions -----

Action* Node::runAction(Action* action)
{
    if (action) {
        getActionManager().addAction(action, this, !running_);
    }
    return action;
}

void Node::stopAllActions()
{
    getActionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action)
{
    // Unlike the tag variants, this passes no target: the action alone decides what is removed.
    getActionManager().removeAction(action);
}

void Node::stopActionByTag(int tag)
{
    getActionManager().removeActionByTag(tag, this);
}

void Node::stopAllActionsByTag(int tag)
{
    getActionManager().removeAllActionsByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const
{
    return getActionManager().getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const
{
    return getActionManager().getNumberOfRunningActionsInTarget(this);
}

void Node::pause()
{
    getScheduler().pauseTarget(this);
    getActionManager().pauseTarget(this);
    getEventDispatcher().pauseEventListenersForTarget(this);
}

void Node::resume()
{
    getScheduler().resumeTarget(this);
    getActionManager().resumeTarget(this);
    getEventDispatcher().resumeEventListenersForTarget(this);
}

// ----- drawing -----

void Node::visit(render::Renderer& renderer, const AffineTransform& parentTransform, std::uint8_t parentOpacity,
                 Color3B parentColor)
{
    // Hiding a node skips its whole subtree, but its timers and actions are not touched.
    if (!visible_) {
        return;
    }
    const AffineTransform world = parentTransform * getNodeToParentTransform();
    // The product is computed as int, so it cannot overflow a byte before the division, which
    // drops the fraction: 200 under 200 gives 40000 / 255 = 156.
    const auto opacity = static_cast<std::uint8_t>(opacity_ * parentOpacity / 255);
    const Color3B color{static_cast<std::uint8_t>(color_.r * parentColor.r / 255),
                        static_cast<std::uint8_t>(color_.g * parentColor.g / 255),
                        static_cast<std::uint8_t>(color_.b * parentColor.b / 255)};
    // Without cascading, the children start afresh from 255 while this node still draws with its
    // own combined opacity.
    const std::uint8_t childOpacity = cascadeOpacity_ ? opacity : 255;
    const Color3B childColor = cascadeColor_ ? color : Color3B::white();

    const std::vector<Node*>& children = Node::getChildren();
    std::size_t i = 0;
    // Relies on the sorted order: the loop stops at the first z that is not negative, and the
    // second loop carries on from the same index. Children at -1, 0 and 2 draw as -1, this node,
    // 0, 2.
    for (; i < children.size() && children[i]->localZOrder_ < 0; ++i) {
        children[i]->visit(renderer, world, childOpacity, childColor);
    }
    draw(renderer, world, opacity, color);
    for (; i < children.size(); ++i) {
        children[i]->visit(renderer, world, childOpacity, childColor);
    }
}

} // namespace engine
