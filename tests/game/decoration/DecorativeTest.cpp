#include "game/decoration/Decorative.h"

#include "engine/render/render.h"
#include "game/decoration/DecorativeManager.h"
#include "game/decoration/RefusedTouch.h"
#include "tests/game/decoration/DecorationFixture.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using decoration_test::DecorationFixture;
using engine::TouchPhase;
using engine::Vec2;

const std::string STRAWBERRY = "UI/Decorative/dec_fruit_1.png";
const std::string CARD = "UI/Decorative/dec_card_1.png";
// The round cake's top face, in the cake picture's space.
const engine::Rect TOP_FACE{8, 62, 204, 102};
// Touch distances given in cake units must be multiplied by this: a drag of 125 units on the cake
// is 250 units for the finger.
constexpr float CAKE_SCALE = 2.0f;

// Pieces on a cake shown twice its size, as the decoration window shows it.
class DecorativeTest : public DecorationFixture {
protected:
    void SetUp() override
    {
        DecorationFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        cake = engine::Node::create();
        cake->setContentSize({220, 172});
        cake->setPosition(Vec2{100, 300});
        cake->setScale(CAKE_SCALE);
        runningScene()->addChild(cake);
        frames(1);
    }

    Decorative* put(const std::string& file, EDECORATIVE_TYPE type, Vec2 at = {110, 113}, int colorTag = 0)
    {
        Decorative* piece = Decorative::create(file, type, colorTag);
        EXPECT_NE(piece, nullptr);
        if (!piece) {
            return nullptr;
        }
        DecorativeManager::getInstance()->push(piece);
        cake->addChild(piece, 100);
        piece->setVecRectCheckCollision({TOP_FACE});
        piece->setPosition(at);
        frames(1);
        return piece;
    }
    // World point at `offset` cake units from the piece's centre.
    Vec2 around(const Decorative* piece, Vec2 offset) const
    {
        return cake->convertToWorldSpace(piece->getPosition() + offset);
    }
    static bool listed(const Decorative* piece)
    {
        const auto pieces = DecorativeManager::getInstance()->getVecDec();
        return std::find(pieces.begin(), pieces.end(), piece) != pieces.end();
    }

    // Not owned: the running scene retains the cake. A test that removes the cake must clear this
    // pointer.
    engine::Node* cake = nullptr;
};

TEST_F(DecorativeTest, DraggedPieceStaysWhileItsBoxTouchesTheCakeAndFallsOneStepBeyond)
{
    Decorative* piece = put(STRAWBERRY, EDECORATIVE_TYPE_FRUIT);
    // The fall takes the piece off the cake; this reference keeps it alive for the getParent()
    // checks after that.
    engine::RefPtr<Decorative> kept(piece);
    // The strawberry is 48 wide: its box leaves the face (x 8) when its centre passes x = -16.
    const Vec2 grip = around(piece, {});
    // The finger stays down at x = 110 - 125 = -15, where the box's right edge is at -15 + 24 = 9,
    // still one unit inside the face.
    drag(grip, grip + Vec2{-125, 0} * CAKE_SCALE, 10, false);
    EXPECT_TRUE(listed(piece));
    EXPECT_TRUE(piece->getIsTouching());
    EXPECT_EQ(env.countEffectPlays("effect_ornamentfall"), 0);

    // Now the centre is at 110 - 135 = -25 and the right edge at -1, clear of the face, so this
    // single move must start the fall.
    touch(TouchPhase::Moved, grip + Vec2{-135, 0} * CAKE_SCALE);
    EXPECT_TRUE(piece->isFalling());
    EXPECT_FALSE(listed(piece));
    EXPECT_FALSE(piece->getIsTouching());
    EXPECT_EQ(env.countEffectPlays("effect_ornamentfall"), 1);
    // The finger keeps moving: a falling piece is not dragged into a second fall.
    touch(TouchPhase::Moved, grip + Vec2{-140, 10} * CAKE_SCALE);
    touch(TouchPhase::Ended, grip + Vec2{-140, 10} * CAKE_SCALE);
    EXPECT_EQ(env.countEffectPlays("effect_ornamentfall"), 1);
    // 33 frames into the fall the piece still hangs on the cake; six frames later it must be gone,
    // which puts the removal between 0.55 and 0.65 s.
    seconds(0.55f);
    EXPECT_EQ(piece->getParent(), cake);
    seconds(0.1f);
    EXPECT_EQ(piece->getParent(), nullptr);
}

