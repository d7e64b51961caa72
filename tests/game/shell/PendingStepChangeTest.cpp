#include "game/shell/PendingStepChange.h"

#include "engine/render/render.h"
#include "tests/support/ShellFixture.h"

namespace shell_test {
namespace {

// What the windows on screen hear: touches begun and back presses released.
class Probe {
public:
    Probe()
    {
        auto* touches = engine::EventListenerTouchOneByOne::create();
        touches->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++touches_;
            return true;
        };
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyReleased = [this](engine::KeyCode key, engine::Event*) {
            backs_ += key == engine::KeyCode::BACK ? 1 : 0;
        };
        events().addEventListenerWithFixedPriority(touches, 0);
        events().addEventListenerWithFixedPriority(keys, 0);
        listeners_ = {touches, keys};
    }
    ~Probe()
    {
        for (engine::EventListener* listener : listeners_) {
            events().removeEventListener(listener);
        }
    }
    int touches() const { return touches_; }
    int backs() const { return backs_; }

    static engine::EventDispatcher& events() { return engine::Director::getInstance().getEventDispatcher(); }
    static void pressBack()
    {
        events().dispatchKey(engine::KeyCode::BACK, true);
        events().dispatchKey(engine::KeyCode::BACK, false);
    }

private:
    int touches_ = 0;
    int backs_ = 0;
    std::vector<engine::EventListener*> listeners_;
};

class PendingStepChangeTest : public ShellFixture {
protected:
    static std::string sheetOf(EWINDOW_INDEX window)
    {
        return WindowsPathTbl::getInstance()->getWindowInfo(window)->getImgPath();
    }
    static engine::render::TextureCache& textures() { return engine::render::TextureCache::getInstance(); }
    // As headless frames run: the decoding ahead waited for, then a frame made.
    void decodedFrame()
    {
        textures().waitForPrefetches();
        frames(1);
    }
};

TEST_F(PendingStepChangeTest, TheChangeWaitsForThePicturesTakingNoTouchAndKeepingTheBackPresses)
{
    const std::string sheet = sheetOf(EWINDOW_CUT_FRUIT);
    ASSERT_EQ(textures().getTextureForKey(sheet), nullptr);
    Probe probe;
    PendingStepChange pending;
    int backsHeardAtTheChange = -1;
    pending.start({sheet, "Ani/no_such_picture.png"}, [&] { backsHeardAtTheChange = probe.backs(); });
    EXPECT_TRUE(pending.isPending());
    EXPECT_TRUE(textures().isPrefetched(sheet));

    tap({320, 480});
    Probe::pressBack();
    Probe::pressBack();
    EXPECT_EQ(probe.touches(), 0) << "the step on screen takes no touch while it waits";
    EXPECT_EQ(probe.backs(), 0) << "the back presses wait for the next step";

    const std::uint64_t decodes = textures().getMainThreadDecodes();
    for (int frame = 0; frame < 3 && pending.isPending(); ++frame) {
        decodedFrame();
    }
    ASSERT_FALSE(pending.isPending());
    EXPECT_EQ(textures().getMainThreadDecodes(), decodes);
    EXPECT_NE(textures().getTextureForKey(sheet), nullptr);
    EXPECT_EQ(backsHeardAtTheChange, 0);
    EXPECT_EQ(probe.backs(), 2) << "each press reaches the step shown, after the change";

    tap({320, 480});
    Probe::pressBack();
    EXPECT_EQ(probe.touches(), 1);
    EXPECT_EQ(probe.backs(), 3);
}

TEST_F(PendingStepChangeTest, PicturesAlreadyTexturesOrMissingChangeAtOnce)
{
    const std::string sheet = sheetOf(EWINDOW_GATE);
    ASSERT_NE(textures().addImage(sheet), nullptr);
    Probe probe;
    PendingStepChange pending;
    bool changed = false;
    pending.start({sheet, "Ani/no_such_picture.png"}, [&] { changed = true; });
    EXPECT_TRUE(changed);
    EXPECT_FALSE(pending.isPending());
    tap({320, 480});
    EXPECT_EQ(probe.touches(), 1);
}

TEST_F(PendingStepChangeTest, ACancelledChangeIsNeverMadeAndLetsInputThrough)
{
    Probe probe;
    PendingStepChange pending;
    bool changed = false;
    pending.start({sheetOf(EWINDOW_CUT_FRUIT)}, [&] { changed = true; });
    ASSERT_TRUE(pending.isPending());
    Probe::pressBack();
    pending.cancel();
    decodedFrame();
    frames(2);
    EXPECT_FALSE(changed);
    EXPECT_EQ(probe.backs(), 0) << "a press held for a change not made goes with it";
    Probe::pressBack();
    tap({320, 480});
    EXPECT_EQ(probe.backs(), 1);
    EXPECT_EQ(probe.touches(), 1);
}

} // namespace
} // namespace shell_test
