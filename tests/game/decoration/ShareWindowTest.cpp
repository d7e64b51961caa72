#include "game/decoration/ShareWindow.h"

#include "game/shell/WindowsManager.h"
#include "tests/game/shell/MenuFixture.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::platform::HostValue;

constexpr const char* CAPTURE_PATH_METHOD = "getCaptureImgPath";
constexpr const char* CAPTURE_PATH_SIGNATURE = "()Ljava/lang/String;";

// The share pop-up over a station, as the camera opens it, with the host answering a capture path
// in the test folder.
class ShareWindowTest : public menu_test::MenuFixture {
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        answerCapturePath(env.folder / "cake-0001.jpg");
        open();
    }

    void open()
    {
        WindowsManager::getInstance()->showWindow(EWINDOW_SHARE);
        share = dynamic_cast<ShareWindow*>(WindowsManager::getInstance()->findWindow(EWINDOW_SHARE));
        // A fatal assertion leaves just this helper. When SetUp is the caller, gtest then does not
        // run the test body, so a null share is not dereferenced there.
        ASSERT_NE(share, nullptr);
        frames(1);
    }
    // Tests may call this again with the window already open. The new answer still counts, because
    // the window asks for the path when a save starts and not when it opens.
    void answerCapturePath(const std::string& path)
    {
        capturePath = path;
        env.offer(CAPTURE_PATH_METHOD, CAPTURE_PATH_SIGNATURE, HostValue{path});
    }
    engine::ui::Widget* widget(const char* name) const
    {
        return engine::ui::Helper::seekWidgetByName(share->getMLayout(), name);
    }
    void press(const char* name) { tapNode(widget(name)); }
    static engine::EventDispatcher& events() { return engine::Director::getInstance().getEventDispatcher(); }
    // Saves are encoded on a worker thread: frames with a little real time between them, up to
    // five seconds.
    bool waitFor(const std::function<bool()>& done)
    {
        for (int frame = 0; frame < 500 && !done(); ++frame) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Asks once more after the loop, so a condition that came true during the last frame still
        // counts. The predicate therefore has to be harmless to call repeatedly.
        return done();
    }
    // The string arguments of every host call of a method, in order.
    std::vector<std::string> pathsOf(const std::string& method) const
    {
        std::vector<std::string> paths;
        for (const auto& call : env.hostCalls) {
            // Calls without arguments are left out. For the others the first argument must be a
            // string, since std::get throws on another type.
            if (call.methodName == method && !call.args.empty()) {
                paths.push_back(std::get<std::string>(call.args[0]));
            }
        }
        return paths;
    }
    static int filesIn(const std::string& folder)
    {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(folder)) {
            count += entry.path().extension() == ".jpg" ? 1 : 0;
        }
        return count;
    }

    ShareWindow* share = nullptr;
    std::string capturePath;
};

TEST_F(ShareWindowTest, OpensWithThePictureFillingItsPanel)
{
    engine::ui::Widget* panel = widget("Panel_photo");
    ASSERT_NE(panel, nullptr);
    engine::Node* preview = panel->getChildByTag(ShareWindow::PREVIEW_TAG);
    ASSERT_NE(preview, nullptr);
    // The bounding box includes the preview's scale while the content size does not, so this
    // compares the size as drawn with the panel.
    EXPECT_FLOAT_EQ(preview->getBoundingBox().size.width, panel->getContentSize().width);
    EXPECT_FLOAT_EQ(preview->getBoundingBox().size.height, panel->getContentSize().height);
    EXPECT_FALSE(share->getPictureHolder()->isVisible());
    for (const char* name : {"Button_close", "Button_photos", "Button_email", "bg"}) {
        EXPECT_NE(widget(name), nullptr) << name;
    }
}

TEST_F(ShareWindowTest, PhotosSavesOneJPEGAndAfterwardsOnlySaysItIsSaved)
{
    engine::ui::Widget* photos = widget("Button_photos");
    press("Button_photos");
    press("Button_photos"); // while the first save is still being written
    EXPECT_EQ(photos->getChildByTag(ShareWindow::SAVED_TICK_TAG), nullptr) << "not written yet";
    ASSERT_TRUE(waitFor([this] { return share->isSaved(); }));
    EXPECT_EQ(pathsOf("flushCameraEnviroment"), std::vector<std::string>{capturePath});
    EXPECT_EQ(countBoxes(), 0);
    // Written: a tick pops onto Photos with a chime, and stays.
    engine::Node* tick = photos->getChildByTag(ShareWindow::SAVED_TICK_TAG);
    ASSERT_NE(tick, nullptr);
    EXPECT_EQ(env.countEffectPlays("effect_propsputright"), 1);
    frames(static_cast<int>(2 * ShareWindow::SAVED_POP_SECONDS * 60) + 2);
    EXPECT_TRUE(tick->isVisible());
    EXPECT_FLOAT_EQ(tick->getScale(), 1.0f);
    press("Button_photos");
    frames(POP_IN_FRAMES);
    ASSERT_EQ(countBoxes(), 1);
    EXPECT_EQ(env.countHostCalls(CAPTURE_PATH_METHOD), 1);
    EXPECT_EQ(filesIn(env.folder.path()), 1);
    engine::render::Image photo;
    EXPECT_TRUE(photo.initWithImageFile(capturePath));
    EXPECT_EQ(photo.getWidth(), static_cast<int>(share->getContentSize().width));
}