TEST_F(DecorativeTest, FallingCardIsAnnouncedOnceAndNotRecorded)
{
    observe({Decorative::CARD_FALL_NOTIFICATION});
    Decorative* card = put(CARD, EDECORATIVE_TYPE_CARD);
    // The strawberry gives the record something to hold, so the check below tells a skipped card
    // from a record that was never made.
    put(STRAWBERRY, EDECORATIVE_TYPE_FRUIT, {60, 100});
    card->fallDown();
    // The second call arrives while the card is already falling and must not post again.
    card->fallDown();
    EXPECT_EQ(countNotifications(Decorative::CARD_FALL_NOTIFICATION), 1);
    DecorativeManager::getInstance()->recordDecorativeInfo();
    const auto records = Player::getInstance()->getVecDecInfo();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->getImgName(), STRAWBERRY);
}

TEST_F(DecorativeTest, HandleResizesByTheRatioOfDistancesBetweenAQuarterAndTwice)
{
    Decorative* piece = put(STRAWBERRY, EDECORATIVE_TYPE_FRUIT);
    piece->setScale(0.5f);
    // The ring reaches 23 units out at half size, the picture 12: between them is the handle.
    drag(around(piece, {18, 0}), around(piece, {36, 0}), 6, false);
    // The distance doubles from 18 to 36, so 0.5 becomes 1.0. The six moves multiply up to the
    // same ratio as one: 21/18 × 24/21 × ... × 36/33 = 2.
    EXPECT_NEAR(piece->getScale(), 1.0f, 1e-3f);
    // 108 / 36 would triple the scale to 3, so the upper limit applies. The move to distance 1
    // then asks for far less than the lower limit.
    touch(TouchPhase::Moved, around(piece, {108, 0}));
    EXPECT_FLOAT_EQ(piece->getScale(), Decorative::MAX_SCALE);
    touch(TouchPhase::Moved, around(piece, {1, 0}));
    EXPECT_FLOAT_EQ(piece->getScale(), Decorative::MIN_SCALE);
    // At the centre there is no ratio to take: the scale stays finite and can grow again.
    touch(TouchPhase::Moved, around(piece, {0, 0}));
    touch(TouchPhase::Moved, around(piece, {10, 0}));
    touch(TouchPhase::Moved, around(piece, {20, 0}));
    EXPECT_TRUE(std::isfinite(piece->getScale()));
    // Going from 10 to 20 doubles the minimum scale. This holds only if the moves through the
    // centre left the scale at its minimum and the ratio is taken from the previous move, not from
    // the first touch.
    EXPECT_NEAR(piece->getScale(), 2 * Decorative::MIN_SCALE, 1e-3f);
    touch(TouchPhase::Ended, around(piece, {20, 0}));
}

TEST_F(DecorativeTest, HandleTurnsThePieceTheWayTheFingerGoesAndResumesWithoutAJump)
{
    Decorative* piece = put(STRAWBERRY, EDECORATIVE_TYPE_FRUIT);
    // Clockwise over the upper right, a little each move.
    drag(around(piece, {28, 28}), around(piece, {38, 10}), 5, false);
    // Both ends of the drag lie about 39 units out, so the finger sweeps from 45 to about 15
    // degrees above the horizontal with hardly any resizing. Clockwise counts as positive
    // rotation.
    const float turned = piece->getRotation();
    EXPECT_GT(turned, 10.0f);
    touch(TouchPhase::Ended, around(piece, {38, 10}));

    // Touching again elsewhere on the ring starts from there: a small move is a small turn.
    touch(TouchPhase::Began, around(piece, {-28, -28}));
    // This is a turn of about 2 degrees. Had the angle been carried over from the last touch, on
    // the opposite side of the ring, the piece would jump by far more than the 5 allowed.
    touch(TouchPhase::Moved, around(piece, {-29, -27}));
    EXPECT_LT(std::fabs(piece->getRotation() - turned), 5.0f);
    // Anticlockwise over the lower left, towards the bottom.
    for (int step = 1; step <= 5; ++step) {
        // The offsets run from (-24, -29) to (-4, -37), about 37 units from the centre throughout,
        // so the moves are nearly pure rotation.
        touch(TouchPhase::Moved, around(piece, {-29.0f + step * 5.0f, -27.0f - step * 2.0f}));
    }
    EXPECT_LT(piece->getRotation(), turned);
    touch(TouchPhase::Ended, around(piece, {-4, -37}));
}

