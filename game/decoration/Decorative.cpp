#include "game/decoration/Decorative.h"

#include "engine/core/core.h"
#include "engine/events/events.h"
#include "engine/platform/platform.h"
#include "engine/render/render.h"
#include "game/data/DecorativeInfo.h"
#include "game/data/Player.h"
#include "game/decoration/RefusedTouch.h"
#include "game/platform/SoundManage.h"
#include "game/shell/ButtonTouch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

using engine::Vec2;
using engine::ui::TouchEventType;

constexpr const char* LOG_TAG = "Decorative";
constexpr float SAVE_DELAY = 0.0167f;
constexpr float WOBBLE_SECONDS = 0.2f;
constexpr float WOBBLE_DEGREES = 10.0f;
// Degrees of turn per radian the handle travels round the centre.
constexpr float TURN_PER_RADIAN = 100.0f;
// On a shown cake the coat lies under every other piece.
constexpr int SHOWN_CREAM_SHELL_Z_ORDER = 0;
constexpr int SHOWN_PIECE_Z_ORDER = 1;

// Tags become palette entries by subtraction: 401 is entry 0, and 405 is entry 4, {235, 83, 154}.
constexpr int FIRST_COLOR_TAG = 401;
constexpr std::array<engine::Color3B, 9> CREAM_COLOURS{{
    {242, 157, 64},
    {223, 175, 57},
    {234, 122, 81},
    {232, 95, 76},
    {235, 83, 154},
    {193, 81, 228},
    {159, 59, 239},
    {119, 69, 240},
    {70, 165, 235},
}};

bool isPieceKind(EDECORATIVE_TYPE type)
{
    return type >= EDECORATIVE_TYPE_CREAM_SHELL && type <= EDECORATIVE_TYPE_CARD;
}

} // namespace

Decorative* Decorative::create(const std::string& fileName, EDECORATIVE_TYPE type)
{
    return create(fileName, type, 0);
}

Decorative* Decorative::create(const std::string& fileName, EDECORATIVE_TYPE type, int colorTag)
{
    if (!isPieceKind(type)) {
        engine::platform::logf(LOG_TAG, "no piece of kind %d", static_cast<int>(type));
        return nullptr;
    }
    return engine::createAutoreleased<Decorative>(fileName, type, colorTag);
}

bool Decorative::init(const std::string& fileName, EDECORATIVE_TYPE type, int colorTag)
{
    // The kind decides how the widgets are built, so it is known before they are.
    decorativeType_ = type;
    strFileName_ = fileName;
    colorTag_ = colorTag;
    creamShellPath_ = getCreamShellPath();
    return init();
}

std::string Decorative::getCreamShellPath()
{
    return engine::platform::FileUtils::getInstance().getWritablePath() + CREAM_SHELL_FILE;
}

engine::Node* Decorative::showRecordOnCake(engine::Node& cake, const DecorativeInfo& info)
{
    engine::Node* piece = nullptr;
    if (info.getDecorativeType() == EDECORATIVE_TYPE_CREAM_SHELL) {
        if (Decorative* shell = create(info.getImgName(), EDECORATIVE_TYPE_CREAM_SHELL, info.getnColorTag())) {
            cake.addChild(shell, SHOWN_CREAM_SHELL_Z_ORDER);
            piece = shell;
        }
    } else if (engine::ui::ImageView* image = engine::ui::ImageView::create(info.getImgName())) {
        cake.addChild(image, SHOWN_PIECE_Z_ORDER);
        piece = image;
    }
    if (piece != nullptr) {
        piece->setScale(info.getfScale());
        piece->setRotation(info.getfRotate());
        piece->setPosition(info.getPos());
    }
    return piece;
}

engine::Sprite* Decorative::createCreamShellImg()
{
    return engine::Sprite::create(getCreamShellPath());
}

Decorative::~Decorative()
{
    leaveListing();
}

void Decorative::setListing(Listing listing)
{
    listing_ = std::move(listing);
}

void Decorative::hideListedRings() const
{
    if (listing_.hideRings) {
        listing_.hideRings();
    }
}

