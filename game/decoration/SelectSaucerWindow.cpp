#include "game/decoration/SelectSaucerWindow.h"

#include "engine/platform/platform.h"
#include "game/data/Player.h"

SelectSaucerWindow::SelectSaucerWindow() : PagePickerWindow(EWINDOW_SELECT_SAUCER, "Panel_Saucer", "Image_Saucer")
{
}

engine::Rect SelectSaucerWindow::readTarget(engine::ui::Widget* panel)
{
    return engine::Rect{panel->getPositionX(), panel->getPositionY(), panel->getContentSize().width,
                        panel->getContentSize().height};
}

void SelectSaucerWindow::showCake()
{
    Player* player = Player::getInstance();
    for (auto [name, file] : {std::pair{"Image_Cake", player->getSelectCakeName()},
                              std::pair{"Image_Cake_Shadow", player->getSelectCakeShadowName()}}) {
        if (auto* image = dynamic_cast<engine::ui::ImageView*>(seekWidget(name))) {
            image->loadTexture(file);
        }
    }
}

void SelectSaucerWindow::showChoice(int tag)
{
    // Tag 309 gives "UI/Saucer/ani_item_tuopan_9.png", while the whole tag is stored below.
    const std::string file = choiceFile(SAUCER_STEM, tag);
    bench_->loadTexture(file);
    Player::getInstance()->setSelectSaucerName(file);
    Player::getInstance()->setSelectSaucerTag(tag);
    engine::platform::logf("SelectSaucerWindow", "saucer %d chosen", tag);
}

engine::Vec2 SelectSaucerWindow::handEnd() const
{
    return bench_ != nullptr ? bench_->getPosition() : engine::Vec2{};
}