TEST_F(DecorativeTest, TurnDirectionFollowsTheQuadrantAndTheMove)
{
    struct Case {
        Vec2 offset;
        Vec2 move;
        int direction;
    };
    // Round the centre clockwise (0) and anticlockwise (1), in each quadrant.
    const Case cases[] = {
        {{10, 10}, {2, -2}, 0},
        {{10, 10}, {-2, 2}, 1},
        {{-10, 10}, {2, 2}, 0},
        {{-10, 10}, {-2, -2}, 1},
        {{-10, -10}, {-2, 2}, 0},
        {{-10, -10}, {2, -2}, 1},
        {{10, -10}, {-2, -2}, 0},
        {{10, -10}, {2, 2}, 1},
        // Down and right, more one way or the other, up-left and down-right of the centre.
        {{-10, 10}, {3, -1}, 0},
        {{-10, 10}, {1, -3}, 1},
        {{10, -10}, {1, -3}, 0},
        {{10, -10}, {3, -1}, 1},
    };
    for (const Case& c : cases) {
        const int quadrant = Decorative::checkQuadrant(c.offset);
        // The expected values agree with the sign of x * moveY - y * moveX, negative being
        // clockwise. For (-10, 10) moving (3, -1) it is 10 - 30 = -20, so 0; moving (1, -3) it is
        // 30 - 10 = 20, so 1.
        EXPECT_EQ(Decorative::checkRotateDirection(quadrant, Decorative::checkGestureType(c.move), c.move), c.direction)
            << c.offset.x << "," << c.offset.y << " moving " << c.move.x << "," << c.move.y;
    }
}

TEST_F(DecorativeTest, CreamColourComesFromTheColourTagAndOtherTagsAreBlack)
{
    struct Case {
        int tag;
        engine::Color3B colour;
    };
    // 401 and 409 are the ends of the coloured range, and 400 and 410 lie just outside it.
    const Case cases[] = {{401, {242, 157, 64}}, {405, {235, 83, 154}}, {409, {70, 165, 235}},
                          {400, {0, 0, 0}},      {410, {0, 0, 0}},      {0, {0, 0, 0}}};
    for (const Case& c : cases) {
        Decorative* shell = Decorative::create("", EDECORATIVE_TYPE_CREAM_SHELL, c.tag);
        ASSERT_NE(shell, nullptr);
        EXPECT_EQ(shell->getColor3BByTag(), c.colour) << c.tag;
        // The tint must reach the picture that is drawn, not just the value the getter works out.
        EXPECT_EQ(shell->getImgDec()->getColor(), c.colour) << c.tag;
    }
}

TEST_F(DecorativeTest, OnlyTheKindsOfTheListsMakePieces)
{
    for (int kind : {0, 3, 9, 40}) {
        EXPECT_EQ(Decorative::create(STRAWBERRY, static_cast<EDECORATIVE_TYPE>(kind)), nullptr) << kind;
    }
    // A refused piece must not stay behind in the registry, where later code would find its
    // pointer.
    EXPECT_TRUE(DecorativeManager::getInstance()->getVecDec().empty());
}

TEST_F(DecorativeTest, CreamShellShowsThePlayersCakeAndCannotBeMoved)
{
    // Set before the piece is created, because a cream shell takes its picture from the player and
    // not from the file name passed in.
    Player::getInstance()->setSelectCakeBottonName("UI/CakeMold/ani_item_tangyi_dise_2.png");
    Decorative* shell = put("ignored.png", EDECORATIVE_TYPE_CREAM_SHELL, {110, 86}, 403);
    EXPECT_EQ(shell->getStrFileName(), "UI/CakeMold/ani_item_tangyi_dise_2.png");
    const Vec2 start = shell->getPosition();
    // 200 units to the left would carry a movable piece well off the face and make it fall, so
    // both checks below depend on the drag being ignored.
    drag(around(shell, {}), around(shell, {-200, 0}));
    EXPECT_EQ(shell->getPosition(), start);
    EXPECT_FALSE(shell->isFalling());
    // Player is a singleton, so the selection made above would otherwise still be there after this
    // test.
    Player::getInstance()->setSelectCakeBottonName("UI/CakeMold/ani_item_tangyi_dise_1.png");
}