void Decorative::leaveListing()
{
    if (listing_.leave) {
        listing_.leave(*this);
    }
}

bool Decorative::init()
{
    if (!Sprite::init()) {
        return false;
    }
    setCascadeOpacityEnabled(true);
    engine::render::SpriteFrameCache::getInstance().addSpriteFramesWithFile(HANDLE_SHEET);
    if (decorativeType_ == EDECORATIVE_TYPE_CREAM_SHELL) {
        Player* player = Player::getInstance();
        strFileName_ = player->getSelectCakeBottonName();
        imgDec_ = engine::ui::ImageView::create(strFileName_);
        imgDec_->setColor(getColor3BByTag());
        addChild(engine::ui::ImageView::create(player->getSelectCakeTopName()), 3);
    } else {
        imgDec_ = engine::ui::ImageView::create(strFileName_);
    }
    imgDec_->setTouchEnabled(true);
    addChild(imgDec_, 2);
    imgDec_->addTouchEventListener([this](engine::Ref* sender, TouchEventType type) { imgDecCallBack(sender, type); });
    imgDec_->setSwallowTouches(true);
    addHandle();

    setDecorativeType(decorativeType_);
    if (decorativeType_ == EDECORATIVE_TYPE_CREAM_SHELL) {
        ring_->setVisible(false);
        canTouch_ = false;
    } else {
        showImgChange();
    }
    return true;
}

void Decorative::addHandle()
{
    ring_ = engine::ui::ImageView::create(RING_IDLE_FRAME, engine::ui::TextureResType::PLIST);
    addChild(ring_, 1);
    handle_ = engine::ui::ImageView::create(RING_HELD_FRAME, engine::ui::TextureResType::PLIST);
    handle_->setTouchEnabled(true);
    handle_->setOpacity(0);
    addChild(handle_, 1);
    handle_->addTouchEventListener(
        [this](engine::Ref* sender, TouchEventType type) { imgChangeCallBack(sender, type); });
    // The handle hides with the ring; a finger that still reaches for it is shown the ring again.
    RefusedTouch::listen(
        imgDec_, [this](const Vec2& at) { return reachesForHiddenHandle(at); }, [this] { showImgChange(); });
}

bool Decorative::reachesForHiddenHandle(const Vec2& worldPoint) const
{
    if (ring_->isVisible() || !canTouch_ || falling_ || !RefusedTouch::covers(ring_, worldPoint)) {
        return false;
    }
    // A picture under the finger, this one's or another piece's, takes the touch itself.
    const std::vector<Decorative*> pieces = listing_.pieces ? listing_.pieces() : std::vector<Decorative*>{};
    return std::none_of(pieces.begin(), pieces.end(), [&worldPoint](const Decorative* piece) {
        return piece->canTouch_ && RefusedTouch::covers(piece->imgDec_, worldPoint);
    });
}

engine::Color3B Decorative::getColor3BByTag() const
{
    const int index = colorTag_ - FIRST_COLOR_TAG;
    if (index < 0 || index >= static_cast<int>(CREAM_COLOURS.size())) {
        return engine::Color3B::black();
    }
    return CREAM_COLOURS[static_cast<std::size_t>(index)];
}

void Decorative::setDecorativeType(EDECORATIVE_TYPE type)
{
    if (type == EDECORATIVE_TYPE_CREAM_SHELL) {
        if (imgDec_) {
            imgDec_->setTouchEnabled(false);
        }
        if (handle_) {
            handle_->setTouchEnabled(false);
        }
    }
    decorativeType_ = type;
}

Vec2 Decorative::worldCentre() const
{
    return getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
}

Vec2 Decorative::parentSpace(const Vec2& world) const
{
    return getParent() ? getParent()->convertToNodeSpace(world) : world;
}

