#include "game/cooking/SelectMaterial.h"

#include "game/cooking/SkMaterialManager.h"
#include "game/decoration/RefusedTouch.h"
#include "game/decoration/SkHand.h"
#include "game/shell/WindowsManager.h"
#include "tests/game/cooking/CookingFixture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using cooking_test::CookingFixture;
using engine::TouchPhase;
using engine::Vec2;

const Vec2 BOWL{290, 400};
const Vec2 FLOUR_HOME{100, 560};

// The station shown by the scene sequence (scene 3), played with one finger.
class SelectMaterialTest : public CookingFixture {
protected:
    void SetUp() override
    {
        CookingFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        SceneManager::getInstance()->showScene(SCENE_MANAGER_SHOW_SELECT_MATERIAL);
        window = dynamic_cast<SelectMaterial*>(WindowsManager::getInstance()->findWindow(EWINDOW_SELECT_MATERIAL));
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->getMLayout(), nullptr);
        frames(1);
    }

    // Gives null once an ingredient has poured and left, which the tests use as the sign that it
    // is gone. A pointer fetched before that must not be used afterwards.
    static SkMaterialBase* actor(int type) { return SkMaterialManager::getInstance()->findMaterial(type); }
    engine::ui::Widget* widget(const char* name) const
    {
        return engine::ui::Helper::seekWidgetByName(window->getMLayout(), name);
    }
    // A point well inside the ingredient's outline, in world units.
    static Vec2 grip(SkMaterialBase* material) { return material->getPosition() + Vec2{0, 50}; }

    // Drags the current ingredient onto the bowl, lifts the finger and waits for the tap reminder.
    void dropOnBowl(int type)
    {
        SkMaterialBase* material = actor(type);
        ASSERT_NE(material, nullptr);
        const Vec2 start = grip(material);
        touch(TouchPhase::Began, start);
        ASSERT_EQ(material->getSkMaterialState(), ESKMATERIAL_STATE_HELD) << type;
        // The drag is over as soon as the ingredient is no longer HELD, since the bowl may take it
        // before the finger gets to BOWL. The release is then sent at the ingredient's own
        // position.
        slide(start, BOWL, 40, [material] { return material->getSkMaterialState() != ESKMATERIAL_STATE_HELD; });
        touch(TouchPhase::Ended, material->getPosition());
        ASSERT_EQ(material->getSkMaterialState(), ESKMATERIAL_STATE_MOVING) << type;
        ASSERT_TRUE(waitFor([material] { return material->getSkMaterialState() == ESKMATERIAL_STATE_PLACED; }, 2.0f));
    }
    // Taps the ingredient on the bowl and waits until it has left the screen.
    void pour(int type)
    {
        SkMaterialBase* material = actor(type);
        ASSERT_NE(material, nullptr);
        touch(TouchPhase::Began, grip(material));
        touch(TouchPhase::Ended, grip(material));
        ASSERT_TRUE(waitFor([type] { return actor(type) == nullptr; }, 5.0f)) << type;
    }
    // No frame runs between press and release, so two calls in a row are two taps within the same
    // frame.
    void tapFruitButton()
    {
        const Vec2 at = window->getFruitButton()->convertToWorldSpaceAR(Vec2{});
        touch(TouchPhase::Began, at);
        touch(TouchPhase::Ended, at);
    }

    SelectMaterial* window = nullptr;
};

