/*
 * Turns a window index into a new window object through one switch. Nothing is cached here: asking
 * twice for the same index gives two separate windows. Each is autoreleased, so the caller has to
 * attach or retain it before the pool is next drained.
 */
#include "game/app/WindowFactory.h"

#include "engine/base/base.h"
#include "game/cooking/MakeWindow.h"
#include "game/cooking/SelectMaterial.h"
#include "game/data/WindowIndex.h"
#include "game/decoration/SelectCakeMoldWindow.h"
#include "game/decoration/SelectCandleWindow.h"
#include "game/decoration/SelectSaucerWindow.h"
#include "game/shell/LoadingWindow.h"
#include "game/shell/MainWindow.h"
#include "game/shell/MenuWindow.h"
#include "game/shell/SecondLoadingWindow.h"

WindowBase* WindowFactory::createWindowOfIndex(int index)
{
    switch (index) {
    case EWINDOW_LOADING:
        return engine::createAutoreleased<LoadingWindow>();
    case EWINDOW_MAIN:
        return engine::createAutoreleased<MainWindow>();
    case EWINDOW_SECOND_LOADING:
        return engine::createAutoreleased<SecondLoadingWindow>();
    case EWINDOW_SELECT_MATERIAL:
        return engine::createAutoreleased<SelectMaterial>();
    case EWINDOW_SELECT_CAKE_MOLD:
        return engine::createAutoreleased<SelectCakeMoldWindow>();
    case EWINDOW_MAKE:
        return engine::createAutoreleased<MakeWindow>();
    case EWINDOW_SELECT_SAUCER:
        return engine::createAutoreleased<SelectSaucerWindow>();
    case EWINDOW_SELECT_CANDLE:
        return engine::createAutoreleased<SelectCandleWindow>();
    case EWINDOW_MENU:
        return engine::createAutoreleased<MenuWindow>();
    // Indices without a row end up here, such as EWINDOW_SHARE and EWINDOW_MESSAGE_BOX, so callers
    // check for null before they attach the result.
    default:
        return nullptr;
    }
}
