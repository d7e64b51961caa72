/*
 * Draws a bordered panel labelled "Ad" over the running scene, at a rectangle kept in design
 * units. Both public show calls end in showAtDesign, which stores the rectangle, builds the nodes
 * once, redraws them and attaches them to the scene. root_ holds its own reference to the node
 * tree, so followRunningScene can carry it from scene to scene; hide only makes it invisible and
 * keeps it for the next show.
 */
#include "host/app/NativeAdOverlay.h"

#include "engine/core/Director.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace host {

namespace {

constexpr engine::Color4F PANEL{0.96f, 0.96f, 0.95f, 1.0f};
constexpr engine::Color4F BORDER{0x3D / 255.0f, 0x2C / 255.0f, 0x2E / 255.0f, 1.0f}; // ink
constexpr engine::Color4F BADGE{0xFF / 255.0f, 0xD1 / 255.0f, 0x66 / 255.0f, 1.0f};  // butter
constexpr float BORDER_RADIUS = 2.5f;
constexpr float BADGE_SIZE = 34.0f;
// The loading ad takes the top of the screen down to just above the lowered cupcake (a share
// of the height, as the cupcake sits higher on taller screens).
constexpr float LOADING_AD_MARGIN = 24.0f;
constexpr float LOADING_AD_BOTTOM_SHARE = 0.53f;

float ratio(float pixels, float units)
{
    // A size of zero or less gives 1, so callers can divide by the result, and pixels then pass as
    // design units.
    return units > 0.0f && pixels > 0.0f ? pixels / units : 1.0f;
}

} // namespace

NativeAdOverlay::NativeAdOverlay() = default;

NativeAdOverlay::~NativeAdOverlay()
{
    if (root_) {
        root_->removeFromParentAndCleanup(true);
    }
}

engine::Rect NativeAdOverlay::pixelsToDesign(int x, int y, int width, int height, engine::Size frame,
                                             engine::Size window)
{
    const float perUnitX = ratio(frame.width, window.width);
    const float perUnitY = ratio(frame.height, window.height);
    // With a 1280 by 1920 frame over a 640 by 960 window there are 2 pixels per unit: x 100
    // becomes 50, and width -1 becomes the rest of the window, 640 - 50 = 590.
    const float left = x < 0 ? 0.0f : x / perUnitX;
    const float bottom = y < 0 ? 0.0f : y / perUnitY;
    const float w = width < 0 ? window.width - left : width / perUnitX;
    const float h = height < 0 ? window.height - bottom : height / perUnitY;
    // A left or bottom edge beyond the window would make the remaining size negative; it is cut to
    // zero.
    return engine::Rect(left, bottom, std::max(w, 0.0f), std::max(h, 0.0f));
}

void NativeAdOverlay::showAtPixels(int x, int y, int width, int height)
{
    const engine::Director& director = engine::Director::getInstance();
    showAtDesign(pixelsToDesign(x, y, width, height, director.getFrameSize(), director.getWinSize()));
}

void NativeAdOverlay::showForLoading()
{
    const engine::Size window = engine::Director::getInstance().getWinSize();
    // On a 640 by 960 window the ad starts at 960 * 0.53 = 508.8 and, less the margins, is 427.2
    // high and 592 wide.
    const float bottom = window.height * LOADING_AD_BOTTOM_SHARE;
    showAtDesign(engine::Rect(LOADING_AD_MARGIN, bottom, window.width - 2 * LOADING_AD_MARGIN,
                              std::max(window.height - LOADING_AD_MARGIN - bottom, 0.0f)));
}

void NativeAdOverlay::showAtDesign(const engine::Rect& rect)
{
    rect_ = rect;
    shown_ = true;
    // Has to come before redraw and setVisible, which use the nodes without checking them.
    build();
    redraw();
    root_->setVisible(true);
    followRunningScene();
}

void NativeAdOverlay::hide()
{
    shown_ = false;
    if (root_) {
        root_->setVisible(false);
    }
}

void NativeAdOverlay::build()
{
    if (root_) {
        return;
    }
    root_ = engine::RefPtr<engine::Node>(engine::Node::create());
    root_->setName(NODE_NAME);
    shape_ = engine::DrawNode::create();
    root_->addChild(shape_);
    label_ = engine::Label::create("Ad", "", 40.0f);
    label_->setTextColor(BORDER.toColor4B());
    root_->addChild(label_, 1);
}

void NativeAdOverlay::redraw()
{
    const float w = rect_.size.width;
    const float h = rect_.size.height;
    root_->setPosition(rect_.origin.x, rect_.origin.y);
    shape_->clear();
    shape_->drawSolidRect({0, 0}, {w, h}, PANEL);
    const engine::Vec2 corners[] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    for (int i = 0; i < 4; ++i) {
        shape_->drawSegment(corners[i], corners[(i + 1) % 4], BORDER_RADIUS, BORDER);
    }
    // The little tag phones put in the corner of an ad.
    if (w > BADGE_SIZE * 2 && h > BADGE_SIZE * 2) {
        shape_->drawSolidRect({0, h - BADGE_SIZE}, {BADGE_SIZE * 1.4f, h}, BADGE);
    }
    // The text is 35% of the shorter side, held within 12 to 56: a side of 100 gives 35, a side of
    // 20 gives 12.
    label_->setFontSize(std::clamp(std::min(w, h) * 0.35f, 12.0f, 56.0f));
    label_->setPosition(w / 2, h / 2);
}

void NativeAdOverlay::followRunningScene()
{
    if (!root_) {
        return;
    }
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (scene == nullptr || root_->getParent() == scene) {
        return;
    }
    // Detached without cleanup because the node lives on; the reference in root_ keeps it alive
    // between the two parents.
    root_->removeFromParentAndCleanup(false);
    scene->addChild(root_.get(), Z_ORDER);
}

} // namespace host