TEST_F(SelectMaterialTest, StartsWithTheFlourRemindedAndTheHandShowingTheDrag)
{
    // Ingredients are used from the back of the order, so the flour at the back is the one that
    // loops the reminder while the other four stay idle.
    ASSERT_EQ(window->getOrder().size(), 5u);
    EXPECT_EQ(window->getOrder().back(), ESKMATERIAL_FLOUR);
    SkMaterialBase* flour = actor(ESKMATERIAL_FLOUR);
    ASSERT_NE(flour, nullptr);
    EXPECT_EQ(flour->getPosition(), FLOUR_HOME);
    EXPECT_EQ(flour->getInitPos(), FLOUR_HOME);
    EXPECT_EQ(flour->getTag(), ESKMATERIAL_FLOUR);
    EXPECT_EQ(flour->getParent(), window->getMLayout());
    EXPECT_EQ(flour->getAni()->getCurrentAnimationName(), "remind_take_up");
    EXPECT_TRUE(flour->getAni()->getCurrent(0)->isLoop());
    for (int type : {ESKMATERIAL_EGG, ESKMATERIAL_SUGAR, ESKMATERIAL_YOGHOURT, ESKMATERIAL_WATER}) {
        ASSERT_NE(actor(type), nullptr) << type;
        EXPECT_EQ(actor(type)->getAni()->getCurrentAnimationName(), "idle") << type;
    }
    EXPECT_FALSE(widget("Panel_Material_Panel")->isVisible());
    EXPECT_FALSE(window->getFruitButton()->isVisible());
    EXPECT_TRUE(widget("Button_Return")->isVisible());
    EXPECT_FALSE(widget("Button_Next")->isVisible());

    // The hand fades in for 2 s, presses at the flour for 0.4 s, then glides towards the bowl.
    seconds(2.1f);
    SkHand* hand = window->getHand();
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->getPosition(), widget("Image_Hand_1")->getPosition());
    EXPECT_EQ(hand->getSkHandAni()->getCurrentAnimationName(), "dianxiaqu");
    // 2.7 s in total is 0.3 s into the glide, which starts after 2 + 0.4 s, so the hand has to be
    // between the two markers.
    seconds(0.6f);
    EXPECT_GT(hand->getPositionX(), widget("Image_Hand_1")->getPositionX());
    EXPECT_LT(hand->getPositionX(), widget("Image_Hand_2")->getPositionX());
}

TEST_F(SelectMaterialTest, TheLayoutHasEveryWidgetTheStationLooksUpAndOneHomePerKind)
{
    for (const char* name : {"bg", "Button_Return", "Button_Next", "Image_WellDone", "Panel_Collision",
                             "Image_CurFruit", "Panel_Material_Panel", "Image_Hand_1", "Image_Hand_2", "Image_Drop_Egg",
                             "Image_Drop_Milk", "Image_Drop_Flour"}) {
        EXPECT_NE(widget(name), nullptr) << name;
    }
    std::vector<int> tags;
    for (engine::Node* home : widget("Panel_Material_Panel")->getChildren()) {
        tags.push_back(home->getTag());
    }
    // The tags are sorted so that the order of the children does not matter. The expected list
    // follows the enum's ascending values, and comparing whole vectors also catches a missing,
    // extra or repeated home.
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(tags, (std::vector<int>{ESKMATERIAL_EGG, ESKMATERIAL_SUGAR, ESKMATERIAL_YOGHOURT, ESKMATERIAL_FLOUR,
                                      ESKMATERIAL_WATER}));
    // Every resting place on the bowl lies over the drop zone's width, above its bottom.
    engine::ui::Widget* zone = widget("Panel_Collision");
    const engine::Rect area = zone->getBoundingBox();
    for (int type : tags) {
        const SkMaterialInfo* row = actor(type)->getInfo();
        EXPECT_GT(row->getOnBowlPosX(), area.getMinX()) << type;
        EXPECT_LT(row->getOnBowlPosX(), area.getMaxX()) << type;
        EXPECT_GT(row->getOnBowlPosY(), area.getMinY()) << type;
    }
}

