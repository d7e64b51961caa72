// No two things a child taps lie on top of each other, on any of the three screens the game is
// played on: every window the scene sequence shows (looked up through Config/UIPaths.json, so new
// stations are checked as they arrive) together with the menu overlay, folded, opened and folded
// again.
#include "engine/core/core.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/ui.h"
#include "game/shell/SceneManager.h"
#include "game/shell/WindowBase.h"
#include "game/shell/WindowsManager.h"
#include "game/util/DesignMetrics.h"
#include "tests/game/shell/TouchablesOnScreen.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/HeadlessGL.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using shell_test::Touchable;
using shell_test::touchablesOnScreen;
using shell_test::windowsOnScreen;
using shell_test::worldRect;

constexpr int SETTLE_FRAMES = 90;   // appearing buttons have landed
constexpr int FOLD_FRAMES = 30;     // the list has moved (0.3 s)
constexpr int OPENING_FRAMES = 600; // at most, a station's opening step that hides the list (the oven's pour)

float overlapArea(const engine::Rect& a, const engine::Rect& b)
{
    const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
    const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
    return w > 0.5f && h > 0.5f ? w * h : 0.0f;
}

// A touch outline meets a rectangle when an edge crosses it or one lies inside the other.
bool outlineMeets(const engine::skeleton::Polygon& outline, const engine::Rect& rect)
{
    const engine::Vec2 corners[] = {{rect.getMinX(), rect.getMinY()},
                                    {rect.getMaxX(), rect.getMinY()},
                                    {rect.getMaxX(), rect.getMaxY()},
                                    {rect.getMinX(), rect.getMaxY()}};
    for (int i = 0; i < 4; ++i) {
        if (outline.intersectsSegment(corners[i], corners[(i + 1) % 4])) {
            return true;
        }
    }
    return outline.containsPoint({rect.getMidX(), rect.getMidY()}) || rect.containsPoint(outline.vertices.front());
}

bool meet(const Touchable& a, const Touchable& b)
{
    if (overlapArea(a.rect, b.rect) == 0.0f) {
        return false;
    }
    if (!a.outline.vertices.empty() && b.outline.vertices.empty()) {
        return outlineMeets(a.outline, b.rect);
    }
    if (a.outline.vertices.empty() && !b.outline.vertices.empty()) {
        return outlineMeets(b.outline, a.rect);
    }
    return true;
}

bool contains(const engine::Rect& outer, const engine::Rect& inner)
{
    return inner.getMinX() >= outer.getMinX() - 0.5f && inner.getMaxX() <= outer.getMaxX() + 0.5f &&
           inner.getMinY() >= outer.getMinY() - 0.5f && inner.getMaxY() <= outer.getMaxY() + 0.5f;
}

// Across windows nothing may meet. Within one a window may gather its own buttons under one (the
// folded list), and its actors may stand close: the station lets one of them listen at a time.
std::vector<std::string> overlaps(const std::vector<Touchable>& all)
{
    std::vector<std::string> found;
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            const Touchable& a = all[i];
            const Touchable& b = all[j];
            if (!meet(a, b)) {
                continue;
            }
            const bool actor = !a.outline.vertices.empty() || !b.outline.vertices.empty();
            if (a.window == b.window && (actor || contains(a.rect, b.rect) || contains(b.rect, a.rect))) {
                continue;
            }
            std::ostringstream line;
            line << "window " << a.window << " " << a.name << " (" << a.rect.getMidX() << ", " << a.rect.getMidY()
                 << ") overlaps window " << b.window << " " << b.name << " (" << b.rect.getMidX() << ", "
                 << b.rect.getMidY() << ")";
            found.push_back(line.str());
        }
    }
    return found;
}

class TouchOverlapTest : public ::testing::TestWithParam<engine::Size> {
protected:
    void TearDown() override { DesignMetrics::fromScreen(640, 960, 640, 960).apply(); }

