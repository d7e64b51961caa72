// The menu overlay over a station of scene 3, driven by taps and frames.
#include "game/shell/MenuWindow.h"

#include "game/data/Player.h"
#include "game/minigames/MiniGTools.h"
#include "game/minigames/MiniGame.h"
#include "tests/game/shell/MenuFixture.h"

#include <gtest/gtest.h>

namespace menu_test {
namespace {

class MenuWindowTest : public MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        // The player is at ingredient selection, come from the gate.
        SceneManager* scenes = SceneManager::getInstance();
        scenes->setCurScene(SCENE_MANAGER_SHOW_SELECT_MATERIAL);
        scenes->setPreScene(SCENE_MANAGER_SHOW_GATE);
        scenes->setNextScene(SCENE_MANAGER_SHOW_CUT_FRUIT);
        WindowsManager::getInstance()->showWindow(EWINDOW_MENU);
        menu = dynamic_cast<MenuWindow*>(WindowsManager::getInstance()->findWindow(EWINDOW_MENU));
        ASSERT_NE(menu, nullptr);
        frames(1);
        clearRecords();
    }

    // Expects a folded list, since it taps the menu-list button, which is hidden while the list is
    // open. Waiting out the settling time lets the caller tap a list button straight away.
    void expand()
    {
        tapNode(menu->getMenuListButton());
        frames(LIST_SETTLED_FRAMES);
    }

    // Frames after which the list has settled and takes taps again (0.31 s and a little).
    static constexpr int LIST_SETTLED_FRAMES = 22;
    MenuWindow* menu = nullptr;
};

// Checks the state straight after building, before any tap. The position check holds only here:
// after a first open and close, two of the buttons rest away from the origin.
TEST_F(MenuWindowTest, BuildsTheOverlayCollapsed)
{
    EXPECT_EQ(menu->getLocalZOrder(), WindowsManager::MENU_Z_ORDER);
    EXPECT_FALSE(menu->isMenuOpen());
    EXPECT_TRUE(menu->getMenuListButton()->isVisible());
    EXPECT_FALSE(menu->getCloseButton()->isVisible());
    EXPECT_TRUE(menu->getMusicOnButton()->isVisible());
    EXPECT_FALSE(menu->getMusicOffButton()->isVisible());
    EXPECT_FALSE(menu->getNextButton()->isVisible());
    EXPECT_FALSE(menu->getReturnButton()->isVisible());
    EXPECT_FALSE(menu->getFlashLayer()->isVisible());
    // Folded, every list button waits under the menu-list button.
    for (engine::ui::Widget* button : menu->getListButtons()) {
        // Ends the test at a null entry, because the lines below dereference the button.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getPosition(), engine::Vec2{}) << button->getName();
        EXPECT_GE(button->getContentSize().width, 96.0f) << button->getName();
    }
    ASSERT_NE(menu->getMiniGameButton(), nullptr);
    EXPECT_TRUE(menu->getMiniGameButton()->isVisible());
}