void Decorative::imgDecCallBack(engine::Ref*, TouchEventType type)
{
    if (!canTouch_ || falling_) {
        return;
    }
    switch (type) {
    case TouchEventType::BEGAN:
        ButtonTouch::playClick();
        isTouching_ = true;
        lastDragPoint_ = imgDec_->getTouchBeganPosition();
        hideListedRings();
        ring_->loadTexture(RING_HELD_FRAME, engine::ui::TextureResType::PLIST);
        ring_->setVisible(true);
        break;
    case TouchEventType::MOVED: {
        const Vec2 touch = imgDec_->getTouchMovePosition();
        setPosition(getPosition() + parentSpace(touch) - parentSpace(lastDragPoint_));
        lastDragPoint_ = touch;
        checkCollision();
        break;
    }
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
        isTouching_ = false;
        hideListedRings();
        showImgChange();
        break;
    }
}

void Decorative::imgChangeCallBack(engine::Ref*, TouchEventType type)
{
    if (!ring_->isVisible() || !canTouch_ || falling_) {
        return;
    }
    switch (type) {
    case TouchEventType::BEGAN:
        unschedule(IDLE_TIMER_KEY);
        idleTime_ = 0.0f;
        lastHandlePoint_ = handle_->getTouchBeganPosition();
        break;
    case TouchEventType::MOVED: {
        const Vec2 touch = handle_->getTouchMovePosition();
        setScaleWithPos(touch);
        setRotateWithPos(touch);
        // Updated after both calls, since scale and rotation are measured from the same previous
        // point.
        lastHandlePoint_ = touch;
        break;
    }
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
        scheduleIdleTimer();
        break;
    }
}

void Decorative::scheduleIdleTimer()
{
    schedule([this](float dt) { hideImgChangeWhenOverIdleTime(dt); }, 0.0f, IDLE_TIMER_KEY);
}

void Decorative::showImgChange()
{
    ring_->loadTexture(RING_IDLE_FRAME, engine::ui::TextureResType::PLIST);
    ring_->setVisible(true);
    handle_->setVisible(true);
    scheduleIdleTimer();
    runImgChangeAction();
}

void Decorative::runImgChangeAction()
{
    // The turns are relative, so the ring is stopped and straightened first. Starting from a
    // wobble cut off at 6 degrees would swing between 6 and 16 instead of 0 and 10.
    ring_->stopActionByTag(WOBBLE_TAG);
    engine::Action* wobble = engine::RepeatForever::create(
        engine::Sequence::create({engine::RotateBy::create(WOBBLE_SECONDS, WOBBLE_DEGREES),
                                  engine::RotateBy::create(WOBBLE_SECONDS, -WOBBLE_DEGREES)}));
    wobble->setTag(WOBBLE_TAG);
    ring_->setRotation(0.0f);
    ring_->runAction(wobble);
}

void Decorative::hideImgChange()
{
    idleTime_ = 0.0f;
    ring_->stopActionByTag(WOBBLE_TAG);
    ring_->setVisible(false);
    handle_->setVisible(false);
    unschedule(IDLE_TIMER_KEY);
    engine::NotificationCenter::getInstance().postNotification(TOUCH_END_NOTIFICATION, this);
}

// Unlike hideImgChange, this leaves visibility and idleTime_ alone and posts no notice.
void Decorative::clearAction()
{
    ring_->stopActionByTag(WOBBLE_TAG);
    ring_->loadTexture(RING_HELD_FRAME, engine::ui::TextureResType::PLIST);
    unschedule(IDLE_TIMER_KEY);
}

void Decorative::hideImgChangeWhenOverIdleTime(float dt)
{
    idleTime_ += dt;
    if (idleTime_ >= RING_IDLE_SECONDS) {
        hideImgChange();
    }
}

void Decorative::checkCollision()
{
    if (rects_.empty()) {
        return;
    }
    const engine::Size size = imgDec_->getContentSize();
    const float scale = getScale();
    const Vec2 position = getPosition();
    // The position is the centre, so half the scaled size comes off for the corner: a 100 by 60
    // picture at scale 0.5 and position (200, 100) gives corner (175, 85) and size 50 by 30.
    // Rotation is ignored.
    const engine::Rect box{position.x - size.width * scale / 2.0f, position.y - size.height * scale / 2.0f,
                           size.width * scale, size.height * scale};
    const bool onCake = std::any_of(rects_.begin(), rects_.end(),
                                    [&box](const engine::Rect& rect) { return box.intersectsRect(rect); });
    if (!onCake) {
        fallDown();
    }
}

