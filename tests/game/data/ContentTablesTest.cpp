/*
 * Loads five configuration tables from small JSON fixtures and compares what their lookups return
 * with hand-written values. The tables are shared singletons, so the fixture class first points
 * file lookup at the fixture folder and then reloads them before each test. The tests cover
 * lookups by tag or ID, cells of the wrong type, missing rows, a reload from broken files, and
 * clearing. Where no row is found, a record lookup is expected to give null and a single-cell
 * lookup an empty value such as 0, false or "".
 */
#include "game/data/AdsTbl.h"
#include "game/data/CandleTbl.h"
#include "game/data/CreamShellTbl.h"
#include "game/data/MessageTbl.h"
#include "game/data/SkMaterialTbl.h"
#include "tests/support/GameTestEnvironment.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

std::string tablesFixture()
{
    return test_support::GameTestEnvironment::fixtureFolder() + "/tables";
}

// Every table loaded from the small fixture files under tests/data/game/tables/Config.
class ContentTablesTest : public ::testing::Test {
protected:
    // GoogleTest calls this after the fixture object is built, so env already directs file lookup
    // when the tables load. The reload also restores rows that an earlier test cleared or replaced
    // in the shared singletons.
    void SetUp() override
    {
        CandleTbl::getInstance()->loadTbl();
        CreamShellTbl::getInstance()->loadTbl();
        MessageTbl::getInstance()->loadTbl();
        AdsTbl::getInstance()->loadTbl();
        SkMaterialTbl::getInstance()->loadTbl();
    }

    test_support::GameTestEnvironment env{tablesFixture(), {}};
};

// The lookup is stored as a callable so that one loop can run different getters on two tables. The
// label goes into the failure message, since the vectors alone would not say which case failed.
struct PointCase {
    const char* lookup;
    std::function<engine::Vec2()> read;
    engine::Vec2 expected;
};

// The row is the remainder of the tag divided by 100: 1003 and 3 both leave 3, so both give {12,
// 80}. 1013 leaves 13, which tells this rule apart from one that looks at the last digit alone. In
// C++ the remainder keeps the sign of the dividend, so -1003 leaves -3 and matches no row.
TEST_F(ContentTablesTest, PositionLookupsReadTheRowOfTheTagModulo100)
{
    const CandleTbl& candles = *CandleTbl::getInstance();
    const CreamShellTbl& shapes = *CreamShellTbl::getInstance();
    // The lambdas capture the two table references by reference, so they must not outlive this
    // function; the loop below calls them here. A result of {0, 0} does not tell a missing row
    // from unreadable cells, so the labels say which one is meant.
    const PointCase cases[] = {
        {"candle 1003", [&] { return candles.getFirePosByCandleTag(1003); }, {12, 80}},
        {"candle 3", [&] { return candles.getFirePosByCandleTag(3); }, {12, 80}},
        {"candle 1001", [&] { return candles.getFirePosByCandleTag(1001); }, {10, 90}},
        {"a later duplicate row wins", [&] { return candles.getFirePosByCandleTag(1004); }, {14, 70}},
        {"a text or real cell reads as 0", [&] { return candles.getFirePosByCandleTag(1005); }, {0, 0}},
        {"1013 is row 13, not row 3", [&] { return candles.getFirePosByCandleTag(1013); }, {0, 0}},
        {"no candle row 2", [&] { return candles.getFirePosByCandleTag(1002); }, {0, 0}},
        {"1100 is row 0, which has no ID", [&] { return candles.getFirePosByCandleTag(1100); }, {0, 0}},
        {"a negative tag finds no row", [&] { return candles.getFirePosByCandleTag(-1003); }, {0, 0}},
        {"cream shell 401", [&] { return shapes.getCreamShellPosByTag(401); }, {2, 3}},
        {"candle on mould 301", [&] { return shapes.getCandlePosByCreamShellTag(301); }, {-4, 5}},
        {"bowl over mould 301", [&] { return shapes.getBowlPosBySelectCakeTag(301); }, {200, 420}},
        {"cream shell 403", [&] { return shapes.getCreamShellPosByTag(403); }, {-1, 6}},
        {"candle on mould 303", [&] { return shapes.getCandlePosByCreamShellTag(303); }, {0, 40}},
        {"bowl over mould 3", [&] { return shapes.getBowlPosBySelectCakeTag(3); }, {210, 470}},
        {"an element without ID is row 0", [&] { return shapes.getBowlPosBySelectCakeTag(300); }, {99, 99}},
        {"no mould row 2", [&] { return shapes.getBowlPosBySelectCakeTag(302); }, {0, 0}},
        {"413 is row 13, not row 3", [&] { return shapes.getCreamShellPosByTag(413); }, {0, 0}},
        {"no cream shell row 9", [&] { return shapes.getCreamShellPosByTag(409); }, {0, 0}},
    };
    for (const PointCase& c : cases) {
        EXPECT_EQ(c.read(), c.expected) << c.lookup;
    }
    // This lookup takes the row ID, 3, and the record it finds carries the full tag, 1003. ASSERT
    // ends the test on null, before the pointer is used.
    const CandleInfo* spiral = candles.getCandleInfoByID(3);
    ASSERT_NE(spiral, nullptr);
    EXPECT_EQ(spiral->getCandleName(), "spiral");
    EXPECT_EQ(spiral->getCandleTag(), 1003);
    const CreamShellInfo* round = shapes.getCreamShellInfoByID(1);
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->getCandleName(), "round");
    EXPECT_EQ(round->getCandleTag(), 401);
}

