#include "game/cooking/FromOpenGlassToPutBatter.h"

#include "game/cooking/MakeWindow.h"
#include "game/util/GameContext.h"

FromOpenGlassToPutBatter* FromOpenGlassToPutBatter::getInstance()
{
    return qor::GameContext::current().instance<FromOpenGlassToPutBatter>();
}

void FromOpenGlassToPutBatter::onEnter(MakeWindow* window)
{
    window->playRemindMoveImgOvenWare();
    if (engine::ui::Widget* ware = window->getImgOvenWare()) {
        ware->setTouchEnabled(true);
    }
}
