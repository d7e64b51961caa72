/*
 * Checks the record of what the player has chosen for a cake: picture names, tags, the fruit and
 * the list of decorations. Two tables of expected values drive loops over the text choices and the
 * fruits. The decoration tests follow reference counts, because a new record is owned by the
 * autorelease pool and must survive once the player holds it. In those tests a record goes to the
 * player before the pool is drained, and the counts checked afterwards show who still owns it.
 */
#include "game/data/Player.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// The getters and setters are pointers to Player members wrapped in std::function, so a loop can
// call them with a Player as the first argument.
struct TextField {
    const char* name;
    std::function<std::string(const Player&)> get;
    // May be empty. Calling an empty std::function throws std::bad_function_call, so a caller has
    // to test it first.
    std::function<void(Player&, const std::string&)> set;
    const char* initial;
};

// The background has no setter here because the name read back gains a folder in front and so
// differs from the text written. It is checked on its own instead.
const TextField TEXT_FIELDS[] = {
    {"bg", &Player::getSelectBgName, nullptr, "UI/Bg/paizhao_bg5.jpg"},
    {"saucer", &Player::getSelectSaucerName, &Player::setSelectSaucerName, "UI/CakeMold/ani_item_tuopan_1.png"},
    {"cake", &Player::getSelectCakeName, &Player::setSelectCakeName, "UI/CakeMold/ani_item_wancheng_1.png"},
    {"cake shadow", &Player::getSelectCakeShadowName, &Player::setSelectCakeShadowName,
     "UI/CakeMold/ani_item_wancheng_1_sd.png"},
    {"cake bottom", &Player::getSelectCakeBottonName, &Player::setSelectCakeBottonName,
     "UI/CakeMold/ani_item_tangyi_dise_1.png"},
    {"cake top", &Player::getSelectCakeTopName, &Player::setSelectCakeTopName,
     "UI/CakeMold/ani_item_tangyi_touming_1.png"},
    {"cake pour", &Player::getSelectCakePourName, &Player::setSelectCakePourName,
     "UI/CakeMold/ani_item_muju_1_dao.png"},
    {"mould", &Player::getSelectCakeMoldName, &Player::setSelectCakeMoldName, "UI/CakeMold/item_mojv_1.png"},
    {"mould shadow", &Player::getSelectCakeMoldShadowName, &Player::setSelectCakeMoldShadowName,
     "UI/CakeMold/item_mojv_1_sd.png"},
    {"candle", &Player::getSelectCandleName, &Player::setSelectCandleName, "UI/Candle/ani_item_lazhu_1.png"},
};

TEST(PlayerTest, ANewCakeStartsFromTheFixedDefaults)
{
    const Player player;
    for (const TextField& field : TEXT_FIELDS) {
        EXPECT_EQ(field.get(player), field.initial) << field.name;
    }
    EXPECT_EQ(player.getSelectSaucerTag(), 901);
    EXPECT_EQ(player.getSelectCakeMoldTag(), 301);
    EXPECT_EQ(player.getSelectCandleTag(), 1001);
    EXPECT_FALSE(player.getMiniFlag());
    EXPECT_TRUE(player.getVecDecInfo().empty());
}

TEST(PlayerTest, EachChoiceKeepsWhatItsStationWrote)
{
    Player player;
    for (const TextField& field : TEXT_FIELDS) {
        if (field.set) {
            // The folder UI/Test/ appears in no initial value, so a setter that did nothing would
            // be caught. The two escaped bytes check that text outside ASCII is kept.
            const std::string written = std::string("UI/Test/") + field.name + " \xC3\xA9.png";
            field.set(player, written);
            EXPECT_EQ(field.get(player), written) << field.name;
        }
    }
    // Only the file name is passed in; the folder UI/Bg/ is in front of it when the name is read
    // back.
    player.setSelectBgName("paizhao_bg2.jpg");
    EXPECT_EQ(player.getSelectBgName(), "UI/Bg/paizhao_bg2.jpg");
    player.setSelectSaucerTag(903);
    player.setSelectCakeMoldTag(305);
    player.setSelectCandleTag(1007);
    player.setMiniFlag(true);
    EXPECT_EQ(player.getSelectSaucerTag(), 903);
    EXPECT_EQ(player.getSelectCakeMoldTag(), 305);
    EXPECT_EQ(player.getSelectCandleTag(), 1007);
    EXPECT_TRUE(player.getMiniFlag());
}

// type is the number passed to the refresh, while item is the number used in the board picture
// names. They can differ: type 2 has item 4.
struct FruitRow {
    int type;
    int item;
    const char* cut;
    const char* drop;
    const char* stir;
};

// For example, item 4 and piece 1 give UI/Fruit/ani_item_fruit_4_1.png.
std::string boardPicture(int item, int piece)
{
    return "UI/Fruit/ani_item_fruit_" + std::to_string(item) + "_" + std::to_string(piece) + ".png";
}