void Decorative::fallDown()
{
    if (falling_) {
        return;
    }
    falling_ = true;
    isTouching_ = false;
    // A falling piece is no longer on the cake: it is neither recorded nor counted as touched.
    leaveListing();
    if (decorativeType_ == EDECORATIVE_TYPE_CARD) {
        engine::NotificationCenter::getInstance().postNotification(CARD_FALL_NOTIFICATION, this);
    }
    SoundManage::getInstance()->playSound(RES_SOUND_ID_EFFECT_ORNAMENTFALL);
    imgDec_->setTouchEnabled(false);
    handle_->setTouchEnabled(false);
    ring_->stopActionByTag(WOBBLE_TAG);
    ring_->setVisible(false);
    handle_->setVisible(false);
    unschedule(IDLE_TIMER_KEY);
    runAction(
        engine::Sequence::create({engine::Spawn::create({engine::MoveBy::create(FALL_SECONDS, Vec2{0, -FALL_DISTANCE}),
                                                         engine::FadeOut::create(FALL_SECONDS)}),
                                  engine::RemoveSelf::create()}));
}

// Scales by the ratio of the handle's new and previous distances from the centre. Going from 50 to
// 75 at scale 1 gives 1.5; the same step again gives 2.25, held at MAX_SCALE. A zero
// lastHandlePoint_ counts as no previous point.
void Decorative::setScaleWithPos(const Vec2& point)
{
    if (lastHandlePoint_ == Vec2{}) {
        return;
    }
    const Vec2 centre = worldCentre();
    const float lastDistance = lastHandlePoint_.distance(centre);
    // Next to the centre the ratio of distances is meaningless (and infinite at it).
    if (lastDistance < MIN_HANDLE_DISTANCE) {
        return;
    }
    const float scale = getScale() * point.distance(centre) / lastDistance;
    setScale(std::clamp(scale, MIN_SCALE, MAX_SCALE));
}

// Finds the amount and the direction of the turn separately. A handle going from offset (0, 50) to
// (50, 50) passes from 0 to about 0.785 radians, so the turn is about 78.5 degrees; quadrant 0
// with a move to the right makes it clockwise, which is added.
void Decorative::setRotateWithPos(const Vec2& point)
{
    if (lastHandlePoint_ == Vec2{}) {
        return;
    }
    const Vec2 centre = worldCentre();
    const Vec2 from = lastHandlePoint_ - centre;
    const Vec2 to = point - centre;
    const float a1 = std::atan2(from.x, from.y);
    const float a2 = std::atan2(to.x, to.y);
    const Vec2 move = point - lastHandlePoint_;
    gestureType_ = checkGestureType(move);
    quadrant_ = checkQuadrant(to);
    rotateDirection_ = checkRotateDirection(quadrant_, gestureType_, move);
    // Absolute angles avoid the jump between pi and minus pi straight below the centre: from 3.1
    // to -3.1 the difference is 0, not 6.2. The sign is lost, so the direction comes from the
    // quadrant helpers.
    const float turn = TURN_PER_RADIAN * std::fabs(std::fabs(a1) - std::fabs(a2));
    setRotation(getRotation() + (rotateDirection_ == 1 ? -turn : turn));
}

int Decorative::checkGestureType(const Vec2& move)
{
    return (move.y < 0 ? 1 : 0) + (move.x < 0 ? 2 : 0);
}

// Points on an axis have a fixed place: straight up is 0, straight left 1, straight down 3.
int Decorative::checkQuadrant(const Vec2& offset)
{
    if (offset.x >= 0) {
        return offset.y >= 0 ? 0 : 3;
    }
    return offset.y >= 0 ? 1 : 2;
}

// The four helpers treat the handle as standing on its quadrant's diagonal. Two gestures then
// cross that diagonal and have a fixed direction; the other two run along it, and the larger
// component decides.
int Decorative::checkRotateDirection(int quadrant, int gestureType, const Vec2& move)
{
    switch (quadrant) {
    case 0:
        return checkFirstQuadrantRotateDirection(gestureType, move);
    case 1:
        return checkSecondQuadrantRotateDirection(gestureType, move);
    case 2:
        return checkThirdQuadrantRotateDirection(gestureType, move);
    default:
        return checkFourthQuadrantRotateDirection(gestureType, move);
    }
}