// Out of turn an ingredient stays where it is; it wobbles back with the soft sound, and the hand
// shows the current step: drag the flour to the bowl, then (once it pours) the flour itself.
TEST_F(SelectMaterialTest, AnIngredientTouchedOutOfTurnWobblesBackAndTheHandShowsTheCurrentStep)
{
    SkMaterialBase* sugar = actor(ESKMATERIAL_SUGAR);
    SkMaterialBase* flour = actor(ESKMATERIAL_FLOUR);
    SkHand* hand = window->getHand();
    const Vec2 home = sugar->getPosition();
    auto dragSugar = [this, sugar] {
        touch(TouchPhase::Began, grip(sugar));
        touch(TouchPhase::Moved, grip(sugar) + Vec2{80, -200});
        frames(1);
        touch(TouchPhase::Ended, grip(sugar) + Vec2{80, -200});
        frames(2);
    };
    dragSugar();
    EXPECT_EQ(sugar->getSkMaterialState(), ESKMATERIAL_STATE_IDLE);
    EXPECT_EQ(sugar->getPosition(), home);
    EXPECT_EQ(window->getHeldMaterial(), nullptr);
    EXPECT_TRUE(widget("Button_Return")->isVisible());
    EXPECT_EQ(env.countEffectPlays("effect_takeprops"), 0);
    EXPECT_EQ(env.countEffectPlays("effect_notnow"), 1);
    EXPECT_NE(sugar->getRotation(), 0.0f);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->getPosition(), flour->getPosition());
    EXPECT_EQ(hand->getSkHandAni()->getCurrentAnimationName(), "dianxiaqu");
    seconds(RefusedTouch::WOBBLE_SECONDS);
    EXPECT_EQ(sugar->getRotation(), 0.0f);

    dropOnBowl(ESKMATERIAL_FLOUR);
    touch(TouchPhase::Began, grip(flour));
    touch(TouchPhase::Ended, grip(flour));
    frames(30);
    ASSERT_EQ(flour->getSkMaterialState(), ESKMATERIAL_STATE_POURING);
    dragSugar();
    EXPECT_EQ(sugar->getSkMaterialState(), ESKMATERIAL_STATE_IDLE);
    EXPECT_EQ(env.countEffectPlays("effect_notnow"), 2);
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->getPosition(), flour->getPosition());
    EXPECT_EQ(hand->getSkHandAni()->getCurrentAnimationName(), "xiangxiazhi");
    // The pour ends as it would have; the hand goes with the flour.
    ASSERT_TRUE(waitFor([] { return actor(ESKMATERIAL_FLOUR) == nullptr; }, 5.0f));
    EXPECT_FALSE(hand->isVisible());
    EXPECT_EQ(window->getOrder().back(), ESKMATERIAL_SUGAR);
}

TEST_F(SelectMaterialTest, ReleasedOutsideTheBowlTheFlourGlidesHomeAndTheHandShowsAgain)
{
    SkMaterialBase* flour = actor(ESKMATERIAL_FLOUR);
    const Vec2 start = grip(flour);
    touch(TouchPhase::Began, start);
    EXPECT_EQ(flour->getSkMaterialState(), ESKMATERIAL_STATE_HELD);
    EXPECT_EQ(flour->getLocalZOrder(), SelectMaterial::HELD_Z_ORDER);
    EXPECT_EQ(env.countEffectPlays("effect_takeprops"), 1);
    EXPECT_FALSE(widget("Button_Return")->isVisible());
    EXPECT_FALSE(window->getHand()->isVisible());

    // Over the top of the shelf, far from the bowl: 480 units from home, 0.4 s back.
    slide(start, start + Vec2{480, 0}, 12);
    EXPECT_EQ(flour->getPosition(), (FLOUR_HOME + Vec2{480, 0}));
    touch(TouchPhase::Ended, start + Vec2{480, 0});
    EXPECT_TRUE(window->isBusy());
    // The glide covers 1200 units a second: after 0.35 s it has done 420 of the 480 units, so x is
    // near 100 + 480 - 420 = 160. The tolerance of 25 units is about 0.02 s of travel.
    seconds(0.35f);
    EXPECT_TRUE(window->isBusy());
    EXPECT_NEAR(flour->getPositionX(), FLOUR_HOME.x + 480 - 1200 * 0.35f, 25.0f);
    seconds(0.1f);
    EXPECT_FALSE(window->isBusy());
    EXPECT_EQ(flour->getPosition(), FLOUR_HOME);
    EXPECT_EQ(flour->getSkMaterialState(), ESKMATERIAL_STATE_IDLE);
    EXPECT_EQ(flour->getLocalZOrder(), flour->getInitZOrder());
    EXPECT_EQ(window->getHeldMaterial(), nullptr);
    EXPECT_TRUE(widget("Button_Return")->isVisible());
    EXPECT_TRUE(window->getHand()->isVisible());
    EXPECT_EQ(window->getHand()->getPosition(), widget("Image_Hand_1")->getPosition());
    EXPECT_EQ(window->getHand()->getSkHandAni()->getCurrentAnimationName(), "dianxiaqu");
}

