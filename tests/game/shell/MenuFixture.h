#pragma once

#include "game/data/JsonReader.h"
#include "game/data/MessageTbl.h"
#include "game/platform/SoundManage.h"
#include "game/shell/MessageBoxWindow.h"
#include "tests/support/ShellFixture.h"

#include <string>

namespace menu_test {

// A station under test: a full-screen window with one button, recording its taps and back keys.
class StationWindow : public WindowBase {
public:
    bool init() override
    {
        if (!WindowBase::init()) {
            return false;
        }
        button = engine::ui::Button::create("msg_btn_ok.png", "", "", engine::ui::TextureResType::PLIST);
        button->setPosition(320.0f, 480.0f);
        // A tap counts only when it ends on the button; the begin event adds nothing.
        button->addTouchEventListener([this](engine::Ref*, engine::ui::TouchEventType type) {
            taps += type == engine::ui::TouchEventType::ENDED ? 1 : 0;
        });
        addChild(button);
        return true;
    }
    engine::RenderTexture* getPictureRender() override { return nullptr; }
    void onKeyReleased(engine::KeyCode key, engine::Event*) override { backs += key == engine::KeyCode::BACK ? 1 : 0; }

    engine::ui::Button* button = nullptr;
    int taps = 0;
    int backs = 0;
};

// The real content (layouts, sheets, message texts) over the shell's headless director.
class MenuFixture : public shell_test::ShellFixture {
protected:
    // Frames of the box's pop-in (0.3 s) with a little to spare.
    static constexpr int POP_IN_FRAMES = 20;

    void SetUp() override
    {
        ShellFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        engine::platform::FileUtils::getInstance().setSearchPaths({"Resources"});
        JsonReader::getInstance()->purgeAll();
        WindowsPathTbl::getInstance()->loadTbl();
        MessageTbl::getInstance()->loadTbl();
        // The start-up preload of the overlay's and the box's sheets.
        WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_MENU);
        WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_MESSAGE_BOX);
        SoundManage::getInstance()->setSoundOn(true);
        station = engine::createAutoreleased<StationWindow>();
        runningScene()->addChild(station);
        frames(1);
        clearRecords();
    }

    void clearRecords() { env.clearRecords(); }

    // Halves the node's own size and converts that point to world space, so a 100 by 50 node is
    // hit at its local (50, 25).
    static engine::Vec2 worldCentre(engine::Node* node)
    {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2.0f, size.height / 2.0f});
    }

    void tapNode(engine::Node* node) { tap(worldCentre(node)); }

    // Looks only at direct children of the running scene; a box nested deeper would not be
    // counted.
    static int countBoxes()
    {
        int boxes = 0;
        for (engine::Node* child : runningScene()->getChildren()) {
            boxes += dynamic_cast<MessageBoxWindow*>(child) != nullptr ? 1 : 0;
        }
        return boxes;
    }

    static MessageBoxWindow* findBox()
    {
        for (engine::Node* child : runningScene()->getChildren()) {
            if (auto* box = dynamic_cast<MessageBoxWindow*>(child)) {
                return box;
            }
        }
        return nullptr;
    }

    // Sends press and release together; the station counts the release, so one call adds one to
    // backs.
    void backKey()
    {
        engine::EventDispatcher& events = engine::Director::getInstance().getEventDispatcher();
        events.dispatchKey(engine::KeyCode::BACK, true);
        events.dispatchKey(engine::KeyCode::BACK, false);
    }

    StationWindow* station = nullptr;
};

} // namespace menu_test
