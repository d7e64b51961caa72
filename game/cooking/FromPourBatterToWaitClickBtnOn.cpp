#include "game/cooking/FromPourBatterToWaitClickBtnOn.h"

#include "game/cooking/MakeWindow.h"
#include "game/decoration/SkHand.h"
#include "game/util/GameContext.h"

FromPourBatterToWaitClickBtnOn* FromPourBatterToWaitClickBtnOn::getInstance()
{
    return qor::GameContext::current().instance<FromPourBatterToWaitClickBtnOn>();
}

void FromPourBatterToWaitClickBtnOn::onEnter(MakeWindow* window)
{
    window->initSkHand();
    window->ShowBtnOn(true);
}

void FromPourBatterToWaitClickBtnOn::onTouchBegan(const engine::Vec2&, MakeWindow* window, engine::ui::Widget* widget)
{
    // The handler gets touches of the window's other widgets too, so a press that is not on On is
    // ignored.
    if (widget == nullptr || widget != window->getBtnOn()) {
        return;
    }
    // Taken on the press: a second press during the warm-up would start it again.
    widget->setTouchEnabled(false);
    if (SkHand* hand = window->getSkHand()) {
        hand->stopReminderAniAndHide();
    }
    window->playWarmUpAction();
}