// Keeps two moments apart: the window stops being busy when the glide ends, while the ingredient
// is still MOVING then and becomes PLACED within another 1.25 s.
TEST_F(SelectMaterialTest, TheBowlTakesTheIngredientWhileTheFingerStillMoves)
{
    SkMaterialBase* flour = actor(ESKMATERIAL_FLOUR);
    const Vec2 start = grip(flour);
    touch(TouchPhase::Began, start);
    slide(start, BOWL, 60, [flour] { return flour->getSkMaterialState() != ESKMATERIAL_STATE_HELD; });
    ASSERT_EQ(flour->getSkMaterialState(), ESKMATERIAL_STATE_MOVING);
    EXPECT_TRUE(window->isBusy());
    // Moves while it glides are not followed.
    const Vec2 finger = flour->getPosition() + Vec2{0, 50};
    slide(finger, finger + Vec2{-200, 200}, 5);
    touch(TouchPhase::Ended, finger + Vec2{-200, 200});
    ASSERT_TRUE(waitFor([this] { return !window->isBusy(); }, 1.0f));
    const SkMaterialInfo* row = flour->getInfo();
    EXPECT_EQ(flour->getPosition(), Vec2(row->getOnBowlPosX(), row->getOnBowlPosY()));
    EXPECT_EQ(flour->getLocalZOrder(), SelectMaterial::ON_BOWL_Z_ORDER);
    EXPECT_EQ(window->getHeldMaterial(), nullptr);
    SkHand* hand = window->getHand();
    EXPECT_TRUE(hand->getReminderMoveComplete());
    EXPECT_TRUE(hand->isVisible());
    EXPECT_EQ(hand->getPosition(), flour->getPosition());
    EXPECT_EQ(hand->getSkHandAni()->getCurrentAnimationName(), "dianji");
    EXPECT_EQ(flour->getSkMaterialState(), ESKMATERIAL_STATE_MOVING);
    seconds(1.25f);
    EXPECT_EQ(flour->getSkMaterialState(), ESKMATERIAL_STATE_PLACED);
}

