#include "game/shell/PlayTime.h"

#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "game/data/GrownUpSettings.h"

namespace {

constexpr const char* LOG_TAG = "PlayTime";
constexpr float SECONDS_PER_MINUTE = 60.0f;

} // namespace

PlayTime::PlayTime() : day_(today()), seconds_(GrownUpSettings::getPlayedSeconds(day_))
{
}

PlayTime::~PlayTime()
{
    // The count ends with the game; the frames that follow count for the next one.
    engine::Director::getInstance().getScheduler().unscheduleUpdate(this);
}

int PlayTime::today()
{
    const engine::platform::LocalTime now = engine::platform::Clock::localTime();
    return now.year * 10000 + now.month * 100 + now.day;
}

void PlayTime::start()
{
    engine::Director::getInstance().getScheduler().scheduleUpdate(this, 0, false, [this](float dt) { tick(dt); });
}

void PlayTime::tick(float dt)
{
    if (dt > 0.0f) {
        seconds_ += dt;
    }
}

bool PlayTime::isUp()
{
    const int day = today();
    if (day != day_) {
        day_ = day;
        seconds_ = 0.0f;
    }
    const int minutes = GrownUpSettings::getPlayTimeMinutes();
    return minutes > 0 && seconds_ >= static_cast<float>(minutes) * SECONDS_PER_MINUTE;
}

bool PlayTime::atStepChange()
{
    const bool up = isUp();
    save();
    if (up) {
        engine::platform::logf(LOG_TAG, "play time is up: %.0f s played today", static_cast<double>(seconds_));
    }
    return up;
}

void PlayTime::restart()
{
    seconds_ = 0.0f;
    save();
    engine::platform::log(LOG_TAG, "a grown-up lets play go on");
}

void PlayTime::save()
{
    GrownUpSettings::setPlayedSeconds(day_, seconds_);
}