TEST_F(DecorativeTest, RingHidesAfterTwoIdleSecondsAndANewPieceTakesTheFocus)
{
    observe({Decorative::TOUCH_END_NOTIFICATION});
    Decorative* first = put(STRAWBERRY, EDECORATIVE_TYPE_FRUIT);
    auto ringShown = [](Decorative* piece) {
        for (engine::Node* child : piece->getChildren()) {
            auto* image = dynamic_cast<engine::ui::ImageView*>(child);
            // The piece's own picture and fully transparent images are passed over; the first
            // image left is taken as the ring.
            if (image && image != piece->getImgDec() && image->getOpacity() > 0) {
                return image->isVisible();
            }
        }
        return false;
    };
    EXPECT_TRUE(ringShown(first));
    Decorative* second = put(CARD, EDECORATIVE_TYPE_CARD, {60, 100});
    EXPECT_FALSE(ringShown(first));
    EXPECT_TRUE(ringShown(second));
    // Drops whatever was posted while the pieces were being put down, so the count below covers
    // the idle timeout alone.
    notifications.clear();
    seconds(1.9f);
    EXPECT_TRUE(ringShown(second));
    seconds(0.2f);
    EXPECT_FALSE(ringShown(second));
    EXPECT_EQ(countNotifications(Decorative::TOUCH_END_NOTIFICATION), 1);
}

// Once the ring has hidden, a finger reaching for its handle is answered: the picture wobbles
// back with the soft sound and the ring shows again, so the next reach turns and resizes. A
// picture beneath the hidden ring still takes its own touch, and past the ring nothing answers.
TEST_F(DecorativeTest, AFingerOnTheHiddenHandleBringsTheRingBackWithAWobble)
{
    Decorative* first = put(STRAWBERRY, EDECORATIVE_TYPE_FRUIT);
    Decorative* second = put(STRAWBERRY, EDECORATIVE_TYPE_FRUIT, {160, 113});
    seconds(Decorative::RING_IDLE_SECONDS + 0.1f);
    auto ringShown = [](Decorative* piece) {
        for (engine::Node* child : piece->getChildren()) {
            auto* image = dynamic_cast<engine::ui::ImageView*>(child);
            if (image && image != piece->getImgDec() && image->getOpacity() > 0) {
                return image->isVisible();
            }
        }
        return false;
    };
    ASSERT_FALSE(ringShown(second));
    // The ring reaches 46 units out, the picture 24: the first piece's picture lies inside the
    // second's hidden ring.
    const Vec2 firstAt = first->getPosition();
    drag(around(first, {20, 0}), around(first, {20, -10}), 4, true);
    EXPECT_NE(first->getPosition(), firstAt);
    tap(around(second, {200, 0}));
    EXPECT_EQ(env.countEffectPlays("effect_notnow"), 0);
    seconds(Decorative::RING_IDLE_SECONDS + 0.1f);

    drag(around(second, {36, 0}), around(second, {60, 0}), 4, true);
    EXPECT_FLOAT_EQ(second->getScale(), 1.0f);
    EXPECT_EQ(env.countEffectPlays("effect_notnow"), 1);
    EXPECT_NE(second->getImgDec()->getRotation(), 0.0f);
    EXPECT_TRUE(ringShown(second));
    seconds(RefusedTouch::WOBBLE_SECONDS);
    EXPECT_EQ(second->getImgDec()->getRotation(), 0.0f);
    drag(around(second, {36, 0}), around(second, {60, 0}), 4, true);
    EXPECT_GT(second->getScale(), 1.5f);
    EXPECT_EQ(env.countEffectPlays("effect_notnow"), 1);
}

TEST_F(DecorativeTest, RecordListsCreamShellsFirstThenThePiecesInTheOrderTheyCame)
{
    Decorative* card = put(CARD, EDECORATIVE_TYPE_CARD, {50, 120});
    card->setRotation(30);
    // Added second but expected first in the records, while the card and the fruit keep their
    // order around it.
    put("", EDECORATIVE_TYPE_CREAM_SHELL, {110, 86}, 404);
    Decorative* fruit = put(STRAWBERRY, EDECORATIVE_TYPE_FRUIT, {150, 110});
    fruit->setScale(1.5f);
    DecorativeManager::getInstance()->recordDecorativeInfo();
    const auto records = Player::getInstance()->getVecDecInfo();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]->getDecorativeType(), EDECORATIVE_TYPE_CREAM_SHELL);
    EXPECT_EQ(records[0]->getnColorTag(), 404);
    EXPECT_EQ(records[0]->getImgName(), Player::getInstance()->getSelectCakeBottonName());
    EXPECT_EQ(records[1]->getDecorativeType(), EDECORATIVE_TYPE_CARD);
    EXPECT_EQ(records[1]->getPos(), (Vec2{50, 120}));
    EXPECT_FLOAT_EQ(records[1]->getfRotate(), 30);
    EXPECT_EQ(records[2]->getImgName(), STRAWBERRY);
    EXPECT_FLOAT_EQ(records[2]->getfScale(), 1.5f);
}