int Decorative::checkFirstQuadrantRotateDirection(int gestureType, const Vec2& move)
{
    switch (gestureType) {
    case 1:
        return 0;
    case 2:
        return 1;
    default:
        // Gestures 0 and 3: (1, 3) and (-3, -1) both turn anticlockwise, (3, 1) clockwise. Equal
        // parts count as clockwise.
        return move.x < move.y ? 1 : 0;
    }
}

int Decorative::checkSecondQuadrantRotateDirection(int gestureType, const Vec2& move)
{
    switch (gestureType) {
    case 0:
        return 0;
    case 1:
        // Up-left of the centre, a move down and right turns anticlockwise when it is more down
        // than right (the sign of the comparison that reads "move.x < move.y" would never hold).
        return move.x < -move.y || move.x == 0 ? 1 : 0;
    case 2:
        return move.y < -move.x ? 1 : 0;
    default:
        return 1;
    }
}

int Decorative::checkThirdQuadrantRotateDirection(int gestureType, const Vec2& move)
{
    switch (gestureType) {
    case 1:
        return 1;
    case 2:
        return 0;
    default:
        // The first quadrant's test reversed, as the handle is on the opposite side: (-1, -4)
        // turns anticlockwise. Equal parts do too.
        return move.x >= move.y ? 1 : 0;
    }
}

int Decorative::checkFourthQuadrantRotateDirection(int gestureType, const Vec2& move)
{
    switch (gestureType) {
    case 0:
        return 1;
    case 1:
        // Down-right of the centre, a move down and right turns anticlockwise when it is more right
        // than down ("move.x >= move.y" would always hold).
        return move.x > -move.y && move.x != 0 ? 1 : 0;
    case 2:
        return move.y > -move.x ? 1 : 0;
    default:
        return 0;
    }
}

void Decorative::saveCreamShellImg(SaveCallback done)
{
    // Both callbacks carry this reference, so the piece outlives its removal from the scene until
    // the write has reported back.
    engine::RefPtr<Decorative> self(this);
    scheduleOnce(
        [self, done = std::move(done)](float) {
            const engine::Size size = self->imgDec_->getContentSize();
            engine::RenderTexture* canvas =
                engine::RenderTexture::create(std::max(1, int(size.width)), std::max(1, int(size.height)));
            if (!canvas) {
                engine::platform::log(LOG_TAG, "the cream shell cannot be drawn");
                if (done) {
                    done(false);
                }
                return;
            }
            // The coat is drawn centred on the picture, wherever the piece stands.
            const Vec2 position = self->getPosition();
            canvas->beginWithClear(engine::Color4F{0, 0, 0, 0});
            // For a piece at (300, 200) with a 400 by 300 picture the shift is (-100, -50), which
            // brings its centre to (200, 150), the middle of the canvas.
            canvas->visitNode(*self, engine::AffineTransform::translation(size.width / 2.0f - position.x,
                                                                          size.height / 2.0f - position.y));
            canvas->end();
            canvas->saveToFile(self->creamShellPath_, engine::render::Image::Format::PNG,
                               [self, done](bool ok, const std::string& path) {
                                   if (ok) {
                                       // The file behind this path has just been rewritten. Cached
                                       // entries would let the next sprite made from the path show
                                       // the previous coat.
                                       engine::render::SpriteFrameCache::getInstance().removeSpriteFrameByName(path);
                                       engine::platform::log(LOG_TAG, "saveCreamShellImg end");
                                       self->clearLastTexture(0.0f);
                                   } else {
                                       engine::platform::log(LOG_TAG, "the cream shell could not be saved to " + path);
                                   }
                                   if (done) {
                                       done(ok);
                                   }
                               });
        },
        SAVE_DELAY, "Decorative.saveCreamShell");
}

void Decorative::clearLastTexture(float)
{
    engine::render::TextureCache::getInstance().removeTextureForKey(creamShellPath_);
}
