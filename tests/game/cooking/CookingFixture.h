#pragma once

#include "engine/ui/ui.h"
#include "game/cooking/SkMaterialManager.h"
#include "game/data/JsonReader.h"
#include "game/data/SkMaterialTbl.h"
#include "game/shell/WindowBase.h"
#include "tests/support/ShellFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace cooking_test {

// The shell's headless director, writable folder and recordings, over the game's real content
// (with extra folders searched first when a test asks), the ingredient and window tables loaded.
// Frames are 1/60 s.
class CookingFixture : public shell_test::ShellFixture {
protected:
    static constexpr float FRAME = 1.0f / 60.0f;

    void SetUp() override { setUpWith({}); }

    void setUpWith(std::vector<std::string> frontFolders)
    {
        ShellFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        frontFolders.push_back("Resources");
        env.useResources(CAKESHOP_SOURCE_DIR, frontFolders);
        SkMaterialTbl::getInstance()->loadTbl();
        WindowsPathTbl::getInstance()->loadTbl();
        scene = runningScene();
    }

    // Whole frames covering `duration` seconds.
    void seconds(float duration) { frames(static_cast<int>(duration / FRAME + 0.5f)); }

    // Moves the finger from `from` to `to` in `steps` equal moves, a frame after each; stops early
    // when `until` says so.
    void slide(engine::Vec2 from, engine::Vec2 to, int steps, const std::function<bool()>& until = {})
    {
        for (int step = 1; step <= steps; ++step) {
            touch(engine::TouchPhase::Moved, from + (to - from) * (static_cast<float>(step) / steps));
            frames(1);
            if (until && until()) {
                return;
            }
        }
    }
    // Runs frames until `done` (at most `limit` seconds); false when it never was.
    bool waitFor(const std::function<bool()>& done, float limit)
    {
        for (int frame = 0; frame < static_cast<int>(limit / FRAME); ++frame) {
            if (done()) {
                return true;
            }
            frames(1);
        }
        return done();
    }

    static engine::EventDispatcher& events() { return engine::Director::getInstance().getEventDispatcher(); }
    static void touch(engine::TouchPhase phase, engine::Vec2 at) { events().dispatchTouch(phase, 1, at); }

    // What a node and its children cover on screen, shown or not, in world design units.
    static engine::Rect worldBounds(const engine::Node& node)
    {
        const engine::Size size = node.getContentSize();
        const engine::Vec2 a = node.convertToWorldSpace({0, 0});
        const engine::Vec2 b = node.convertToWorldSpace({size.width, size.height});
        engine::Rect bounds(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
        for (const engine::Node* child : node.getChildren()) {
            const engine::Rect inner = worldBounds(*child);
            if (inner.size.width > 0.0f && inner.size.height > 0.0f) {
                bounds = bounds.size.width > 0.0f && bounds.size.height > 0.0f ? bounds.unionWithRect(inner) : inner;
            }
        }
        return bounds;
    }
    // Where the menu overlay's mini-game button stands beside a station (at its resting size: it
    // pops in and pulses); empty without one.
    static engine::Rect miniGameButtonRect()
    {
        WindowBase* menu = WindowsManager::getInstance()->findWindow(EWINDOW_MENU);
        engine::ui::Widget* button =
            menu != nullptr ? engine::ui::Helper::seekWidgetByName(menu->getMLayout(), "Button_MiniGame") : nullptr;
        if (button == nullptr) {
            return {};
        }
        const engine::Vec2 centre = button->convertToWorldSpaceAR(engine::Vec2{});
        const engine::Size size = button->getContentSize();
        return engine::Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
    }

    engine::Scene* scene = nullptr;
};

} // namespace cooking_test
