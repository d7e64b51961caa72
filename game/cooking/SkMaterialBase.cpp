#include "game/cooking/SkMaterialBase.h"

#include "engine/particles/particles.h"
#include "engine/platform/platform.h"
#include "game/data/SkMaterialTbl.h"
#include "game/platform/SoundManage.h"

namespace {

constexpr const char* LOG_TAG = "SkMaterial";
constexpr const char* EFFECT_BONE = "effect";

} // namespace

SkMaterialBase::~SkMaterialBase()
{
    // An actor that dies without the registry's knowledge (its window went first) leaves no
    // dangling entry behind.
    if (destroyedListener_) {
        destroyedListener_(this);
    }
}

// Counted from the start of the pour animation, which itself waits POUR_DELAY: an egg's callback
// runs about 0.1 + 1.0 = 1.1 s after the pour is requested, yoghourt's after 3.4 s.
float SkMaterialBase::getPourSeconds(ESKMATERIAL_TYPE type)
{
    switch (type) {
    case ESKMATERIAL_EGG:
        return 1.0f;
    case ESKMATERIAL_YOGHOURT:
    case ESKMATERIAL_ICECREAM:
        return 3.3f;
    default:
        return 3.0f;
    }
}

bool SkMaterialBase::initWithType(ESKMATERIAL_TYPE type)
{
    if (!engine::Sprite::init()) {
        return false;
    }
    // The row has to be there before initSkAni runs, because createSkeleton takes the skeleton's
    // file names from info_.
    if (initInfo(type) == nullptr) {
        engine::platform::warnf(LOG_TAG, "no row for ingredient %d in %s", static_cast<int>(type),
                                SkMaterialTbl::FILE_PATH);
        return false;
    }
    initSkAni();
    return true;
}

const SkMaterialInfo* SkMaterialBase::initInfo(ESKMATERIAL_TYPE type)
{
    // A missing row leaves info_ null while type_ is still set; initWithType then fails on the
    // null result.
    info_ = SkMaterialTbl::getInstance()->getMaterialInfoByID(type);
    type_ = type;
    state_ = ESKMATERIAL_STATE_IDLE;
    return info_;
}

void SkMaterialBase::createSkeleton(bool listenEvents)
{
    ani_ = engine::skeleton::SkeletonAnimation::createWithFile(info_->getJsonName(), info_->getAtlasName(), 1.0f);
    // Needs ani_ to be set already, or only the name would be recorded. The listeners are attached
    // afterwards, so nothing raised during this first start reaches them.
    playAniByAniIndex(ESKMATERIAL_ANI_IDLE, false);
    if (listenEvents) {
        // Calls the virtual skAniEventListener, so a subclass's override handles the event; the
        // base version ignores it.
        ani_->setEventListener([this](int trackIndex, const std::string&, const engine::skeleton::Event& event) {
            skAniEventListener(trackIndex, event);
        });
    }
    ani_->setStartListener([this](int trackIndex, const std::string& name) { skAniStartListener(trackIndex, name); });
    ani_->setEndListener([this](int trackIndex, const std::string& name) { skAniEndListener(trackIndex, name); });
    addChild(ani_, SKELETON_Z_ORDER);
}

void SkMaterialBase::stopEffectSound()
{
    SoundManage::getInstance()->stopSound();
}

void SkMaterialBase::playEffectSoundByID(int id)
{
    SoundManage::getInstance()->playSound(static_cast<RES_SOUND_ID>(id));
}

std::string SkMaterialBase::aniNameOfIndex(int index) const
{
    // Without a row, every index gives the "no animation" name, which playAniByAniIndex takes as
    // nothing to start.
    if (info_ == nullptr) {
        return SkMaterialInfo::NO_ANIMATION;
    }
    switch (index) {
    case ESKMATERIAL_ANI_IDLE:
        return info_->getAniIdle();
    case ESKMATERIAL_ANI_TAKE_UP:
        return info_->getAniTakeUp();
    case ESKMATERIAL_ANI_POUR:
        return info_->getAniPour();
    case ESKMATERIAL_ANI_REMIND_TAKE_UP:
        return info_->getAniRemindTakeUp();
    case ESKMATERIAL_ANI_REMIND_POUR:
        return info_->getAniRemindPour();
    case ESKMATERIAL_ANI_REMIND_ON_BOWL:
        return info_->getAniRemindOnBowl();
    case ESKMATERIAL_ANI_EFFECT_TAKE_UP:
        return info_->getAniEffectTakeUp();
    case ESKMATERIAL_ANI_EFFECT_PUT_DOWN:
        return info_->getAniEffectPutDown();
    case ESKMATERIAL_ANI_EFFECT_ON_BOWL:
        return info_->getAniEffectOnBowl();
    default:
        return SkMaterialInfo::NO_ANIMATION;
    }
}

