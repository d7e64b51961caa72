#include "game/data/FruitInfo.h"

#include <array>

namespace {

struct FruitPictures {
    // The number inside the board pictures "ani_item_fruit_<n>_<piece>.png"; it differs from the type.
    int itemNumber;
    const char* cutImgName;
    const char* dropImgName;
    const char* stirAniName;
};

// Types 1 to 9 in order. "pudao" and "lizi" are the asset names as drawn.
constexpr std::array<FruitPictures, 9> FRUITS = {{
    {1, "UI/Fruit/ani_lanmei_1.png", "UI/Fruit/ani_lanmei.png", "lanmei"},
    {4, "UI/Fruit/ani_li_1.png", "UI/Fruit/ani_li.png", "li"},
    {7, "UI/Fruit/ani_yingtao_1.png", "UI/Fruit/ani_yingtao.png", "yingtao"},
    {2, "UI/Fruit/ani_pudao_1.png", "UI/Fruit/ani_putao.png", "putao"},
    {5, "UI/Fruit/ani_xiangjiao_1.png", "UI/Fruit/ani_xiangjiao.png", "xiangjiao"},
    {8, "UI/Fruit/ani_caomei_1.png", "UI/Fruit/ani_caomei.png", "caomei"},
    {3, "UI/Fruit/ani_xigua_1.png", "UI/Fruit/ani_xigua.png", "xigua"},
    {6, "UI/Fruit/ani_mangguo_1.png", "UI/Fruit/ani_mangguo.png", "mangguo"},
    {9, "UI/Fruit/ani_lizhi_1.png", "UI/Fruit/ani_lizi.png", "lizhi"},
}};

// Piece 1 is the whole fruit, 2 to 4 the left, middle and right pieces.
std::string boardPicture(int itemNumber, int piece)
{
    return "UI/Fruit/ani_item_fruit_" + std::to_string(itemNumber) + "_" + std::to_string(piece) + ".png";
}

} // namespace

void FruitInfo::refreschFruitInfoByType(EFRUIT_TYPE type)
{
    setFruitType(type);
    if (type < 1 || type > static_cast<int>(FRUITS.size())) {
        return;
    }
    const FruitPictures& fruit = FRUITS[static_cast<std::size_t>(type) - 1];
    setFruitImgName(boardPicture(fruit.itemNumber, 1));
    setFruitLeftImgName(boardPicture(fruit.itemNumber, 2));
    setFruitMiddleImgName(boardPicture(fruit.itemNumber, 3));
    setFruitRightImgName(boardPicture(fruit.itemNumber, 4));
    setFruitCutImgName(fruit.cutImgName);
    setFruitDropImgName(fruit.dropImgName);
    setFruitStirAniName(fruit.stirAniName);
}
