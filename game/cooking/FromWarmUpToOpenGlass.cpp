#include "game/cooking/FromWarmUpToOpenGlass.h"

#include "game/cooking/FromOpenGlassToPutBatter.h"
#include "game/cooking/MakeWindow.h"
#include "game/decoration/SkHand.h"
#include "game/util/GameContext.h"

FromWarmUpToOpenGlass* FromWarmUpToOpenGlass::getInstance()
{
    return qor::GameContext::current().instance<FromWarmUpToOpenGlass>();
}

void FromWarmUpToOpenGlass::onEnter(MakeWindow* window)
{
    window->playRemindClickImgGlassClose();
    if (engine::ui::Widget* closed = window->getImgGlassClose()) {
        closed->setTouchEnabled(true);
    }
}

void FromWarmUpToOpenGlass::onTouchBegan(const engine::Vec2&, MakeWindow* window, engine::ui::Widget* widget)
{
    engine::ui::Widget* closed = window->getImgGlassClose();
    // The null test on widget comes first because closed may be null too: two nulls would compare
    // equal, and closed is dereferenced below.
    if (widget == nullptr || widget != closed) {
        return;
    }
    if (engine::ui::Widget* open = window->getImgGlassOpen()) {
        open->setVisible(true);
    }
    closed->setVisible(false);
    closed->setTouchEnabled(false);
    if (SkHand* hand = window->getSkHand()) {
        hand->stopReminderAniAndHide();
    }
    window->changeState(FromOpenGlassToPutBatter::getInstance());
}