void SkMaterialBase::playAniByAniIndex(int index, bool loop)
{
    if (index < ESKMATERIAL_ANI_IDLE || index > ESKMATERIAL_ANI_EFFECT_ON_BOWL) {
        return;
    }
    // Recorded before the early return below, so getCurAniName tells what was last asked for,
    // which need not be what is playing.
    curAniName_ = aniNameOfIndex(index);
    // The effect sounds belong to the gesture, so they play even when the row has no animation.
    if (index == ESKMATERIAL_ANI_EFFECT_TAKE_UP) {
        playEffectSoundByID(RES_SOUND_ID_EFFECT_TAKEPROPS);
    } else if (index == ESKMATERIAL_ANI_EFFECT_PUT_DOWN) {
        playEffectSoundByID(RES_SOUND_ID_EFFECT_PROPSPUTRIGHT);
    }
    if (curAniName_ == SkMaterialInfo::NO_ANIMATION || ani_ == nullptr) {
        return;
    }
    // Clears what the previous animation left in bones and slots, so that the new one does not
    // start from a half-changed pose.
    ani_->setToSetupPose();
    ani_->setAnimation(0, curAniName_, loop);
    // Pose the first frame now so the touch polygon is the one the child sees.
    ani_->update(0.0f);
    refreshTouchPolygon();
}

void SkMaterialBase::refreshTouchPolygon()
{
    const engine::skeleton::Attachment* box = ani_->getAttachment(TOUCH_SLOT, TOUCH_ATTACHMENT);
    engine::skeleton::SkeletonBounds bounds;
    bounds.update(ani_->getSkeleton());
    // Stored before the lookup, so getSkBounds and touchPoly_ describe the same pose.
    bounds_ = bounds;
    const engine::skeleton::Polygon* polygon = box != nullptr ? bounds_.getPolygon(box) : nullptr;
    // With no box or no polygon the outline becomes empty instead of keeping the last animation's
    // shape.
    touchPoly_ = polygon != nullptr ? *polygon : engine::skeleton::Polygon{};
}

bool SkMaterialBase::checkTouchInSkAni(const engine::Vec2& point) const
{
    return touchPoly_.containsPoint(point);
}

bool SkMaterialBase::checkIntersectsRectSkAni(const engine::Vec2& centre, const engine::Size& size) const
{
    // Centre (100, 100) and size 40 x 20 test the segment from (80, 90) to (120, 110).
    const engine::Vec2 half{size.width / 2.0f, size.height / 2.0f};
    return touchPoly_.intersectsSegment(centre - half, centre + half);
}

engine::FiniteTimeAction* SkMaterialBase::glideTo(const engine::Vec2& position) const
{
    // Measured from the position at the time of the call, so the actor must already be at its
    // starting point: 600 units give 600 / 1200 = 0.5 s.
    const float seconds = (position - getPosition()).length() / GLIDE_SPEED;
    return engine::MoveTo::create(seconds, position);
}

void SkMaterialBase::moveToInitPos(engine::FiniteTimeAction* callback)
{
    // state_ keeps its old value during the glide and turns IDLE on arrival, before the callback,
    // which therefore finds the actor at home and idle.
    runAction(engine::Sequence::create({glideTo(initPos_), engine::CallFunc::create([this] {
                                            state_ = ESKMATERIAL_STATE_IDLE;
                                            playAniByAniIndex(ESKMATERIAL_ANI_IDLE, false);
                                        }),
                                        callback}));
}