// A row with unusable text and an absent row both give "", so the record lookup is checked as
// well: ID 3 has a record, ID 99 has none.
TEST_F(ContentTablesTest, MessagesAreKeyedByMessageIdAndKeptByteForByte)
{
    const MessageTbl& messages = *MessageTbl::getInstance();
    EXPECT_EQ(messages.getStringByID(1), "Go back to the start?");
    // The literal is split after \xBC because a hex escape takes in every hex digit that follows:
    // the c of "ck" would join it and make a value too large for a char. The compiler joins
    // adjacent literals again.
    EXPECT_EQ(messages.getStringByID(2), "Zur\xC3\xBC"
                                         "ck zum Anfang? \xE5\x9B\x9E\xE5\x88\xB0\xE5\xBC\x80\xE5\xA7\x8B\xEF\xBC\x9F "
                                         "\xF0\x9F\x8E\x82");
    // A number where the text should be gives an empty box, not a crash.
    ASSERT_NE(messages.getMessageInfoByID(3), nullptr);
    EXPECT_EQ(messages.getStringByID(3), "");
    // "ID" is not the key of this table: that row is stored under 0.
    EXPECT_EQ(messages.getMessageInfoByID(4), nullptr);
    EXPECT_EQ(messages.getStringByID(0), "keyed by ID, not MessageID");
    EXPECT_EQ(messages.getMessageInfoByID(99), nullptr);
    EXPECT_EQ(messages.getStringByID(99), "");
}

// The two columns are independent: window 12 plays no ad but still reports its delay of 2.25.
TEST_F(ContentTablesTest, AdSettingsByWindow)
{
    const AdsTbl& ads = *AdsTbl::getInstance();
    struct AdCase {
        int window;
        bool playAd;
        float delay;
    };
    const AdCase cases[] = {
        {7, true, 1.0f},                       // "PlayAd": 2 counts as yes; an integer delay
        {10, true, 1.0f},                      // the same delay written as 1.0
        {12, false, 2.25f}, {13, false, 0.0f}, // text in both cells
        {11, false, 0.0f},                     // no row
    };
    for (const AdCase& c : cases) {
        EXPECT_EQ(ads.checkNeedPlayAdByWindowType(c.window), c.playAd) << c.window;
        EXPECT_FLOAT_EQ(ads.getPlayAdDelayTimeByWindowType(c.window), c.delay) << c.window;
    }
    const AdInfo* photo = ads.getAdInfoByWindowType(12);
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->getWindowName(), "PhotoWindow");
    // The null record is what shows that window 11 has no row, because false and 0.0 are also the
    // answers for window 13.
    EXPECT_EQ(ads.getAdInfoByWindowType(11), nullptr);
}

