#include "game/data/StepPictures.h"

#include "game/data/Player.h"

#include <array>
#include <initializer_list>

namespace {

constexpr int SCENE_COUNT = 13;
// From this scene on the cake is on screen, from the next on its photo's background too.
constexpr int FIRST_SCENE_WITH_CAKE = 8;
constexpr int FIRST_SCENE_WITH_BACKGROUND = 11;

using Pictures = std::initializer_list<const char*>;

const std::array<Pictures, SCENE_COUNT>& fixedPictures()
{
    static const std::array<Pictures, SCENE_COUNT> pictures = {{
        {"Ani/fengmian.png", "Ani/start.png", "Album/btn_album.png", "Minigames/xiaoyouxi_minigame.png",
         "Particles/particle_star.png"},
        {"Ani/loading.png"},
        {"Minigames/xiaoyouxi_minigame.png", "Ani/cailiao_jidan.png", "Ani/cailiao_guojiang.png",
         "Ani/cailiao_suannai.png", "Ani/cailiao_bingqilin.png", "Ani/cailiao_niunai.png", "Ani/lengqi.png"},
        {"Ani/cailiao_mianfen.png", "Ani/cailiao_baitang.png", "Ani/cailiao_shui.png", "Ani/shou.png"},
        {"UI/Fruit/ani_item_fruit_1_1.png", "UI/Fruit/ani_item_fruit_2_1.png", "UI/Fruit/ani_item_fruit_3_1.png",
         "UI/Fruit/ani_item_fruit_4_1.png", "UI/Fruit/ani_item_fruit_5_1.png", "UI/Fruit/ani_item_fruit_6_1.png",
         "UI/Fruit/ani_item_fruit_7_1.png", "UI/Fruit/ani_item_fruit_8_1.png", "UI/Fruit/ani_item_fruit_9_1.png"},
        {"Minigames/xiaoyouxi_minigame.png", "Ani/jiaoban.png", "Ani/jiaobanqi_01.png", "Ani/jiaobanqi_02.png"},
        {"UI/CakeMold/item_mojv_1.png", "UI/CakeMold/item_mojv_1_sd.png", "Ani/shou.png"},
        {"Minigames/xiaoyouxi_minigame.png", "Particles/particle_dot.png"},
        {},
        {"UI/Decorative/DecorativeHandle.png"},
        {},
        {"Particles/particle_puff.png", "Ani/ani_nvhai.png"},
        {},
    }};
    return pictures;
}

} // namespace

std::vector<std::string> StepPictures::of(int scene)
{
    if (scene < 0 || scene >= SCENE_COUNT) {
        return {};
    }
    std::vector<std::string> pictures(fixedPictures()[scene].begin(), fixedPictures()[scene].end());
    if (scene >= FIRST_SCENE_WITH_CAKE) {
        const Player* player = Player::getInstance();
        for (std::string piece :
             {player->getSelectSaucerName(), player->getSelectCakeName(), player->getSelectCakeShadowName(),
              player->getSelectCakeBottonName(), player->getSelectCakeTopName(), player->getSelectCandleName()}) {
            if (!piece.empty()) {
                pictures.push_back(std::move(piece));
            }
        }
    }
    if (scene >= FIRST_SCENE_WITH_BACKGROUND && !Player::getInstance()->getSelectBgName().empty()) {
        pictures.push_back(Player::getInstance()->getSelectBgName());
    }
    return pictures;
}
