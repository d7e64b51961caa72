#include "game/cooking/FromIdleToPourBatter.h"

#include "game/cooking/MakeWindow.h"
#include "game/util/GameContext.h"

FromIdleToPourBatter* FromIdleToPourBatter::getInstance()
{
    return qor::GameContext::current().instance<FromIdleToPourBatter>();
}

void FromIdleToPourBatter::onEnter(MakeWindow* window)
{
    window->playPourAni();
}
