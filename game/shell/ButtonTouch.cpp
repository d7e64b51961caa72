#include "game/shell/ButtonTouch.h"

#include "game/platform/SoundManage.h"

bool ButtonTouch::pressed(engine::ui::TouchEventType type)
{
    if (!ButtonTouch::isBegan(type)) {
        return false;
    }
    playClick();
    return true;
}

bool ButtonTouch::clicked(engine::ui::TouchEventType type)
{
    pressed(type);
    return ButtonTouch::isEnded(type);
}

void ButtonTouch::playClick()
{
    SoundManage::getInstance()->playSound(RES_SOUND_ID_EFFECT_BUTTON);
}

bool ButtonTouch::isBegan(engine::ui::TouchEventType type)
{
    return type == engine::ui::TouchEventType::BEGAN;
}

bool ButtonTouch::isEnded(engine::ui::TouchEventType type)
{
    return type == engine::ui::TouchEventType::ENDED;
}

bool ButtonTouch::isLifted(engine::ui::TouchEventType type)
{
    return ButtonTouch::isEnded(type) || type == engine::ui::TouchEventType::CANCELED;
}