TEST_F(ContentTablesTest, IngredientRowsKeepTheirCellsAsWritten)
{
    const SkMaterialTbl& materials = *SkMaterialTbl::getInstance();
    const SkMaterialInfo* egg = materials.getMaterialInfoByID(ESKMATERIAL_EGG);
    ASSERT_NE(egg, nullptr);
    EXPECT_EQ(egg->getID(), 1);
    EXPECT_EQ(egg->getSoundID(), 14);
    EXPECT_EQ(egg->getJsonName(), "Ani/egg.json");
    EXPECT_EQ(egg->getAtlasName(), "Ani/egg.atlas");
    // The two arrays are compared index by index, so a getter added to one needs its text at the
    // same position in the other. The loop length comes from expected, so names must not be
    // shorter.
    const std::string names[] = {egg->getAniIdle(),         egg->getAniTakeUp(),        egg->getAniPour(),
                                 egg->getAniRemindTakeUp(), egg->getAniRemindPour(),    egg->getAniRemindOnBowl(),
                                 egg->getAniEffectTakeUp(), egg->getAniEffectPutDown(), egg->getAniEffectOnBowl()};
    // The "null" entry is ordinary text that must come through unchanged; it is not turned into an
    // empty name.
    const char* expected[] = {"idle",           "take_up",         "pour",
                              "remind_take_up", "remind_pour",     "null",
                              "effect_take_up", "effect_put_down", "effect_on_bowl"};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(names[i], expected[i]) << "animation index " << i;
    }
    EXPECT_EQ(egg->getOnBowlPosX(), -35);
    EXPECT_EQ(egg->getOnBowlPosY(), 410);

    // Missing members read empty; an array or a real where a name or integer belongs reads empty too.
    const SkMaterialInfo* flour = materials.getMaterialInfoByID(ESKMATERIAL_FLOUR);
    ASSERT_NE(flour, nullptr);
    EXPECT_EQ(flour->getAtlasName(), "");
    EXPECT_EQ(flour->getSoundID(), 0);
    const SkMaterialInfo* water = materials.getMaterialInfoByID(ESKMATERIAL_WATER);
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->getAniIdle(), "");
    EXPECT_EQ(water->getOnBowlPosX(), 0);
    // Water still gives 445 here although its idle name reads as empty, so one unusable cell
    // discards neither the row nor its other cells.
    EXPECT_EQ(water->getOnBowlPosY(), 445);

    // The fixture has no rows for these kinds. The cast is needed because the lookup takes the
    // enum, while the list holds plain integers.
    for (int kind : {0, 2, 11, -1}) {
        EXPECT_EQ(materials.getMaterialInfoByID(static_cast<ESKMATERIAL_TYPE>(kind)), nullptr) << kind;
    }
}

TEST_F(ContentTablesTest, ABrokenOrEmptyFileLeavesEveryTableEmptyOnReload)
{
    // Candles and cream shells empty themselves before loading, like the other tables, so a
    // reload never keeps rows of an earlier file.
    env.useResources(tablesFixture() + "/broken", {});
    // SetUp has already filled the tables from the good fixtures, so rows left over from that load
    // would show up in the checks below.
    CandleTbl::getInstance()->loadTbl();
    CreamShellTbl::getInstance()->loadTbl();
    MessageTbl::getInstance()->loadTbl();
    AdsTbl::getInstance()->loadTbl();
    SkMaterialTbl::getInstance()->loadTbl();

    // Each key queried here has a row in the good fixtures, as the tests above show, so null means
    // that the reload dropped it.
    EXPECT_EQ(CandleTbl::getInstance()->getCandleInfoByID(1), nullptr);
    EXPECT_EQ(CreamShellTbl::getInstance()->getCreamShellInfoByID(1), nullptr);
    EXPECT_EQ(MessageTbl::getInstance()->getMessageInfoByID(1), nullptr);
    EXPECT_EQ(AdsTbl::getInstance()->getAdInfoByWindowType(7), nullptr);
    EXPECT_EQ(SkMaterialTbl::getInstance()->getMaterialInfoByID(ESKMATERIAL_EGG), nullptr);
}

TEST_F(ContentTablesTest, ClearingATableDropsItsRows)
{
    // Each entry clears one table and queries it straight away, returning true if the row is gone.
    // While loaded, message 1 has a text and window 7 plays an ad, so an empty string and a false
    // answer are enough evidence for those two.
    const std::function<bool()> cleared[] = {
        [] {
            CandleTbl::getInstance()->clearTbl();
            return CandleTbl::getInstance()->getCandleInfoByID(1) == nullptr;
        },
        [] {
            CreamShellTbl::getInstance()->clearTbl();
            return CreamShellTbl::getInstance()->getCreamShellInfoByID(1) == nullptr;
        },
        [] {
            MessageTbl::getInstance()->clearTbl();
            return MessageTbl::getInstance()->getStringByID(1).empty();
        },
        [] {
            AdsTbl::getInstance()->clearTbl();
            return !AdsTbl::getInstance()->checkNeedPlayAdByWindowType(7);
        },
        [] {
            SkMaterialTbl::getInstance()->clearTbl();
            return SkMaterialTbl::getInstance()->getMaterialInfoByID(ESKMATERIAL_EGG) == nullptr;
        },
    };
    // Guards against an empty pass: had the candle table never loaded, its check would succeed
    // without clearTbl doing anything.
    ASSERT_NE(CandleTbl::getInstance()->getCandleInfoByID(1), nullptr);
    for (std::size_t i = 0; i < std::size(cleared); ++i) {
        // EXPECT rather than ASSERT lets the remaining tables be cleared and checked after one
        // fails.
        EXPECT_TRUE(cleared[i]()) << "table " << i;
    }
}

} // namespace