TEST_F(SelectMaterialTest, FivePoursFillTheBowlThenTheFruitButtonLeadsOn)
{
    engine::ui::Widget* flourLayer = widget("Image_Drop_Flour");
    engine::ui::Widget* milkLayer = widget("Image_Drop_Milk");
    engine::ui::Widget* eggLayer = widget("Image_Drop_Egg");
    const Vec2 milkHome = milkLayer->getPosition();
    struct Pour {
        int type;
        bool leavesLeft;
        const char* sound;
    };
    const Pour pours[] = {{ESKMATERIAL_FLOUR, true, "effect_daomianfen"},
                          {ESKMATERIAL_SUGAR, true, "effect_spillsuger"},
                          {ESKMATERIAL_YOGHOURT, true, "effect_pouringwater"}, // home x is 320: the left
                          {ESKMATERIAL_WATER, false, "effect_pouringwater"},
                          {ESKMATERIAL_EGG, false, "effect_kickegg"}};
    for (const Pour& p : pours) {
        SCOPED_TRACE(p.type);
        ASSERT_EQ(window->getOrder().back(), p.type);
        dropOnBowl(p.type);
        SkMaterialBase* material = actor(p.type);
        const float onBowlX = material->getPositionX();
        const int soundsBefore = env.countEffectPlays(p.sound);
        touch(TouchPhase::Began, grip(material));
        touch(TouchPhase::Ended, grip(material));
        EXPECT_TRUE(window->getHand()->getReminderClickComplete());
        // What shows up in the bowl as the pour starts.
        if (p.type == ESKMATERIAL_FLOUR) {
            EXPECT_TRUE(flourLayer->isVisible());
            EXPECT_EQ(flourLayer->getOpacity(), 0);
        }
        if (p.type == ESKMATERIAL_SUGAR) {
            EXPECT_FALSE(milkLayer->isVisible());
            EXPECT_FALSE(eggLayer->isVisible());
        }
        ASSERT_TRUE(waitFor([material, onBowlX] { return material->getPositionX() != onBowlX; }, 4.0f));
        frames(4);
        EXPECT_EQ(material->getPositionX() < onBowlX, p.leavesLeft);
        EXPECT_EQ(env.countEffectPlays(p.sound), soundsBefore + 1);
        ASSERT_TRUE(waitFor([&p] { return actor(p.type) == nullptr; }, 1.0f));
        if (p.type == ESKMATERIAL_FLOUR) {
            EXPECT_EQ(flourLayer->getOpacity(), 255);
        }
        if (p.type == ESKMATERIAL_YOGHOURT) {
            EXPECT_TRUE(milkLayer->isVisible());
            EXPECT_EQ(milkLayer->getOpacity(), 255);
        }
        if (p.type == ESKMATERIAL_WATER) {
            EXPECT_FLOAT_EQ(milkLayer->getScale(), 1.1f);
            EXPECT_NEAR(milkLayer->getPositionY(), milkHome.y + 10, 0.01f);
        }
    }
    EXPECT_TRUE(eggLayer->isVisible());
    EXPECT_TRUE(window->getOrder().empty());

    // The fruit button: shown, sparkling from the first frame, its sound looping.
    engine::ui::Widget* fruit = window->getFruitButton();
    EXPECT_TRUE(fruit->isVisible());
    EXPECT_EQ(env.countEffects(engine::audio::AudioOperation::Op::PLAY, "item_nextaddfruitbuttonapper", true), 1);
    frames(1);
    engine::Node* sparkle = fruit->getChildByTag(SelectMaterial::FRUIT_SPARKLE_TAG);
    ASSERT_NE(sparkle, nullptr);
    sparkle->setName("first sparkle");
    seconds(1.05f); // the next sparkle replaces it
    ASSERT_NE(fruit->getChildByTag(SelectMaterial::FRUIT_SPARKLE_TAG), nullptr);
    EXPECT_EQ(fruit->getChildByName("first sparkle"), nullptr);

    // Left untapped, the hand taps on it.
    EXPECT_FALSE(window->getHand()->isVisible());
    seconds(SelectMaterial::FRUIT_HINT_DELAY - 1.0f);
    EXPECT_TRUE(window->getHand()->isVisible());
    EXPECT_EQ(window->getHand()->getPosition(), fruit->convertToWorldSpaceAR(Vec2{}));
    EXPECT_EQ(window->getHand()->getSkHandAni()->getCurrentAnimationName(), "dianji");

    const int stopsBefore = env.countEffectStops();
    tapFruitButton();
    EXPECT_EQ(env.countEffectStops(), stopsBefore + 1);
    EXPECT_EQ(env.countEffectPlays("effect_button"), 1);
    tapFruitButton();
    EXPECT_EQ(env.countEffectPlays("effect_button"), 1);
    EXPECT_FALSE(window->getHand()->isVisible());
    seconds(0.9f);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), SCENE_MANAGER_SHOW_SELECT_MATERIAL);
    seconds(0.15f);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), SCENE_MANAGER_SHOW_CUT_FRUIT);
    EXPECT_EQ(WindowsManager::getInstance()->findWindow(EWINDOW_SELECT_MATERIAL), nullptr);
}

