#pragma once

#include "engine/core/core.h"
#include "engine/events/events.h"
#include "game/data/Player.h"
#include "game/decoration/DecorativeManager.h"
#include "tests/support/ShellFixture.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace decoration_test {

// The shell's headless director over the game's real content, with the fresh game's cake state of
// the default mould and an empty piece registry. Frames are 1/60 s; touches are one finger in
// design units.
class DecorationFixture : public shell_test::ShellFixture {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    void SetUp() override
    {
        ShellFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        env.useResources(CAKESHOP_SOURCE_DIR, {"Resources"});
    }

    void seconds(float duration) { frames(static_cast<int>(duration / FRAME + 0.5f)); }
    static engine::EventDispatcher& events() { return engine::Director::getInstance().getEventDispatcher(); }
    static void touch(engine::TouchPhase phase, engine::Vec2 at) { events().dispatchTouch(phase, 1, at); }
    // Presses at `from`, moves to `to` in `steps` equal moves (a frame after each) and, unless told
    // to hold, lifts there.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10, bool lift = true)
    {
        touch(engine::TouchPhase::Began, from);
        for (int step = 1; step <= steps; ++step) {
            touch(engine::TouchPhase::Moved, from + (to - from) * (static_cast<float>(step) / steps));
            frames(1);
        }
        if (lift) {
            touch(engine::TouchPhase::Ended, to);
        }
    }
    // Runs frames, giving the engine's save worker real time, until `answered` (at most 4 s).
    bool waitForSave(const int& answered)
    {
        for (int frame = 0; frame < 240 && answered == 0; ++frame) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return answered != 0;
    }
    int countNotifications(const std::string& name) const
    {
        return static_cast<int>(std::count(notifications.begin(), notifications.end(), name));
    }
    // Records every post of the names from now on.
    void observe(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            engine::NotificationCenter::getInstance().addObserver(
                this, name, [this, name](engine::Ref*) { notifications.emplace_back(name); });
        }
    }
    ~DecorationFixture() override { engine::NotificationCenter::getInstance().removeAllObservers(this); }

    std::vector<std::string> notifications;
};

} // namespace decoration_test
