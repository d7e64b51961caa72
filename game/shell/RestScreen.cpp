#include "game/shell/RestScreen.h"

#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "game/platform/SoundManage.h"
#include "game/shell/GrownUpsPage.h"
#include "game/shell/ParentsGate.h"
#include "game/shell/PlayTime.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* LOG_TAG = "RestScreen";
constexpr float GIRL_Y_SHARE = 0.3f;
constexpr float DOOR_MARGIN = 20.0f;

} // namespace

void RestScreen::open(std::function<void()> resume)
{
    if (isOpen(NAME)) {
        return;
    }
    auto* screen = engine::createAutoreleased<RestScreen>();
    if (screen == nullptr) {
        return;
    }
    screen->resume_ = std::move(resume);
    if (!addToRunningScene(screen, Z_ORDER)) {
        return;
    }
    SoundManage* sound = SoundManage::getInstance();
    sound->stopSound();
    sound->stopMusic();
    engine::platform::log(LOG_TAG, "time to rest");
}

bool RestScreen::init()
{
    if (!WindowBase::init()) {
        return false;
    }
    setName(NAME);
    addSky();
    addGirl();
    addDoor();
    return true;
}

void RestScreen::addSky()
{
    auto* sky = engine::ui::ImageView::create(SKY_PICTURE);
    const engine::Size size = getContentSize();
    const engine::Size picture = sky->getContentSize();
    // Fills the screen, whatever its shape; the sky swallows every touch behind it.
    if (picture.width > 0.0f && picture.height > 0.0f) {
        sky->setScale(std::max(size.width / picture.width, size.height / picture.height));
    }
    sky->setPosition(engine::Vec2(size.width / 2.0f, size.height / 2.0f));
    sky->setTouchEnabled(true);
    addChild(sky);
}

void RestScreen::addGirl()
{
    girl_ = engine::skeleton::SkeletonAnimation::createWithFile(GIRL_JSON, GIRL_ATLAS, 1.0f);
    if (girl_ == nullptr) {
        engine::platform::warnf(LOG_TAG, "the girl's skeleton \"%s\" did not load", GIRL_JSON);
        return;
    }
    girl_->setName("Girl");
    girl_->setPosition(engine::Vec2(getContentSize().width / 2.0f, getContentSize().height * GIRL_Y_SHARE));
    girl_->setAnimation(0, YAWN_ANIMATION, false);
    girl_->addAnimation(0, WAVE_ANIMATION, true);
    addChild(girl_, 1);
}

void RestScreen::addDoor()
{
    engine::ui::Button* door =
        createButton("Button_Door", DOOR_PICTURE, [this] { ParentsGate::open([this] { onDoorPassed(); }); });
    const engine::Size size = door->getContentSize();
    door->setPosition(
        engine::Vec2(size.width / 2.0f + DOOR_MARGIN, getContentSize().height - size.height / 2.0f - DOOR_MARGIN));
    addChild(door, 2);
    door_ = door;
}

void RestScreen::onDoorPassed()
{
    PlayTime::getInstance()->restart();
    GrownUpsPage::open(std::move(resume_));
    closeOverlay();
}
