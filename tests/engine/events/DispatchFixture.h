/*
 * Gives event tests a running scene, listeners that log what they hear and shortcuts for sending
 * touches. A test adds named nodes, attaches listeners to them, sends input through the dispatcher
 * and compares heard() with the expected entries, whose order shows the order of delivery. The
 * dispatcher belongs to the Director singleton and outlives each test, so listeners are removed
 * both before and after one.
 */
#pragma once

#include "engine/core/Director.h"
#include "engine/events/events.h"
#include "engine/scene/Scene.h"
#include "tests/support/FrameFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine::testing {

// A running scene, listeners that write what they hear into one log ("a.began", "b.moved"), and
// touches sent the way the host sends them. No listener outlives a case.
class DispatchFixture : public FrameFixture {
protected:
    void SetUp() override
    {
        dispatcher().removeAllEventListeners();
        FrameFixture::SetUp();
    }

    void TearDown() override
    {
        FrameFixture::TearDown();
        // The listeners' callbacks capture this fixture, so none may stay registered once it is
        // gone.
        dispatcher().removeAllEventListeners();
    }

public:
    static EventDispatcher& dispatcher() { return Director::getInstance().getEventDispatcher(); }

    static Node* addNode(Node& parent, const std::string& name, int z = 0)
    {
        Node* node = Node::create();
        node->setName(name);
        parent.addChild(node, z);
        return node;
    }

    // Claims every touch when `claim`; logs each callback under `name`.
    EventListenerTouchOneByOne* touchListener(const std::string& name, bool claim = true, bool swallow = false)
    {
        EventListenerTouchOneByOne* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [this, name, claim](Touch* touch, Event*) {
            record(name + ".began", touch);
            return claim;
        };
        listener->onTouchMoved = [this, name](Touch* touch, Event*) { record(name + ".moved", touch); };
        listener->onTouchEnded = [this, name](Touch* touch, Event*) { record(name + ".ended", touch); };
        listener->onTouchCancelled = [this, name](Touch* touch, Event*) { record(name + ".cancelled", touch); };
        return listener;
    }

    EventListenerTouchOneByOne* listenOn(Node* node, bool claim = true, bool swallow = false)
    {
        // The name is copied at this point, so it has to be set on the node beforehand. A later
        // rename does not change the log entries.
        EventListenerTouchOneByOne* listener = touchListener(node->getName(), claim, swallow);
        dispatcher().addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    static void touch(TouchPhase phase, int id = 0, Vec2 at = {}) { dispatcher().dispatchTouch(phase, id, at); }
    // Both phases use the same id, which is what marks them as one touch.
    static void tap(int id = 0, Vec2 at = {})
    {
        touch(TouchPhase::Began, id, at);
        touch(TouchPhase::Ended, id, at);
    }

    // The log since the last call.
    std::vector<std::string> heard() { return std::exchange(log_, {}); }

    void record(const std::string& entry, const Touch* touch)
    {
        log_.push_back(entry);
        if (touch) {
            // Stores a copy, which keeps the values of this moment even if the touch changes in a
            // later phase. Key events pass null and add only a log entry.
            touches_.push_back(*touch);
        }
    }

    std::vector<Touch> touches_;

private:
    std::vector<std::string> log_;
};

using Log = std::vector<std::string>;

} // namespace engine::testing
