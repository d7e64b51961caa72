#include "game/cooking/FromBakeCakeToStopFaceloadingBar.h"

#include "game/cooking/FaceLoadingBar.h"
#include "game/cooking/MakeWindow.h"
#include "game/decoration/SkHand.h"
#include "game/util/GameContext.h"

FromBakeCakeToStopFaceloadingBar* FromBakeCakeToStopFaceloadingBar::getInstance()
{
    return qor::GameContext::current().instance<FromBakeCakeToStopFaceloadingBar>();
}

void FromBakeCakeToStopFaceloadingBar::onEnter(MakeWindow* window)
{
    window->ShowBtnOn(false);
}

void FromBakeCakeToStopFaceloadingBar::onTouchBegan(const engine::Vec2&, MakeWindow* window, engine::ui::Widget* widget)
{
    if (widget == nullptr || widget != window->getBtnOff()) {
        return;
    }
    // The hand is hidden before the bar stops: a failed bake brings back the tap hint at once.
    if (SkHand* hand = window->getSkHand()) {
        hand->stopReminderAniAndHide();
    }
    if (FaceLoadingBar* bar = window->getFaceLoadingBar()) {
        bar->stopMove();
    }
}