// Checks the lock in both directions: a tap 17 frames after a toggle changes nothing, while one
// after the full 22 frames works. The flag and the visible button switch at once on the tap; only
// the positions need the frames.
TEST_F(MenuWindowTest, ListRefusesTapsForAShortWhileAfterExpandAndCollapse)
{
    tapNode(menu->getMenuListButton());
    EXPECT_TRUE(menu->isMenuOpen());
    EXPECT_TRUE(menu->getCloseButton()->isVisible());
    EXPECT_FALSE(menu->getMenuListButton()->isVisible());

    // 0.28 s in: the close button is refused.
    frames(17);
    tapNode(menu->getCloseButton());
    EXPECT_TRUE(menu->isMenuOpen());
    // Adds the remaining 5 frames, 17 + 5 = 22, so the lock has run out and the buttons stand at
    // their final places.
    frames(LIST_SETTLED_FRAMES - 17);
    // One offset for each list button, in the order of getListButtons, so a button added to the
    // list needs an entry here and in the folded table. The first two share a place at -360, and
    // the last two stay at the origin in both tables.
    const std::vector<engine::Vec2> open = {{-360, 0}, {-360, 0}, {-120, 0}, {-240, 0}, {0, 0}, {0, 0}};
    const std::vector<engine::ui::Widget*> buttons = menu->getListButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->getPosition(), open[i]) << buttons[i]->getName();
    }

    tapNode(menu->getCloseButton());
    EXPECT_FALSE(menu->isMenuOpen());
    EXPECT_TRUE(menu->getMenuListButton()->isVisible());
    frames(17);
    tapNode(menu->getMenuListButton());
    EXPECT_FALSE(menu->isMenuOpen()) << "refused while the list folds";
    frames(LIST_SETTLED_FRAMES - 17);
    // The sound buttons fold away; camera and home go back to their own places.
    const std::vector<engine::Vec2> folded = {{0, 0}, {0, 0}, {-120, 0}, {-240, 0}, {0, 0}, {0, 0}};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->getPosition(), folded[i]) << buttons[i]->getName();
    }
    // The refused tap has not blocked the list for good: once it has settled, the same button
    // opens it again.
    tapNode(menu->getMenuListButton());
    EXPECT_TRUE(menu->isMenuOpen());
}

// No is tried first because it leaves the menu and station in place for the second pass. Yes leads
// to the title, after which the overlay is no longer found and menu must not be used.
TEST_F(MenuWindowTest, HomeAskesFirstAndOnlyYesGoesToTheTitle)
{
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        // Opens the list only if it is folded, so the second pass works whichever state the first
        // answer left.
        if (!menu->isMenuOpen()) {
            expand();
        }
        tapNode(menu->getHomeButton());
        // The box is looked up anew on each pass, since the one from the pass before has removed
        // itself.
        MessageBoxWindow* box = findBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getText()->getString(), MessageTbl::getInstance()->getStringByID(1));
        EXPECT_TRUE(box->getYesButton()->isVisible());
        // The box's buttons refuse taps during the pop-in, so an earlier answer would be lost.
        frames(POP_IN_FRAMES);
        tapNode(yes ? box->getYesButton() : box->getNoButton());
        frames(POP_IN_FRAMES);
        EXPECT_EQ(countBoxes(), 0);
        if (!yes) {
            EXPECT_EQ(SceneManager::getInstance()->getCurScene(), SCENE_MANAGER_SHOW_SELECT_MATERIAL);
            EXPECT_EQ(WindowsManager::getInstance()->findWindow(EWINDOW_MENU), menu);
            EXPECT_EQ(station->getParent(), runningScene());
        }
    }
    // Checked after the loop, so these describe the state that Yes left behind.
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), SCENE_MANAGER_SHOW_MAIN);
    EXPECT_EQ(WindowsManager::getInstance()->findWindow(EWINDOW_MENU), nullptr);
    EXPECT_NE(WindowsManager::getInstance()->findWindow(EWINDOW_MAIN), nullptr);
}

// The fixture has switched the sound on, so the visible button at the start is the music-on one,
// and tapping it turns the sound off. Each button therefore shows the present state, not the one a
// tap leads to.
TEST_F(MenuWindowTest, SoundButtonsSwitchTheSoundAndShowTheOther)
{
    expand();
    tapNode(menu->getMusicOnButton());
    EXPECT_FALSE(SoundManage::getInstance()->isSoundOn());
    EXPECT_FALSE(menu->getMusicOnButton()->isVisible());
    // Fatal, because the next tap aims at this button and proves nothing if it is hidden.
    ASSERT_TRUE(menu->getMusicOffButton()->isVisible());
    tapNode(menu->getMusicOffButton());
    EXPECT_TRUE(SoundManage::getInstance()->isSoundOn());
    EXPECT_TRUE(menu->getMusicOnButton()->isVisible());
}

