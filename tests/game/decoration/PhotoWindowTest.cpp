#include "game/decoration/PhotoWindow.h"

#include "game/decoration/Decorative.h"
#include "game/decoration/DecorativeManager.h"
#include "game/decoration/ShareWindow.h"
#include "game/decoration/SkGirl.h"
#include "tests/game/decoration/ServingFixture.h"

#include <gtest/gtest.h>

namespace {

using decoration_test::ServingFixture;
using engine::Vec2;

// Builds one decoration record. The colour tag is the same 401 for both kinds, as no test here
// reads it.
DecorativeInfo* record(EDECORATIVE_TYPE type, const std::string& picture, Vec2 position, float scale, float rotation)
{
    DecorativeInfo* info = DecorativeInfo::create();
    info->setDecorativeType(type);
    info->setImgName(picture);
    info->setPos(position);
    info->setfScale(scale);
    info->setfRotate(rotation);
    info->setnColorTag(401);
    return info;
}

// The photo station shown by the scene sequence (scene 11), with a decorated test cake.
class PhotoWindowTest : public ServingFixture {
protected:
    void SetUp() override
    {
        ServingFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        Player::getInstance()->updateDecInfo(
            {record(EDECORATIVE_TYPE_CREAM_SHELL, "UI/CakeMold/ani_item_tangyi_dise_1.png", Vec2{110, 86}, 1.0f, 0.0f),
             record(EDECORATIVE_TYPE_FRUIT, TEST_PIECE, Vec2{60, 120}, 1.5f, 30.0f)});
        window = show<PhotoWindow>(SCENE_MANAGER_SHOW_PHOTO, EWINDOW_PHOTO);
        ASSERT_NE(window, nullptr);
    }
    engine::ui::Widget* widget(const char* name) const { return widgetOf(window, name); }
    ShareWindow* share() const
    {
        return dynamic_cast<ShareWindow*>(WindowsManager::getInstance()->findWindow(EWINDOW_SHARE));
    }
    void takePicture()
    {
        tapWidget(window, "Button_Camera");
        EXPECT_TRUE(window->getFlashLayer()->isVisible());
        EXPECT_GT(window->getFlashLayer()->getOpacity(), 200);
        EXPECT_FALSE(widget("Button_Next")->isTouchEnabled()) << "the buttons wait for the flash";
        seconds(0.45f);
        ASSERT_NE(share(), nullptr);
        EXPECT_TRUE(widget("Button_Next")->isTouchEnabled());
    }

    PhotoWindow* window = nullptr;
};

TEST_F(PhotoWindowTest, TheFinishedCakeStandsWithItsDecorationsLitCandleAndTheHappyGirl)
{
    for (const char* name : {"bg", "Button_Return", "Button_Next", "Button_Eat", "Button_Camera", "Image_Cake",
                             "Image_Candle", "Image_Saucer", "Image_Cake_Shadow"}) {
        EXPECT_NE(widget(name), nullptr) << name;
    }
    engine::ui::Widget* cake = widget("Image_Cake");
    // Stops the test on a wrong count, because the lines below index the children directly.
    ASSERT_EQ(cake->getChildren().size(), 2u);
    auto* shell = dynamic_cast<Decorative*>(cake->getChildren()[0]);
    ASSERT_NE(shell, nullptr) << "the cream coat comes first, as a piece";
    EXPECT_EQ(shell->getLocalZOrder(), 0);
    EXPECT_TRUE(DecorativeManager::getInstance()->getVecDec().empty()) << "shown, never recorded again";
    engine::Node* fruit = cake->getChildren()[1];
    EXPECT_EQ(fruit->getLocalZOrder(), 1);
    EXPECT_EQ(fruit->getPosition(), (Vec2{60, 120}));
    EXPECT_FLOAT_EQ(fruit->getScaleX(), 1.5f);
    EXPECT_FLOAT_EQ(fruit->getRotation(), 30.0f);

    EXPECT_EQ(widget("Image_Candle")->getTag(), Player::getInstance()->getSelectCandleTag());
    EXPECT_EQ(widget("Image_Candle")->getChildren().size(), 1u) << "the flame";
    EXPECT_EQ(window->getGirl()->getCurAniType(), ESKGIRL_ANI_HAPPY);
}

TEST_F(PhotoWindowTest, EachPictureFlashesThenOpensTheSharePopUp)
{
    takePicture();
    EXPECT_EQ(env.countEffectPlays("menuframe_camera"), 1);
    tapWidget(share(), "Button_close");
    // Closing by the button takes a moment, so the pop-up is looked for only after 0.6 s; after
    // the back key it is gone at once.
    seconds(0.6f);
    ASSERT_EQ(share(), nullptr);
    // The second round shows that the flash layer and the buttons are ready for use again.
    takePicture();
}

TEST_F(PhotoWindowTest, ClosingThePopUpWithItsButtonWigglesTheCameraTheBackKeyDoesNot)
{
    takePicture();
    pressBack();
    ASSERT_EQ(share(), nullptr);
    // Longer than the 0.6 s and 1.5 s waited after the button below, 2.1 s in all, so a wiggle
    // would have started by now.
    seconds(2.3f);
    EXPECT_FLOAT_EQ(window->getCameraButton()->getRotation(), 0.0f);
    EXPECT_EQ(currentScene(), SCENE_MANAGER_SHOW_PHOTO) << "the back key stopped at the pop-up";

    takePicture();
    tapWidget(share(), "Button_close");
    seconds(0.6f);
    ASSERT_EQ(share(), nullptr);
    seconds(1.5f);
    // The button is caught in mid-swing; at rest its rotation would be zero.
    EXPECT_NE(window->getCameraButton()->getRotation(), 0.0f);
    takePicture();
    EXPECT_FLOAT_EQ(window->getCameraButton()->getRotation(), 0.0f) << "a new picture stops the wiggle";
}

TEST_F(PhotoWindowTest, EatLeadsToTheEatingTable)
{
    tapWidget(window, "Button_Eat");
    EXPECT_EQ(currentScene(), SCENE_MANAGER_SHOW_EAT);
}

TEST_F(PhotoWindowTest, NextLeadsToTheTitleWithTheDecorationsForgotten)
{
    tapWidget(window, "Button_Next");
    EXPECT_EQ(currentScene(), SCENE_MANAGER_SHOW_MAIN);
    // SetUp stored two records, so an empty list shows that Next cleared them.
    EXPECT_TRUE(Player::getInstance()->getVecDecInfo().empty());
}

TEST_F(PhotoWindowTest, ReturnAndTheBackKeyLeadToTheCandles)
{
    tapWidget(window, "Button_Return");
    EXPECT_EQ(currentScene(), SCENE_MANAGER_SHOW_SELECT_CANDLE);
    // Return has left the photo scene, so the window is shown anew and the member set again before
    // the back key is tried.
    window = show<PhotoWindow>(SCENE_MANAGER_SHOW_PHOTO, EWINDOW_PHOTO);
    ASSERT_NE(window, nullptr);
    pressBack();
    EXPECT_EQ(currentScene(), SCENE_MANAGER_SHOW_SELECT_CANDLE);
}

} // namespace