TEST_F(DecorativeTest, PieceMadeOutsideTheListStaysOutAndItsEndLeavesTheListAlone)
{
    Decorative* fruit = put(STRAWBERRY, EDECORATIVE_TYPE_FRUIT);
    {
        // Like the cream coat's copy that only feeds the coat's picture.
        engine::RefPtr<Decorative> copy(Decorative::create("", EDECORATIVE_TYPE_CREAM_SHELL, 402));
        ASSERT_NE(copy.get(), nullptr);
        EXPECT_FALSE(listed(copy.get()));
    }
    frames(1);
    const auto pieces = DecorativeManager::getInstance()->getVecDec();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0], fruit);
}

TEST_F(DecorativeTest, PieceDestroyedWithItsParentLeavesTheRegistry)
{
    // No RefPtr here: an extra reference would keep the piece alive when the cake goes, and its
    // destruction is what is tested.
    put(STRAWBERRY, EDECORATIVE_TYPE_FRUIT);
    ASSERT_EQ(DecorativeManager::getInstance()->getVecDec().size(), 1u);
    cake->removeFromParent();
    // The removal may have destroyed the node, so the pointer must not be used again.
    cake = nullptr;
    frames(1);
    EXPECT_TRUE(DecorativeManager::getInstance()->getVecDec().empty());
}

TEST_F(DecorativeTest, ClearingTheCakeStateTakesThePiecesOffTheCake)
{
    Decorative* fruit = put(STRAWBERRY, EDECORATIVE_TYPE_FRUIT);
    engine::RefPtr<Decorative> kept(fruit);
    // Recorded first, so that there is a record as well as a live piece for the clearing to
    // remove.
    DecorativeManager::getInstance()->recordDecorativeInfo();
    Player::getInstance()->clearAllDecInfo();
    EXPECT_TRUE(Player::getInstance()->getVecDecInfo().empty());
    EXPECT_TRUE(DecorativeManager::getInstance()->getVecDec().empty());
    EXPECT_EQ(fruit->getParent(), nullptr);
}

TEST_F(DecorativeTest, CreamShellPictureIsSavedCentredWhereverThePieceStands)
{
    Decorative* shell = put("", EDECORATIVE_TYPE_CREAM_SHELL, {30, 40}, 402);
    // The save is asked of the piece itself and has to work when the registry no longer lists it.
    DecorativeManager::getInstance()->removeInVecDecByObj(shell);
    int answers = 0;
    bool saved = false;
    // The callback writes to locals by reference, so the test has to wait for the answer before it
    // returns.
    shell->saveCreamShellImg([&](bool ok) {
        ++answers;
        saved = ok;
    });
    waitForSave(answers);
    // Catches both a callback that did not come within the wait and one that came twice.
    ASSERT_EQ(answers, 1);
    EXPECT_TRUE(saved);
    EXPECT_TRUE(env.logged("saveCreamShellImg end"));
    engine::render::Image image;
    ASSERT_TRUE(image.initWithImageFile(Decorative::getCreamShellPath()));
    // As wide as the cake, so x = 110 below is the middle column. A coat drawn where the piece
    // stands, at (30, 40), would be off centre.
    EXPECT_EQ(image.getWidth(), 220);
    // The coat fills the middle of the picture and its colour is the cream of tag 402.
    const auto middle = image.getPixel(110, 90);
    EXPECT_EQ(middle[3], 255);
    EXPECT_NEAR(middle[0], 223, 12);
    EXPECT_NEAR(middle[1], 175, 12);
    EXPECT_NEAR(middle[2], 57, 12);
}

TEST_F(DecorativeTest, CreamShellSaveThatFailsIsReportedAsAFailure)
{
    // A folder that is a file: nothing can be written below it.
    const std::string blocker = env.folder / "blocker";
    std::ofstream(blocker) << "x";
    env.files().setWritablePath(blocker + "/");
    Decorative* shell = put("", EDECORATIVE_TYPE_CREAM_SHELL, {110, 86}, 401);
    int answers = 0;
    // Starts as true, so the check for false passes only if the callback really delivered a
    // failure.
    bool saved = true;
    shell->saveCreamShellImg([&](bool ok) {
        ++answers;
        saved = ok;
    });
    waitForSave(answers);
    // Restored before the ASSERT, which would leave the test early and keep the unusable path in
    // place.
    env.files().setWritablePath(env.folder.path() + "/");
    ASSERT_EQ(answers, 1);
    EXPECT_FALSE(saved);
    EXPECT_FALSE(env.logged("saveCreamShellImg end"));
    EXPECT_TRUE(env.logged("could not be saved"));
}

} // namespace