// Pieces 1 to 4 are the main, left, middle and right pictures. The stored fruit type is not
// compared, so the helper also works for a record whose type differs from the row's.
void expectFruit(const FruitInfo& fruit, const FruitRow& row)
{
    EXPECT_EQ(fruit.getFruitImgName(), boardPicture(row.item, 1)) << row.type;
    EXPECT_EQ(fruit.getFruitLeftImgName(), boardPicture(row.item, 2)) << row.type;
    EXPECT_EQ(fruit.getFruitMiddleImgName(), boardPicture(row.item, 3)) << row.type;
    EXPECT_EQ(fruit.getFruitRightImgName(), boardPicture(row.item, 4)) << row.type;
    EXPECT_EQ(fruit.getFruitCutImgName(), row.cut) << row.type;
    EXPECT_EQ(fruit.getFruitDropImgName(), row.drop) << row.type;
    EXPECT_EQ(fruit.getFruitStirAniName(), row.stir) << row.type;
}

// Ordered by type, so type n is at FRUITS[n - 1]. The names are written out in full because they
// do not share one stem: type 4 has pudao in the cut name but putao in the other two, and type 9
// has lizi in the drop name alone.
const FruitRow FRUITS[] = {
    {1, 1, "UI/Fruit/ani_lanmei_1.png", "UI/Fruit/ani_lanmei.png", "lanmei"},
    {2, 4, "UI/Fruit/ani_li_1.png", "UI/Fruit/ani_li.png", "li"},
    {3, 7, "UI/Fruit/ani_yingtao_1.png", "UI/Fruit/ani_yingtao.png", "yingtao"},
    {4, 2, "UI/Fruit/ani_pudao_1.png", "UI/Fruit/ani_putao.png", "putao"},
    {5, 5, "UI/Fruit/ani_xiangjiao_1.png", "UI/Fruit/ani_xiangjiao.png", "xiangjiao"},
    {6, 8, "UI/Fruit/ani_caomei_1.png", "UI/Fruit/ani_caomei.png", "caomei"},
    {7, 3, "UI/Fruit/ani_xigua_1.png", "UI/Fruit/ani_xigua.png", "xigua"},
    {8, 6, "UI/Fruit/ani_mangguo_1.png", "UI/Fruit/ani_mangguo.png", "mangguo"},
    {9, 9, "UI/Fruit/ani_lizhi_1.png", "UI/Fruit/ani_lizi.png", "lizhi"},
};

TEST(PlayerTest, TheFruitNumberChoosesItsPicturesAndStirAnimation)
{
    Player player;
    // This pointer is kept for the whole test. A refresh changes the record in place, so code that
    // holds the pointer sees the new fruit.
    FruitInfo* fruit = player.getFruitInfo();
    ASSERT_NE(fruit, nullptr);
    EXPECT_EQ(fruit->getFruitType(), EFRUIT_TYPE_NONE);
    for (const std::string& name :
         {fruit->getFruitImgName(), fruit->getFruitLeftImgName(), fruit->getFruitMiddleImgName(),
          fruit->getFruitRightImgName(), fruit->getFruitCutImgName(), fruit->getFruitDropImgName(),
          fruit->getFruitStirAniName()}) {
        EXPECT_EQ(name, "");
    }
    for (const FruitRow& row : FRUITS) {
        player.refreshFruitInfoByIndex(row.type);
        EXPECT_EQ(player.getFruitInfo(), fruit) << "the same record is refreshed";
        EXPECT_EQ(fruit->getFruitType(), row.type);
        expectFruit(*fruit, row);
    }
    // A number outside 1-9 is stored but keeps the pictures of the last fruit.
    for (int outside : {0, 10, -1}) {
        player.refreshFruitInfoByIndex(outside);
        EXPECT_EQ(fruit->getFruitType(), outside);
        // FRUITS[8] is type 9, the last row the loop above applied. No refresh in between sets
        // other pictures, so all three numbers are compared with it.
        expectFruit(*fruit, FRUITS[8]);
    }
}

TEST(PlayerTest, ACopiedFruitRecordLeavesThePlayersOwnInPlace)
{
    Player player;
    FruitInfo* own = player.getFruitInfo();
    FruitInfo chosen;
    chosen.refreschFruitInfoByType(EFRUIT_TYPE_STRAWBERRY);
    // The contents are copied into the player's own record, so pointers handed out earlier keep
    // working and the player does not depend on the lifetime of the local record.
    player.setFruitInfo(chosen);
    EXPECT_EQ(player.getFruitInfo(), own);
    expectFruit(*own, FRUITS[5]);
}

