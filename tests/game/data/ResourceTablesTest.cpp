#include "game/data/AdsTbl.h"
#include "game/data/CandleTbl.h"
#include "game/data/CreamShellTbl.h"
#include "game/data/MessageTbl.h"
#include "game/data/Player.h"
#include "game/data/SkMaterialTbl.h"
#include "game/data/StepPictures.h"
#include "game/data/WindowIndex.h"
#include "tests/support/GameTestEnvironment.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

// The configuration the game ships with, under Resources/Config.
class ResourceTablesTest : public ::testing::Test {
protected:
    test_support::GameTestEnvironment env{CAKESHOP_SOURCE_DIR "/Resources", {}};
};

// The pickers offer nine of each: cream shells 401-409 (the colours of the cream table), moulds
// 301-309 sharing those rows, candles 1001-1009 on three pages of three.
constexpr int ITEMS = 9;

TEST_F(ResourceTablesTest, EveryOfferedCandleMouldAndCreamShellHasItsRow)
{
    CandleTbl::getInstance()->loadTbl();
    CreamShellTbl::getInstance()->loadTbl();
    for (int n = 1; n <= ITEMS; ++n) {
        const CandleInfo* candle = CandleTbl::getInstance()->getCandleInfoByID(n);
        ASSERT_NE(candle, nullptr) << "candle " << n;
        EXPECT_EQ(candle->getCandleTag(), 1000 + n);
        EXPECT_FALSE(candle->getCandleName().empty());
        // The wick tip lies in the upper part of the candle picture.
        EXPECT_GT(candle->getPosX(), 0) << n;
        EXPECT_GT(candle->getPosY(), 100) << n;

        const CreamShellInfo* shape = CreamShellTbl::getInstance()->getCreamShellInfoByID(n);
        ASSERT_NE(shape, nullptr) << "shape " << n;
        EXPECT_EQ(shape->getCandleTag(), 400 + n);
        // The batter bowl stands inside the canvas, left of and above the mould on the bench (the
        // mould's foot is at y 52, its top below 280).
        const engine::Vec2 bowl = CreamShellTbl::getInstance()->getBowlPosBySelectCakeTag(300 + n);
        EXPECT_GT(bowl.x, 0.0f) << n;
        EXPECT_LT(bowl.x, 320.0f) << n;
        EXPECT_GT(bowl.y, 200.0f) << n;
        EXPECT_LT(bowl.y, 960.0f) << n;
    }
    // The player's starting candle and mould read real rows.
    EXPECT_NE(CandleTbl::getInstance()->getFirePosByCandleTag(Player().getSelectCandleTag()), engine::Vec2::zero());
    EXPECT_NE(CreamShellTbl::getInstance()->getBowlPosBySelectCakeTag(Player().getSelectCakeMoldTag()),
              engine::Vec2::zero());
}

// A picture decoded ahead under a name that is not there would be decoded again, in the frame of
// the step change, under its real one.
TEST_F(ResourceTablesTest, EveryPictureAStepDecodesAheadIsThere)
{
    for (int scene = 0; scene <= 12; ++scene) {
        const std::vector<std::string> pictures = StepPictures::of(scene);
        EXPECT_FALSE(pictures.empty()) << "scene " << scene;
        for (const std::string& picture : pictures) {
            EXPECT_TRUE(std::filesystem::is_regular_file(CAKESHOP_SOURCE_DIR "/Resources/" + picture))
                << "scene " << scene << ": " << picture;
        }
    }
    EXPECT_TRUE(StepPictures::of(-1).empty());
    EXPECT_TRUE(StepPictures::of(13).empty());
}

TEST_F(ResourceTablesTest, EveryMessageTheWindowsAskForHasAText)
{
    MessageTbl::getInstance()->loadTbl();
    for (int id : {1, 11, 22}) {
        const std::string text = MessageTbl::getInstance()->getStringByID(id);
        EXPECT_FALSE(text.empty()) << id;
        // Short enough to read aloud in a second.
        EXPECT_LE(text.size(), 32u) << id;
    }
}

TEST_F(ResourceTablesTest, EveryWindowHasAnAdRow)
{
    AdsTbl::getInstance()->loadTbl();
    for (int window = EWINDOW_LOADING; window <= EWINDOW_SHARE; ++window) {
        const AdInfo* info = AdsTbl::getInstance()->getAdInfoByWindowType(window);
        ASSERT_NE(info, nullptr) << window;
        EXPECT_FALSE(info->getWindowName().empty()) << window;
        EXPECT_GE(info->getAdDelayTime(), 0.0) << window;
    }
    EXPECT_NE(AdsTbl::getInstance()->getAdInfoByWindowType(EWINDOW_MESSAGE_BOX), nullptr);
    // The title and the dialogs never interrupt the child with a full-screen ad.
    EXPECT_FALSE(AdsTbl::getInstance()->checkNeedPlayAdByWindowType(EWINDOW_MAIN));
    EXPECT_FALSE(AdsTbl::getInstance()->checkNeedPlayAdByWindowType(EWINDOW_MESSAGE_BOX));
}

TEST_F(ResourceTablesTest, EveryIngredientKindHasASkeletonAnIdleAnimationAndAPlaceOverTheBowl)
{
    SkMaterialTbl::getInstance()->loadTbl();
    for (int kind = ESKMATERIAL_EGG; kind <= ESKMATERIAL_WATER; ++kind) {
        const SkMaterialInfo* info =
            SkMaterialTbl::getInstance()->getMaterialInfoByID(static_cast<ESKMATERIAL_TYPE>(kind));
        ASSERT_NE(info, nullptr) << kind;
        EXPECT_EQ(info->getID(), kind);
        EXPECT_FALSE(info->getJsonName().empty()) << kind;
        EXPECT_FALSE(info->getAtlasName().empty()) << kind;
        // The stations start the idle animation of every actor; the others may be "null".
        EXPECT_FALSE(info->getAniIdle().empty()) << kind;
        EXPECT_NE(info->getAniIdle(), SkMaterialInfo::NO_ANIMATION) << kind;
        // Over the bowl in the lower middle of the 640 x 960 canvas.
        EXPECT_GT(info->getOnBowlPosX(), 240) << kind;
        EXPECT_LT(info->getOnBowlPosX(), 400) << kind;
        EXPECT_GT(info->getOnBowlPosY(), 300) << kind;
        EXPECT_LT(info->getOnBowlPosY(), 480) << kind;
    }
    EXPECT_EQ(SkMaterialTbl::getInstance()->getMaterialInfoByID(static_cast<ESKMATERIAL_TYPE>(11)), nullptr);
}

} // namespace