// One frame lies between the taps, so the second arrives while the first pour is still running. If
// it counted as well, the order could lose the sugar too; the extra second gives that time to
// show, and four entries must be left.
TEST_F(SelectMaterialTest, ADoubleTapOnTheBowlPoursOnce)
{
    dropOnBowl(ESKMATERIAL_FLOUR);
    SkMaterialBase* flour = actor(ESKMATERIAL_FLOUR);
    for (int tap = 0; tap < 2; ++tap) {
        touch(TouchPhase::Began, grip(flour));
        touch(TouchPhase::Ended, grip(flour));
        frames(1);
    }
    ASSERT_TRUE(waitFor([] { return actor(ESKMATERIAL_FLOUR) == nullptr; }, 5.0f));
    seconds(1.0f);
    ASSERT_EQ(window->getOrder().size(), 4u);
    EXPECT_EQ(window->getOrder().back(), ESKMATERIAL_SUGAR);
    EXPECT_NE(actor(ESKMATERIAL_SUGAR), nullptr);
    EXPECT_EQ(actor(ESKMATERIAL_SUGAR)->getAni()->getCurrentAnimationName(), "remind_take_up");
}

TEST_F(SelectMaterialTest, TheBackKeyLeavesOnceAndEmptiesTheIngredients)
{
    std::vector<SkMaterialBase*> before;
    // Relies on EGG being the lowest value and WATER the highest, and stores each actor at index
    // type - EGG. A value without an actor leaves a null, which the second loop skips.
    for (int type = ESKMATERIAL_EGG; type <= ESKMATERIAL_WATER; ++type) {
        before.push_back(actor(type));
    }
    events().dispatchKey(engine::KeyCode::BACK, true);
    events().dispatchKey(engine::KeyCode::BACK, false);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), SCENE_MANAGER_SHOW_GATE);
    EXPECT_FALSE(window->isShowBtn());
    EXPECT_FALSE(widget("Button_Return")->isTouchEnabled());
    // The cold store builds its own actors; none of the station's is left.
    for (int type = ESKMATERIAL_EGG; type <= ESKMATERIAL_WATER; ++type) {
        if (before[type - ESKMATERIAL_EGG] != nullptr) {
            // The old pointers are compared and not dereferenced, since those actors are gone.
            EXPECT_NE(actor(type), before[type - ESKMATERIAL_EGG]) << type;
        }
    }
    // A second back key is the cold store's, which leaves for the title; the station would
    // have gone one step back from the cold store.
    events().dispatchKey(engine::KeyCode::BACK, true);
    events().dispatchKey(engine::KeyCode::BACK, false);
    EXPECT_EQ(SceneManager::getInstance()->getCurScene(), SCENE_MANAGER_SHOW_MAIN);
    frames(2);
}

TEST_F(SelectMaterialTest, PictureRenderIsTheWindowWithoutItsReturnButton)
{
    engine::RenderTexture* picture = window->getPictureRender();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getPixelsWide(), 640);
    EXPECT_EQ(picture->getPixelsHigh(), 960);
    EXPECT_EQ(picture->getPosition(), Vec2(320, 480));
    // The button is left out of the picture alone: in the window it is still visible after the
    // call.
    EXPECT_TRUE(widget("Button_Return")->isVisible());
    const engine::render::Image image = picture->newImage();
    // Top left, where the Return button is: the wall shows through (no strawberry red).
    // getPixel counts rows from the top, as picture files do.
    const auto wall = image.getPixel(64, 960 - 896);
    EXPECT_LT(wall[0], 0xD0);
    // Row 660 is y 300, on the bowl 100 units under the drop point; blue must be stronger than red
    // there.
    const auto bowl = image.getPixel(290, 960 - 300);
    EXPECT_GT(bowl[2], bowl[0]);
}

} // namespace