// Records made the way the decoration registry makes them: autoreleased, then handed over.
class DecorationListTest : public ::testing::Test {
protected:
    // The pool holds one reference to a created record and the returned RefPtr adds its own, so
    // there are two owners until the pool is drained or the pointer goes away.
    static engine::RefPtr<DecorativeInfo> record(EDECORATIVE_TYPE type, const char* image)
    {
        DecorativeInfo* info = DecorativeInfo::create();
        info->setDecorativeType(type);
        info->setImgName(image);
        return info;
    }
    // Records the pool still holds are released here, so they do not carry over into the next
    // test.
    void TearDown() override { engine::AutoreleasePool::instance().drain(); }

    Player player;
};

TEST_F(DecorationListTest, TheListKeepsItsOrderAndItsRecordsAlive)
{
    engine::RefPtr<DecorativeInfo> shell = record(EDECORATIVE_TYPE_CREAM_SHELL, "ani_item_tangyi_dise_1.png");
    engine::RefPtr<DecorativeInfo> card = record(EDECORATIVE_TYPE_CARD, "card_2.png");
    shell->setPos({12.5f, -3.0f});
    shell->setfScale(1.5f);
    shell->setfRotate(-30.0f);
    shell->setnColorTag(405);

    // Before the drain the shell has three owners: the pool, this test and the player. Draining
    // leaves two.
    player.updateDecInfo({shell.get(), nullptr, card.get()});
    engine::AutoreleasePool::instance().drain();

    // The list holds plain pointers that own nothing; they stay valid while the player or the test
    // keeps the records.
    const std::vector<DecorativeInfo*> list = player.getVecDecInfo();
    ASSERT_EQ(list.size(), 2u) << "a null entry is dropped";
    EXPECT_EQ(list[0], shell.get());
    EXPECT_EQ(list[1], card.get());
    // Held by this test and by the player, the pool's reference gone.
    EXPECT_EQ(shell->getReferenceCount(), 2u);
    EXPECT_EQ(list[0]->getDecorativeType(), EDECORATIVE_TYPE_CREAM_SHELL);
    EXPECT_EQ(list[0]->getImgName(), "ani_item_tangyi_dise_1.png");
    EXPECT_EQ(list[0]->getPos(), engine::Vec2(12.5f, -3.0f));
    EXPECT_FLOAT_EQ(list[0]->getfScale(), 1.5f);
    EXPECT_FLOAT_EQ(list[0]->getfRotate(), -30.0f);
    EXPECT_EQ(list[0]->getnColorTag(), 405);
}

TEST_F(DecorationListTest, HandingBackTheListHeldChangesNothing)
{
    // The player is the record's only owner here, so releasing it before retaining it again
    // would free it (the sanitizer build reports that).
    DecorativeInfo* fruit = record(EDECORATIVE_TYPE_FRUIT, "fruit_1.png").get();
    // The RefPtr returned by record is gone by now, so the pool's reference alone keeps the record
    // alive until the player takes its own. Draining first would free it. The count is 1 here, 2
    // after the update and 1 again after the drain.
    player.updateDecInfo({fruit});
    engine::AutoreleasePool::instance().drain();
    ASSERT_EQ(fruit->getReferenceCount(), 1u);

    // Done twice so that a count drifting by one on each round would show up.
    player.updateDecInfo(player.getVecDecInfo());
    player.updateDecInfo(player.getVecDecInfo());
    ASSERT_EQ(player.getVecDecInfo(), std::vector<DecorativeInfo*>{fruit});
    EXPECT_EQ(fruit->getReferenceCount(), 1u);
    EXPECT_EQ(fruit->getImgName(), "fruit_1.png");
}

TEST_F(DecorationListTest, ReplacingOrClearingReleasesTheOldRecords)
{
    engine::RefPtr<DecorativeInfo> kept = record(EDECORATIVE_TYPE_CREAM, "cream_1.png");
    engine::RefPtr<DecorativeInfo> dropped = record(EDECORATIVE_TYPE_CHOCOLATE, "chocolate_1.png");
    player.updateDecInfo({kept.get(), dropped.get()});
    engine::AutoreleasePool::instance().drain();

    engine::RefPtr<DecorativeInfo> added = record(EDECORATIVE_TYPE_CARD, "card_1.png");
    // kept is in both lists and moves from first to second place. The update must take dropped
    // from 2 owners to 1 and leave kept at 2.
    player.updateDecInfo({added.get(), kept.get()});
    EXPECT_EQ(dropped->getReferenceCount(), 1u) << "only this test holds the replaced record";
    EXPECT_EQ(kept->getReferenceCount(), 2u);
    // The extra parentheses stop the preprocessor from splitting the macro argument at the comma
    // inside the braces.
    EXPECT_EQ(player.getVecDecInfo(), (std::vector<DecorativeInfo*>{added.get(), kept.get()}));

    player.clearAllDecInfo();
    EXPECT_TRUE(player.getVecDecInfo().empty());
    // The player's reference is gone, which takes the count from 2 to 1; the remaining one belongs
    // to this test.
    EXPECT_EQ(kept->getReferenceCount(), 1u);
}

} // namespace
