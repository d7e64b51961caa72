#include "game/util/GTools.h"

#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "engine/ui/ui.h"
#include "game/util/DesignMetrics.h"
#include "game/util/GameContext.h"
#include "game/util/HostPixels.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

constexpr float SPLASH_SECONDS = 0.5f;
constexpr int SPLASH_Z_ORDER = 100;
constexpr float ANIMATION_FRAME_SECONDS = 0.1f;

std::string twoDigits(int value)
{
    char text[16];
    // Two digits are a minimum: 7 gives "07", while 123 stays "123".
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

} // namespace

GTools* GTools::getInstance()
{
    return qor::GameContext::current().instance<GTools>();
}

std::string GTools::currentTime()
{
    const engine::platform::LocalTime now = engine::platform::Clock::localTime();
    return twoDigits(now.hour) + "/" + twoDigits(now.minute);
}

long long GTools::currentMachineTime()
{
    return static_cast<long long>(engine::platform::Clock::epochSecondsInt());
}

std::string GTools::intToTime(int seconds)
{
    // A countdown that overshoots its end shows 0:00 rather than a negative second.
    const int clamped = std::max(seconds, 0);
    // For 125 the minutes are 125 / 60 % 60 = 2 and the seconds 125 % 60 = 5, giving "2:05"; the %
    // 60 on the minutes drops whole hours.
    return std::to_string(clamped / 60 % 60) + ":" + twoDigits(clamped % 60);
}

bool GTools::addAnimation(const std::string& prefix, const std::string& name, int count)
{
    const engine::render::SpriteFrameCache& frames = engine::render::SpriteFrameCache::getInstance();
    std::vector<engine::render::SpriteFrame*> found;
    // Numbering starts at 01 and count is exclusive: count 5 looks for 01 to 04, and a count of 1
    // or less finds nothing and returns false.
    for (int i = 1; i < count; ++i) {
        engine::render::SpriteFrame* frame = frames.getSpriteFrameByName(prefix + twoDigits(i) + ".png");
        if (frame == nullptr) {
            // A gap ends the sequence: with 03 missing, only 01 and 02 are used even if 04 is
            // cached.
            break;
        }
        found.push_back(frame);
    }
    if (found.empty()) {
        return false;
    }
    engine::render::Animation* animation =
        engine::render::Animation::createWithSpriteFrames(found, ANIMATION_FRAME_SECONDS, 1);
    if (animation == nullptr) {
        return false;
    }
    engine::render::AnimationCache::getInstance().addAnimation(animation, name);
    return true;
}

void GTools::removeAnimation(const std::string& name)
{
    engine::render::AnimationCache& cache = engine::render::AnimationCache::getInstance();
    if (cache.getAnimation(name) != nullptr) {
        cache.removeAnimation(name);
    }
}

std::vector<std::string> GTools::split(const std::string& s, const std::string& delim)
{
    // An empty delimiter would be found at start again and again without start advancing, so the
    // loop below would never end.
    if (delim.empty()) {
        return {s};
    }
    // The added delimiter closes the last piece, so the loop needs no special case for it: "a,b"
    // becomes "a,b,", cut at 1 and 3 into "a" and "b".
    const std::string text = s + delim;
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(delim); at != std::string::npos; at = text.find(delim, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + delim.size();
    }
    return pieces;
}

std::string GTools::getStrInPatternString(const std::string& s, const std::string& delim, int index)
{
    const std::vector<std::string> pieces = split(s, delim);
    if (index < 0 || static_cast<std::size_t>(index) >= pieces.size()) {
        // An index out of range and a piece that is itself empty both give "", so the caller
        // cannot tell them apart from the result.
        return {};
    }
    return pieces[static_cast<std::size_t>(index)];
}

engine::Vec2 GTools::toWorldPoint(const engine::Node* node)
{
    if (node == nullptr) {
        return {};
    }
    const engine::Node* parent = node->getParent();
    // A node's position is relative to its parent, so the parent does the conversion; without a
    // parent the position is returned as it is.
    return parent != nullptr ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

void GTools::screenSplash()
{
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (scene == nullptr) {
        return;
    }
    engine::LayerColor* flash = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255));
    if (flash == nullptr) {
        return;
    }
    scene->addChild(flash, SPLASH_Z_ORDER);
    // The order matters: the removal starts only once the fade has finished, and it takes the
    // layer off the scene.
    flash->runAction(engine::Sequence::create({engine::FadeOut::create(SPLASH_SECONDS), engine::RemoveSelf::create()}));
}

