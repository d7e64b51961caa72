#pragma once

#include "game/data/CandleTbl.h"
#include "game/data/CreamShellTbl.h"
#include "game/data/MessageTbl.h"
#include "game/data/Player.h"
#include "game/shell/SceneManager.h"
#include "game/shell/WindowsManager.h"
#include "tests/game/decoration/DecorationFixture.h"

#include <string>

namespace decoration_test {

// The photo and eating stations over the real content, the cake state holding a plain test cake
// (tests/data/game/serving) so that its pixels are known.
class ServingFixture : public DecorationFixture {
protected:
    static constexpr const char* TEST_CAKE = "UI/TestCake.png";
    static constexpr const char* TEST_PIECE = "UI/TestPiece.png";

    void SetUp() override
    {
        DecorationFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        env.useResources(CAKESHOP_SOURCE_DIR, {env.fixtureFolder() + "/serving", "Resources"});
        WindowsPathTbl::getInstance()->loadTbl();
        CandleTbl::getInstance()->loadTbl();
        CreamShellTbl::getInstance()->loadTbl();
        MessageTbl::getInstance()->loadTbl();
        Player::getInstance()->setSelectCakeName(TEST_CAKE);
    }

    // Shows the scene and answers its station window.
    template <class Window> Window* show(int scene, EWINDOW_INDEX index)
    {
        SceneManager::getInstance()->showScene(scene);
        // Gives null when the window is missing or of another class, so the caller has to check
        // the answer.
        auto* window = dynamic_cast<Window*>(WindowsManager::getInstance()->findWindow(index));
        frames(1);
        return window;
    }
    static engine::ui::Widget* widgetOf(WindowBase* window, const char* name)
    {
        return engine::ui::Helper::seekWidgetByName(window->getMLayout(), name);
    }
    void tapWidget(WindowBase* window, const char* name)
    {
        engine::ui::Widget* widget = widgetOf(window, name);
        ASSERT_NE(widget, nullptr) << name;
        // The zero vector stands for the widget's anchor point, turned into the world coordinates
        // that taps use.
        tap(widget->convertToWorldSpaceAR(engine::Vec2{}));
    }
    static void pressBack()
    {
        // A full key stroke, press and release, so no key stays down for the next one.
        events().dispatchKey(engine::KeyCode::BACK, true);
        events().dispatchKey(engine::KeyCode::BACK, false);
    }
    static int currentScene() { return SceneManager::getInstance()->getCurScene(); }
};

} // namespace decoration_test