    void tapMenuButton(test_support::HeadlessGL& gl, const char* name)
    {
        WindowBase* menu = WindowsManager::getInstance()->findWindow(EWINDOW_MENU);
        engine::ui::Widget* button = menu != nullptr ? engine::ui::Helper::seekWidgetByName(menu, name) : nullptr;
        ASSERT_NE(button, nullptr) << name;
        const engine::Rect rect = worldRect(*button);
        engine::EventDispatcher& events = engine::Director::getInstance().getEventDispatcher();
        events.dispatchTouch(engine::TouchPhase::Began, 0, {rect.getMidX(), rect.getMidY()});
        events.dispatchTouch(engine::TouchPhase::Ended, 0, {rect.getMidX(), rect.getMidY()});
        gl.renderFrames(FOLD_FRAMES);
    }

    // A station may hide the overlay's list while it opens (the oven while it pours): checked once
    // it is back.
    static void waitForMenuList(test_support::HeadlessGL& gl)
    {
        WindowBase* menu = WindowsManager::getInstance()->findWindow(EWINDOW_MENU);
        engine::ui::Widget* list =
            menu != nullptr ? engine::ui::Helper::seekWidgetByName(menu, "Button_MenuList") : nullptr;
        for (int frame = 0; list != nullptr && !list->isVisibleInTree() && frame < OPENING_FRAMES; ++frame) {
            gl.renderFrames(1);
        }
    }

    static void expectNoOverlap(int scene, const char* state)
    {
        const std::vector<Touchable> found = touchablesOnScreen();
        if (WindowsManager::getInstance()->findWindow(EWINDOW_MENU) != nullptr) {
            EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                                    [](const Touchable& t) {
                                        return t.window == EWINDOW_MENU &&
                                               (t.name == "Button_MenuList" || t.name == "Button_Close");
                                    }))
                << "scene " << scene << ", menu " << state << ": the overlay's own list button is found";
        }
        for (const std::string& line : overlaps(found)) {
            ADD_FAILURE() << "scene " << scene << ", menu " << state << ": " << line;
        }
    }

    test_support::GameTestEnvironment env;
};

TEST_P(TouchOverlapTest, NoTwoTappableThingsOverlapInAnyScene)
{
    const engine::Size frame = GetParam();
    const DesignMetrics metrics = DesignMetrics::fromScreen(frame.width, frame.height, frame.width, frame.height);
    metrics.apply();
    test_support::HeadlessGL gl(shell_test::drawnPixels(frame), {metrics.canvasW, metrics.canvasH});
    if (!gl.isReady()) {
        CAKESHOP_WITHOUT_GL("no headless GL ES 2.0 context");
    }
    shell_test::startAsTheGameDoes();
    gl.renderFrames(1);

    SceneManager* scenes = SceneManager::getInstance();
    for (int scene = SCENE_MANAGER_SHOW_MAIN; scene <= SceneManager::LAST_SCENE; ++scene) {
        if (scene == SCENE_MANAGER_SHOW_SECOND_LOADING) {
            continue; // the loading bar moves on by itself and has nothing to tap
        }
        scenes->showScene(scene);
        gl.renderFrames(1);
        if (windowsOnScreen().empty()) {
            continue; // a station still to come
        }
        gl.renderFrames(SETTLE_FRAMES);
        waitForMenuList(gl);
        expectNoOverlap(scene, "folded");
        if (WindowsManager::getInstance()->findWindow(EWINDOW_MENU) != nullptr) {
            tapMenuButton(gl, "Button_MenuList");
            expectNoOverlap(scene, "open");
            tapMenuButton(gl, "Button_Close");
            expectNoOverlap(scene, "folded again");
        }
    }
    engine::Director::getInstance().reset();
    engine::AutoreleasePool::instance().drain();
}

INSTANTIATE_TEST_SUITE_P(Screens, TouchOverlapTest, ::testing::ValuesIn(shell_test::SCREENS),
                         [](const ::testing::TestParamInfo<engine::Size>& info) {
                             return shell_test::screenName(info.param);
                         });

} // namespace