void GTools::adjustLayoutPostion(engine::Node* node)
{
}

void GTools::setWidgetZOrder(engine::Node* root, const std::string& name, int z)
{
    if (root == nullptr) {
        return;
    }
    engine::ui::Widget* widget = engine::ui::Helper::seekWidgetByName(root, name);
    if (widget != nullptr) {
        widget->setLocalZOrder(z);
    }
}

engine::Color4B GTools::getSpriteColor4BByPixel(const engine::render::Image* image, const engine::Vec2& point)
{
    if (image == nullptr) {
        return {0, 0, 0, 0};
    }
    // Image::getPixel answers transparent black outside the image instead of reading past it.
    const int column = std::max(0, qor::toHostInt(point.x) - 1);
    // Coordinates count from 1: 10.7 truncates to 10 and reads index 9, while 0 and 1 both read
    // index 0.
    const int row = std::max(0, qor::toHostInt(point.y) - 1);
    const std::array<std::uint8_t, 4> pixel = image->getPixel(column, row);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

int GTools::findValueInList(const std::vector<int>& list, int value)
{
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

std::vector<int> GTools::randomIndexFromList(const std::vector<int>& list, int count)
{
    std::vector<int> indices;
    const int size = static_cast<int>(list.size());
    // With count below size an undrawn index is left at each step, so the loop below can finish;
    // an empty list never reaches the division by size.
    if (count >= size) {
        return indices;
    }
    while (static_cast<int>(indices.size()) < count) {
        const int index = std::rand() % size;
        // A repeated index is discarded and drawn again, so the number of rand() calls varies and
        // tends to grow as count nears size.
        if (findValueInList(indices, index) < 0) {
            indices.push_back(index);
        }
    }
    return indices;
}

void GTools::setNativeAdRequest(NativeAdRequest request)
{
    nativeAdRequest_ = std::move(request);
}

void GTools::requestNativeAd(int x, int y, int w, int h, int flag) const
{
    if (nativeAdRequest_) {
        nativeAdRequest_(x, y, w, h, flag);
    }
}

void GTools::showNativeAd(int type, bool unused)
{
    const engine::Size window = engine::Director::getInstance().getWinSize();
    // For a 640 x 960 window and factors of 2, halfHeight is 960 and halfWidth 640. Both are 0
    // while the factors still have their initial value.
    const int halfHeight = qor::toDevicePixels(double(window.height) * 0.5 * GAME_DESTINY_Y);
    const int halfWidth = qor::toDevicePixels(double(window.width) * 0.5 * GAME_DESTINY_X);
    // Types 0 and 1 choose y and leave x and width to the host; types 2 and 3 choose x and leave
    // the height to it.
    switch (type) {
    case 0:
        requestNativeAd(-1, halfHeight, -1, halfHeight, 0);
        break;
    case 1:
        requestNativeAd(-1, 0, -1, halfHeight, 0);
        break;
    case 2:
        requestNativeAd(0, 0, halfWidth, -1, 0);
        break;
    case 3:
        requestNativeAd(halfWidth, 0, halfWidth, -1, 0);
        break;
    default:
        break;
    }
}

void GTools::showNativeWithRect(const engine::Rect& rect, bool full)
{
    // Only x depends on full; the other three are scaled either way. At factors of 1.5, a 100 x 50
    // rect at (10, 20) is sent as 15, 30, 150, 75.
    const int x = full ? -1 : qor::toDevicePixels(double(rect.origin.x) * GAME_DESTINY_X);
    requestNativeAd(x, qor::toDevicePixels(double(rect.origin.y) * GAME_DESTINY_Y),
                    qor::toDevicePixels(double(rect.size.width) * GAME_DESTINY_X),
                    qor::toDevicePixels(double(rect.size.height) * GAME_DESTINY_Y), 0);
}