TEST_F(ShareWindowTest, ALongCapturePathReachesTheHostWhole)
{
    std::string folder = env.folder.path();
    // Each pass adds 26 characters, so the path ends between 300 and 325 long. A start of 40 takes
    // ten passes to reach 300, while each single folder name stays short enough for the file
    // system.
    while (folder.size() < 300) {
        folder += "/a-rather-long-folder-name";
    }
    fs::create_directories(folder);
    answerCapturePath(folder + "/cake.jpg");
    press("Button_email");
    ASSERT_TRUE(waitFor([this] { return share->isSaved(); }));
    EXPECT_EQ(pathsOf("flushCameraEnviroment"), std::vector<std::string>{capturePath});
    EXPECT_EQ(pathsOf("sendEmail"), std::vector<std::string>{capturePath});
}

TEST_F(ShareWindowTest, EmailHandsOverTheFileOnlyOnceItIsWritten)
{
    press("Button_email");
    EXPECT_TRUE(pathsOf("sendEmail").empty()) << "the file is still being written";
    ASSERT_TRUE(waitFor([this] { return !pathsOf("sendEmail").empty(); }));
    EXPECT_TRUE(fs::exists(capturePath));
    EXPECT_EQ(pathsOf("sendEmail"), std::vector<std::string>{capturePath});
    // A second mail sends the same file; nothing new is written.
    press("Button_email");
    // Checked without waiting: the file already exists, so the mail goes out during the tap
    // itself.
    EXPECT_EQ(pathsOf("sendEmail"), (std::vector<std::string>{capturePath, capturePath}));
    EXPECT_EQ(env.countHostCalls(CAPTURE_PATH_METHOD), 1);
}

TEST_F(ShareWindowTest, WithoutACapturePathNothingIsSavedAndNothingClaimsItWas)
{
    answerCapturePath("");
    press("Button_photos");
    frames(10);
    EXPECT_FALSE(share->isPhotoTaken());
    press("Button_photos");
    press("Button_email");
    // Gives a box time to pop in, so that a wrongly opened one would be counted below.
    frames(POP_IN_FRAMES);
    EXPECT_EQ(countBoxes(), 0);
    EXPECT_TRUE(pathsOf("flushCameraEnviroment").empty());
    EXPECT_TRUE(pathsOf("sendEmail").empty());
    EXPECT_TRUE(env.logged("nothing saved"));
}

TEST_F(ShareWindowTest, ASaveThatFailsIsNotReportedAndTheNextPressTriesAgain)
{
    // A folder that is a file cannot hold the picture.
    env.folder.write("not-a-folder", "");
    answerCapturePath(env.folder / "not-a-folder/cake.jpg");
    press("Button_photos");
    ASSERT_TRUE(waitFor([this] { return share->getCapturePath().empty(); }));
    EXPECT_FALSE(share->isSaved());
    EXPECT_EQ(widget("Button_photos")->getChildByTag(ShareWindow::SAVED_TICK_TAG), nullptr);
    press("Button_photos");
    frames(POP_IN_FRAMES);
    EXPECT_EQ(countBoxes(), 0);
    EXPECT_EQ(env.countHostCalls(CAPTURE_PATH_METHOD), 2);
    EXPECT_TRUE(pathsOf("flushCameraEnviroment").empty());
}

TEST_F(ShareWindowTest, ASaveCompletingAfterTheWindowClosedStillFlushesTheFile)
{
    press("Button_photos");
    events().dispatchKey(engine::KeyCode::BACK, true);
    events().dispatchKey(engine::KeyCode::BACK, false);
    EXPECT_EQ(WindowsManager::getInstance()->findWindow(EWINDOW_SHARE), nullptr);
    // The window is gone by now, so the condition looks at the recorded host calls and leaves
    // share alone.
    ASSERT_TRUE(waitFor([this] { return !pathsOf("flushCameraEnviroment").empty(); }));
    EXPECT_EQ(pathsOf("flushCameraEnviroment"), std::vector<std::string>{capturePath});
}

TEST_F(ShareWindowTest, TheCloseButtonTellsThePhotoWindowAndShrinksAwayTheBackKeyDoesNot)
{
    int closes = 0;
    // Its address serves as the observer's identity for adding and removing; the value has no
    // role.
    const int observer = 0;
    engine::NotificationCenter::getInstance().addObserver(&observer, ShareWindow::CLOSE_NOTIFICATION,
                                                          [&closes](engine::Ref*) { ++closes; });
    press("Button_close");
    EXPECT_EQ(closes, 1);
    frames(20);
    // The closing animation lies between these two checks: the window is still registered after 20
    // frames and gone after 40.
    EXPECT_NE(WindowsManager::getInstance()->findWindow(EWINDOW_SHARE), nullptr) << "still shrinking";
    frames(20);
    EXPECT_EQ(WindowsManager::getInstance()->findWindow(EWINDOW_SHARE), nullptr);

    open();
    events().dispatchKey(engine::KeyCode::BACK, true);
    events().dispatchKey(engine::KeyCode::BACK, false);
    EXPECT_EQ(WindowsManager::getInstance()->findWindow(EWINDOW_SHARE), nullptr);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(station->backs, 0) << "the key stops at the pop-up";
    // The callback holds a reference to the local closes, so it must be removed before the test
    // returns.
    engine::NotificationCenter::getInstance().removeObserver(&observer, ShareWindow::CLOSE_NOTIFICATION);
}

} // namespace
