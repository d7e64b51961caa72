/*
 * Runs the drag hint and lets the mould take touches; the window itself tracks the drag, so this
 * state handles no touches.
 */
#include "game/cooking/FromOpenGlassToPutBatter.h"

#include "game/cooking/MakeWindow.h"

FromOpenGlassToPutBatter* FromOpenGlassToPutBatter::getInstance()
{
    static FromOpenGlassToPutBatter instance;
    return &instance;
}

void FromOpenGlassToPutBatter::onEnter(MakeWindow* window)
{
    window->playRemindMoveImgOvenWare();
    if (engine::ui::Widget* ware = window->getImgOvenWare()) {
        ware->setTouchEnabled(true);
    }
}
