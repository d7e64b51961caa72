#include "game/cooking/FaceLoadingBar.h"

#include "engine/events/events.h"
#include "engine/particles/particles.h"
#include "game/data/ItemTag.h"
#include "game/data/Player.h"
#include "game/platform/SoundManage.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float CAKE_PART_SCALE = 2.0f;
constexpr float CAKE_PART_RISE = 100.0f;
// Whole percents at which the raw batter starts to colour.
constexpr int FIRST_COLOUR_AT = 11;
constexpr int SECOND_COLOUR_AT = 22;

} // namespace

FaceLoadingBar* FaceLoadingBar::create()
{
    return engine::createAutoreleased<FaceLoadingBar>();
}

bool FaceLoadingBar::init()
{
    return engine::Sprite::init();
}

std::string FaceLoadingBar::batterFile(const char* suffix)
{
    const int mould = ItemTag::numberOf(Player::getInstance()->getSelectCakeMoldTag());
    return "UI/CakeMold/ani_item_muju_" + std::to_string(mould) + suffix + ".png";
}

void FaceLoadingBar::showFace(const std::string& frameName)
{
    // An empty name keeps the current picture.
    if (imgFace_ != nullptr && !frameName.empty()) {
        imgFace_->loadTexture(frameName, engine::ui::TextureResType::PLIST);
    }
}

void FaceLoadingBar::loadLamps(const char* frameName)
{
    for (engine::ui::ImageView* lamp : {imgLeft_, imgRight_}) {
        if (lamp != nullptr) {
            lamp->loadTexture(frameName, engine::ui::TextureResType::PLIST);
        }
    }
}

void FaceLoadingBar::loadBatter(const char* suffix)
{
    // Loaded once a stage: the whole-percent stages last several frames.
    if (imgBatter_ == nullptr || batterStage_ == suffix) {
        return;
    }
    batterStage_ = suffix;
    imgBatter_->loadTexture(batterFile(suffix));
}

void FaceLoadingBar::showBar(float percent)
{
    if (loadingBarFace_ != nullptr) {
        loadingBarFace_->setPercent(percent);
    }
}

void FaceLoadingBar::placeFace(float percent)
{
    if (imgFace_ != nullptr) {
        // With a 400 wide bar, 25 % puts the face 100 to the right of its start.
        imgFace_->setPositionX(initFacePos_.x + barWidth_ * percent / 100.0f);
    }
}

void FaceLoadingBar::startMove()
{
    unschedule(SCHEDULE_KEY);
    frames_ = 0;
    percent_ = 0.0f;
    showBar(0.0f);
    barWidth_ = loadingBarFace_ != nullptr ? loadingBarFace_->getContentSize().width : 0.0f;
    loadLamps(LAMP_COLD);
    if (changeFace_) {
        // Forgetting the stage forces a reload even if the last run stopped while still on "_dao",
        // as the chosen mould may have changed since.
        batterStage_.clear();
        loadBatter("_dao");
    }
    if (imgFace_ != nullptr) {
        imgFace_->setPosition(initFacePos_);
        showFace(norFaceName_);
    }
    faceStat_ = EFACE_STAT_NOR;
    // The run is not scheduled yet, so a stopMove() call from this listener returns without doing
    // anything.
    if (startListener_) {
        startListener_();
    }
    schedule([this](float dt) { moveLoadingBar(dt); }, 0.0f, SCHEDULE_KEY);
}

void FaceLoadingBar::moveLoadingBar(float)
{
    ++frames_;
    // Counted in tenths of a percent, so that frame 165 is exactly 33 % and not a rounding error away.
    percent_ = static_cast<float>(std::lround(frames_ * PERCENT_PER_FRAME * moveSpeedScale_ * 10.0f)) / 10.0f;
    if (imgRed_ != nullptr && imgRed_->getOpacity() != 255) {
        // The glow follows the bar: 50 % gives 127.
        imgRed_->setOpacity(static_cast<std::uint8_t>(std::min(percent_, 100.0f) * 255.0f / 100.0f));
    }
    // Catches overshoot: at speed scale 3, frame 166 is 99.6 % and frame 167 would be 100.2 %.
    if (percent_ >= 100.0f) {
        percent_ = 100.0f;
        showBar(100.0f);
        placeFace(100.0f);
        if (imgRed_ != nullptr) {
            imgRed_->setOpacity(255);
        }
        stopMove();
        // Leaves at once, because the stop listener may already have started another run and reset
        // percent_.
        return;
    }
    showBar(percent_);
    placeFace(percent_);
    advanceFace();
    if (!changeFace_) {
        return;
    }
    const int whole = static_cast<int>(percent_);
    // Matching one whole percent relies on steps of at most 1 %, that is, a speed scale up to 5.
    if (whole == SECOND_COLOUR_AT) {
        loadBatter("_kao_2");
    } else if (whole == FIRST_COLOUR_AT) {
        loadBatter("_kao_1");
    }
}

