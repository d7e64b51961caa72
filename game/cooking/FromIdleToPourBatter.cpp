/*
 * Starts the pour when entered; the window's pour animation then picks the next state.
 */
#include "game/cooking/FromIdleToPourBatter.h"

#include "game/cooking/MakeWindow.h"

FromIdleToPourBatter* FromIdleToPourBatter::getInstance()
{
    static FromIdleToPourBatter instance;
    return &instance;
}

void FromIdleToPourBatter::onEnter(MakeWindow* window)
{
    window->playPourAni();
}