TEST_F(MenuWindowTest, CameraFlashesWhiteEveryTime)
{
    expand();
    for (int flash = 0; flash < 2; ++flash) {
        SCOPED_TRACE(flash);
        tapNode(menu->getCameraButton());
        frames(1);
        EXPECT_TRUE(menu->getFlashLayer()->isVisible());
        EXPECT_GT(menu->getFlashLayer()->getOpacity(), 200);
        EXPECT_GT(gl.pixelAt(320, 300).b, 230) << "the screen is white";
        EXPECT_FALSE(menu->getHomeButton()->isTouchEnabled()) << "the list waits for the flash";
        frames(30);
        EXPECT_EQ(menu->getFlashLayer()->getOpacity(), 0);
        EXPECT_TRUE(menu->getHomeButton()->isTouchEnabled());
        // The flash opened the share pop-up over everything; the child closes it again.
        WindowBase* share = WindowsManager::getInstance()->findWindow(EWINDOW_SHARE);
        ASSERT_NE(share, nullptr);
        tapNode(engine::ui::Helper::seekWidgetByName(share->getMLayout(), "Button_close"));
        frames(40);
        EXPECT_EQ(WindowsManager::getInstance()->findWindow(EWINDOW_SHARE), nullptr);
    }
}

TEST_F(MenuWindowTest, MiniGameButtonKeepsTheTripOnThisStation)
{
    // Set to true beforehand, so that finding it false below is the work of the tap.
    Player::getInstance()->setMiniFlag(true);
    engine::ui::Button* miniGame = menu->getMiniGameButton();
    // Stops whatever animation runs on the button and restores its scale, so the tap meets a
    // target of known size.
    miniGame->stopAllActions();
    miniGame->setScale(1.0f);
    tapNode(miniGame);
    EXPECT_EQ(env.countEffectPlays("effect_button"), 1);
    EXPECT_FALSE(Player::getInstance()->getMiniFlag());
    EXPECT_TRUE(MiniGTools::getInstance()->isVisiting());
    // The toolkit is a shared instance, so the visit is ended here and does not carry over into
    // later tests.
    MiniGTools::getInstance()->returnGameMainScene(MiniGame::RESULT_NOT_PLAYED);
}

// A notification without a tip object is ignored and opens no box. With a tip, the number it
// carries is the message id, so 22 must show the text stored under 22.
TEST_F(MenuWindowTest, TipNotificationShowsItsMessageInAnOkBox)
{
    engine::NotificationCenter& notifications = engine::NotificationCenter::getInstance();
    notifications.postNotification(MenuWindow::TIP_NOTIFICATION, nullptr);
    EXPECT_EQ(countBoxes(), 0);
    notifications.postNotification(MenuWindow::TIP_NOTIFICATION, MenuWindow::DialogTip::create(22));
    MessageBoxWindow* box = findBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getText()->getString(), MessageTbl::getInstance()->getStringByID(22));
    EXPECT_TRUE(box->getOkButton()->isVisible());
}

// Showing the list again brings it back folded: the menu-list button is visible and the close
// button is not.
TEST_F(MenuWindowTest, ListHidesAndComesBackForTheStations)
{
    WindowsManager::getInstance()->hideMenuWindowMenuList();
    for (engine::ui::Widget* button : menu->getListButtons()) {
        EXPECT_FALSE(button->isVisible()) << button->getName();
    }
    EXPECT_FALSE(menu->getMiniGameButton()->isVisible());
    WindowsManager::getInstance()->showMenuWindowMenuList();
    EXPECT_TRUE(menu->getMenuListButton()->isVisible());
    EXPECT_FALSE(menu->getCloseButton()->isVisible());
    EXPECT_TRUE(menu->getCameraButton()->isVisible());
    EXPECT_TRUE(menu->getMiniGameButton()->isVisible());
}

} // namespace
} // namespace menu_test
