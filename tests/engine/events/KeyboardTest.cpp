/*
 * Checks the order in which key events reach listeners and what keeps them from getting there: a
 * stopped event, a paused node or a covered scene. Listeners made by keyListener() log the numeric
 * key code, so a single list shows who heard which key and where delivery ended. The last test
 * applies the same stopping rule to touches.
 */
#include "tests/engine/events/DispatchFixture.h"

namespace engine::testing {
namespace {

class KeyboardTest : public DispatchFixture {
protected:
    // Logs "name.pressed<code>" / "name.released<code>"; stops the keys in `stops`.
    EventListenerKeyboard* keyListener(const std::string& name, std::vector<KeyCode> stops = {})
    {
        EventListenerKeyboard* listener = EventListenerKeyboard::create();
        listener->onKeyPressed = [this, name](KeyCode key, Event*) {
            record(name + ".pressed" + std::to_string(static_cast<int>(key)), nullptr);
        };
        listener->onKeyReleased = [this, name, stops](KeyCode key, Event* event) {
            record(name + ".released" + std::to_string(static_cast<int>(key)), nullptr);
            // Only releases are stopped. A press is logged and passed on even for a key in the
            // list.
            if (std::find(stops.begin(), stops.end(), key) != stops.end()) {
                event->stopPropagation();
            }
        };
        return listener;
    }
};

TEST_F(KeyboardTest, TheBackKeyHasTheCodeGameCodeComparesWith)
{
    // The number is also written out in the expected log entries below, such as "released6".
    EXPECT_EQ(static_cast<int>(KeyCode::BACK), 6);
}

TEST_F(KeyboardTest, AStoppedKeyGoesNoFurther)
{
    // A message box on top of a window: it stops the back key, other keys pass.
    Node* window = addNode(scene(), "window");
    Node* box = addNode(scene(), "box", 10);
    dispatcher().addEventListenerWithSceneGraphPriority(keyListener("window"), window);
    dispatcher().addEventListenerWithSceneGraphPriority(keyListener("box", {KeyCode::BACK}), box);
    // Positive fixed priorities come after the listeners bound to nodes, so this one hears last.
    dispatcher().addEventListenerWithFixedPriority(keyListener("host"), 1);

    dispatcher().dispatchKey(KeyCode::BACK, true);
    dispatcher().dispatchKey(KeyCode::BACK, false);
    dispatcher().dispatchKey(KeyCode::MENU, false);
    // Order is box (z 10), window (z 0), host. The press of BACK reaches all three, its release
    // ends at the box, and the release of MENU, code 100, again reaches all three.
    EXPECT_EQ(heard(), (Log{"box.pressed6", "window.pressed6", "host.pressed6", "box.released6", "box.released100",
                            "window.released100", "host.released100"}));
}

TEST_F(KeyboardTest, APausedOrHiddenSceneHearsNoKeys)
{
    Node* window = addNode(scene(), "window");
    dispatcher().addEventListenerWithSceneGraphPriority(keyListener("window"), window);
    window->pause();
    dispatcher().dispatchKey(KeyCode::BACK, false);
    EXPECT_EQ(heard(), Log{});

    // Resumed before the push, so the silence that follows can only come from the scene being
    // covered.
    window->resume();
    Director::getInstance().pushScene(Scene::create());
    // Push and pop take effect in the next frame. Without it the key would still reach the
    // window's scene.
    frame();
    dispatcher().dispatchKey(KeyCode::BACK, false);
    EXPECT_EQ(heard(), Log{});
    Director::getInstance().popScene();
    frame();
    dispatcher().dispatchKey(KeyCode::BACK, false);
    // The listener was registered once and never again, so it has to survive both the pause and
    // the covering.
    EXPECT_EQ(heard(), Log{"window.released6"});
}

TEST_F(KeyboardTest, AStoppedTouchGoesNoFurtherEither)
{
    EventListenerTouchOneByOne* stopper = touchListener("front", false);
    // Replaces just the began callback. The ended one stays and would log "front.ended" if it were
    // called.
    stopper->onTouchBegan = [this](Touch* t, Event* event) {
        record("front.began", t);
        event->stopPropagation();
        // The touch is not claimed, so stopping the event is the only thing that keeps it from the
        // node behind.
        return false;
    };
    dispatcher().addEventListenerWithSceneGraphPriority(stopper, addNode(scene(), "front", 1));
    listenOn(addNode(scene(), "back"));
    tap();
    // The tap also sends an end. Neither node hears it, as the front one refused the touch and the
    // back one never saw it begin.
    EXPECT_EQ(heard(), Log{"front.began"});
}

} // namespace
} // namespace engine::testing
