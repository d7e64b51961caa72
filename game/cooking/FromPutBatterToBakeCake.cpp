#include "game/cooking/FromPutBatterToBakeCake.h"

#include "game/cooking/FromBakeCakeToStopFaceloadingBar.h"
#include "game/cooking/MakeWindow.h"
#include "game/decoration/SkHand.h"
#include "game/util/GameContext.h"

FromPutBatterToBakeCake* FromPutBatterToBakeCake::getInstance()
{
    return qor::GameContext::current().instance<FromPutBatterToBakeCake>();
}

void FromPutBatterToBakeCake::onEnter(MakeWindow* window)
{
    window->playRemindClickBtnOnOff();
    window->ShowBtnOn(true);
}

void FromPutBatterToBakeCake::onTouchBegan(const engine::Vec2&, MakeWindow* window, engine::ui::Widget* widget)
{
    if (widget == nullptr || widget != window->getBtnOn()) {
        return;
    }
    if (SkHand* hand = window->getSkHand()) {
        hand->stopReminderAniAndHide();
    }
    // Swaps On for Off and starts the bar. The state change below leaves this state as the
    // previous one, which the window's retryBake returns to after a failed bake.
    window->playBakeAction();
    // On the press, not the release: a finger held on On must not outlast the bake.
    window->changeState(FromBakeCakeToStopFaceloadingBar::getInstance());
}
