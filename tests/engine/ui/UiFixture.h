#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ui.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine::ui::testing {

constexpr float FRAME = 1.0f / 60.0f;

// A running scene, a frame pump and a finger; pictures resolve from Resources/.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::FileUtils::getInstance().setResourceRoot(CAKESHOP_SOURCE_DIR "/Resources");
        Director::getInstance().reset();
        scene_ = Scene::create();
        Director::getInstance().runWithScene(scene_.get());
        frame(); // the scene enters in the first frame
    }

    void TearDown() override
    {
        scene_ = RefPtr<Scene>();
        Director::getInstance().reset();
        AutoreleasePool::instance().drain();
    }

    Scene& scene() { return *scene_; }
    void frame() { Director::getInstance().mainLoop(FRAME); }
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }

    void touch(TouchPhase phase, Vec2 at, int id = 0)
    {
        Director::getInstance().getEventDispatcher().dispatchTouch(phase, id, at);
    }
    void tap(Vec2 at)
    {
        touch(TouchPhase::Began, at);
        touch(TouchPhase::Ended, at);
    }
    // A drag in `steps` moves, one frame apart.
    void drag(Vec2 from, Vec2 to, int steps)
    {
        touch(TouchPhase::Began, from);
        for (int i = 1; i <= steps; ++i) {
            frame();
            touch(TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        touch(TouchPhase::Ended, to);
    }

    // A panel of the size at the position (anchor bottom left), added to `parent` (the scene by default).
    Layout* addPanel(const std::string& name, Rect rect, Node* parent = nullptr)
    {
        Layout* panel = Layout::create();
        panel->setName(name);
        panel->setContentSize(rect.size);
        panel->setPosition(rect.origin);
        (parent ? parent : &scene())->addChild(panel);
        return panel;
    }

private:
    RefPtr<Scene> scene_;
};

// Touch events of widgets as "name:BEGAN" lines, in arrival order.
class TouchLog {
public:
    void watch(Widget* widget)
    {
        widget->addTouchEventListener([this, name = widget->getName()](Ref*, TouchEventType type) {
            lines.push_back(name + ":" + toString(type));
        });
    }

    static const char* toString(TouchEventType type)
    {
        switch (type) {
        case TouchEventType::BEGAN:
            return "BEGAN";
        case TouchEventType::MOVED:
            return "MOVED";
        case TouchEventType::ENDED:
            return "ENDED";
        case TouchEventType::CANCELED:
            return "CANCELED";
        }
        return "?";
    }

    std::vector<std::string> lines;
};

} // namespace engine::ui::testing