// Checking faceStat_ as well as the percent lets each change happen once a run. At scale 1, frame
// 165 is 33.0 % and still raw, and frame 166 at 33.2 % makes the change. With changeFace_ off,
// only the lamps and faceStat_ advance.
void FaceLoadingBar::advanceFace()
{
    if (percent_ > MID_ABOVE && faceStat_ == EFACE_STAT_NOR) {
        if (changeFace_) {
            showFace(midFaceName_);
            engine::NotificationCenter::getInstance().postNotification(SMILE_BEGIN);
            addCakePartWithFilePath(SMOKE_PARTICLES);
            loadBatter("_kao_3");
        }
        loadLamps(LAMP_WARM);
        faceStat_ = EFACE_STAT_MID;
    } else if (percent_ > END_ABOVE && faceStat_ == EFACE_STAT_MID) {
        if (changeFace_) {
            showFace(endFaceName_);
            engine::NotificationCenter::getInstance().postNotification(SMILE_END);
            addCakePartWithFilePath(BURNT_PARTICLES);
            loadBatter("_kao_4");
        }
        loadLamps(LAMP_HOT);
        faceStat_ = EFACE_STAT_END;
    }
}

void FaceLoadingBar::stopMove()
{
    // Keeps the listener to one call a run when a stop arrives after the bar has already ended.
    if (!isRunning()) {
        return;
    }
    // Unscheduled first: a listener that starts the next run must not see it cancelled.
    unschedule(SCHEDULE_KEY);
    SoundManage::getInstance()->stopSound();
    SoundManage::getInstance()->resumeBackgroundMusic();
    if (imgFace_ != nullptr) {
        imgFace_->removeChildByTag(STOP_PART_TAG);
        engine::particles::ParticleSystem* sparkle = engine::particles::ParticleSystem::create(STOP_PARTICLES);
        const engine::Size& size = imgFace_->getContentSize();
        sparkle->setPosition(size.width / 2.0f, size.height / 2.0f);
        imgFace_->addChild(sparkle, 0, STOP_PART_TAG);
    }
    if (stopMoveListener_) {
        stopMoveListener_();
    }
}

// Leaves faceStat_, the lamps and the frame count alone, so a run under way overwrites this
// percent on its next frame.
void FaceLoadingBar::setPercent(float p)
{
    percent_ = std::clamp(p, 0.0f, 100.0f);
    showBar(percent_);
    if (imgFace_ != nullptr) {
        imgFace_->setPosition(initFacePos_);
    }
    if (percent_ <= MID_ABOVE) {
        showFace(norFaceName_);
    } else if (percent_ <= END_ABOVE) {
        showFace(midFaceName_);
    } else {
        showFace(endFaceName_);
    }
}

void FaceLoadingBar::addCakePartWithFilePath(const std::string& path)
{
    if (imgBatter_ == nullptr) {
        return;
    }
    imgBatter_->removeChildByTag(CAKE_PART_TAG);
    engine::particles::ParticleSystem* part = engine::particles::ParticleSystem::create(path);
    part->setScale(CAKE_PART_SCALE);
    const engine::Size& size = imgBatter_->getContentSize();
    // In the batter picture's own coordinates: a 300 by 200 picture puts the particles at (150,
    // 200).
    part->setPosition(size.width * 0.5f, size.height * 0.5f + CAKE_PART_RISE);
    imgBatter_->addChild(part, 1, CAKE_PART_TAG);
}

// Neither startMove() nor stopMove() clears the smoke or burnt particles, so they stay until this
// call or a replacement.
void FaceLoadingBar::removePart()
{
    if (imgBatter_ != nullptr) {
        imgBatter_->removeChildByTag(CAKE_PART_TAG);
    }
}