void SkMaterialBase::moveToPosAndPutDown(const engine::Vec2& position, engine::FiniteTimeAction* callback)
{
    // state_ is left alone here. The callback follows as soon as the effect animation has started,
    // without waiting for it to finish.
    runAction(engine::Sequence::create(
        {glideTo(position),
         engine::CallFunc::create([this] { playAniByAniIndex(ESKMATERIAL_ANI_EFFECT_ON_BOWL, false); }), callback}));
}

void SkMaterialBase::moveToPosAndPutDownWithEffect(const engine::Vec2& position, engine::FiniteTimeAction* callback)
{
    runAction(engine::Sequence::create(
        {glideTo(position),
         engine::CallFunc::create([this] { playAniByAniIndex(ESKMATERIAL_ANI_EFFECT_PUT_DOWN, false); }), callback}));
}

void SkMaterialBase::playAniByAniIndexWithRemindPour()
{
    // Makes a separate action for each use in the sequence. Counted from the call, the reminders
    // start at 0.2 s and 0.7 s, and PLACED is set at 1.2 s.
    auto remind = [this] {
        return engine::CallFunc::create([this] { playAniByAniIndex(ESKMATERIAL_ANI_REMIND_ON_BOWL, false); });
    };
    runAction(engine::Sequence::create({engine::DelayTime::create(REMIND_ON_BOWL_DELAY), remind(),
                                        engine::DelayTime::create(REMIND_ON_BOWL_GAP), remind(),
                                        engine::DelayTime::create(REMIND_ON_BOWL_GAP),
                                        engine::CallFunc::create([this] { state_ = ESKMATERIAL_STATE_PLACED; })}));
}

void SkMaterialBase::playAniByAniIndexWithPour(engine::FiniteTimeAction* callback)
{
    // During the first 0.1 s state_ still has its former value, so POURING does not yet show that
    // a pour was requested.
    runAction(engine::Sequence::create({engine::DelayTime::create(POUR_DELAY), engine::CallFunc::create([this] {
                                            playAniByAniIndex(ESKMATERIAL_ANI_POUR, false);
                                            state_ = ESKMATERIAL_STATE_POURING;
                                        }),
                                        engine::DelayTime::create(getPourSeconds(type_)), callback}));
}

bool SkMaterialBase::playSoundEvent(const engine::skeleton::Event& event)
{
    if (event.name != "sound") {
        return false;
    }
    // The event's integer is used directly as a RES_SOUND_ID, so the skeleton data and that enum
    // have to agree.
    playEffectSoundByID(event.intValue);
    return true;
}

engine::Vec2 SkMaterialBase::boneWorldPosition(const char* boneName)
{
    // The result places children of ani_, so it is in that node's space; an unknown bone gives the
    // origin.
    const engine::skeleton::Bone* bone = ani_->findBone(boneName);
    return bone != nullptr ? engine::Vec2{bone->getWorldX(), bone->getWorldY()} : engine::Vec2{};
}

void SkMaterialBase::playSoundOrFollowEffect(const engine::skeleton::Event& event)
{
    // playSoundEvent comes first and plays a matching sound; its true result ends the handling
    // here.
    if (playSoundEvent(event) || event.name != "effect") {
        return;
    }
    // The tag finds the system made by an earlier event. While it exists, further events only move
    // it and their file name is not read.
    engine::Node* effect = ani_->getChildByTag(EFFECT_PARTICLE_TAG);
    if (effect == nullptr) {
        effect = engine::particles::ParticleSystem::create(event.stringValue);
        ani_->addChild(effect, 0, EFFECT_PARTICLE_TAG);
    }
    effect->setPosition(boneWorldPosition(EFFECT_BONE));
}

void SkMaterialBase::addEffectsAtBones(const engine::skeleton::Event& event, const std::vector<const char*>& bones)
{
    // There is no lookup by tag here, so two bones and three events add six systems, all under the
    // same tag.
    for (const char* bone : bones) {
        engine::Node* effect = engine::particles::ParticleSystem::create(event.stringValue);
        effect->setPosition(boneWorldPosition(bone));
        ani_->addChild(effect, 0, EFFECT_PARTICLE_TAG);
    }
}
