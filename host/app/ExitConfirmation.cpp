#include "host/app/ExitConfirmation.h"

#include "engine/core/core.h"
#include "engine/events/events.h"
#include "engine/scene/scene.h"

namespace host {

namespace {

// The house palette.
constexpr engine::Color4F CREAM{0xFF / 255.0f, 0xF4 / 255.0f, 0xE0 / 255.0f, 1.0f};
constexpr engine::Color4F INK{0x3D / 255.0f, 0x2C / 255.0f, 0x2E / 255.0f, 1.0f};
constexpr engine::Color4F MINT{0x06 / 255.0f, 0xD6 / 255.0f, 0xA0 / 255.0f, 1.0f};
constexpr engine::Color4F STEEL{0x8D / 255.0f, 0x99 / 255.0f, 0xAE / 255.0f, 1.0f};
constexpr engine::Color4F STRAWBERRY{0xEF / 255.0f, 0x47 / 255.0f, 0x6F / 255.0f, 1.0f};
constexpr engine::Color4F WHITE{1, 1, 1, 1};
// The ink colour in byte form; alpha 150 of 255 lets the scene show through at about 41 percent.
constexpr engine::Color4B DIM{0x3D, 0x2C, 0x2E, 150};

// Two 128-unit buttons with centres 220 apart leave 46 units at either side of the card: (440 -
// 220 - 128) / 2.
constexpr engine::Size CARD{440, 250};
constexpr float BUTTON = 128;     // across, design units
constexpr float BUTTON_GAP = 220; // between the two buttons' centres
constexpr float OUTLINE = 4;
constexpr float STROKE = 11; // half the width of the tick's and the cross's strokes
// Before the touch listeners of every node and window.
constexpr int TOUCH_PRIORITY = -(1 << 20);

void drawDisc(engine::DrawNode& shape, engine::Color4F fill)
{
    const engine::Vec2 centre{BUTTON / 2, BUTTON / 2};
    // Back to front: a faint shadow 5 units lower, the ink disc, then the fill, smaller by OUTLINE
    // so that a ring of ink remains.
    shape.drawSolidCircle(centre + engine::Vec2{0, -5}, BUTTON / 2, 0, 48, engine::Color4F{0, 0, 0, 0.18f});
    shape.drawSolidCircle(centre, BUTTON / 2, 0, 48, INK);
    shape.drawSolidCircle(centre, BUTTON / 2 - OUTLINE, 0, 48, fill);
}

// Strokes in white with the ink outline under them.
void drawStrokes(engine::DrawNode& shape, std::initializer_list<std::pair<engine::Vec2, engine::Vec2>> strokes)
{
    // Outlines of the whole figure go first; drawn stroke by stroke, the second outline would cut
    // across the first white stroke where they meet.
    for (const auto& [from, to] : strokes) {
        shape.drawSegment(from, to, STROKE + OUTLINE * 0.75f, INK);
    }
    for (const auto& [from, to] : strokes) {
        shape.drawSegment(from, to, STROKE, WHITE);
    }
}

engine::Node* makeButton(engine::Node& card, const char* name, float x)
{
    engine::Node* button = engine::Node::create();
    button->setName(name);
    button->setContentSize({BUTTON, BUTTON});
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(x, CARD.height / 2);
    card.addChild(button);
    return button;
}

} // namespace

ExitConfirmation::ExitConfirmation() = default;

ExitConfirmation::~ExitConfirmation()
{
    // The listener and the delayed action capture this, so they must go before the object does.
    hide();
}

void ExitConfirmation::show()
{
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    // A second build would replace root_ while the first card still sits in the scene.
    if (scene == nullptr || isShown()) {
        return;
    }
    build(*scene);
    listener_ = engine::RefPtr<engine::EventListenerTouchOneByOne>(engine::EventListenerTouchOneByOne::create());
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        began_ = touch->getLocation();
        // Claims the touch, wherever it lands, so that its end is delivered here.
        return true;
    };
    listener_->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        onTouchEnded(began_, touch->getLocation());
    };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(listener_.get(),
                                                                                           TOUCH_PRIORITY);
}

void ExitConfirmation::hide()
{
    if (listener_) {
        engine::Director::getInstance().getEventDispatcher().removeEventListener(listener_.get());
        listener_ = nullptr;
    }
    if (root_) {
        // Cleanup also stops the delayed action, so it cannot fire after the card has gone.
        root_->removeFromParentAndCleanup(true);
        root_ = nullptr;
    }
    yes_ = no_ = nullptr;
    tick_ = nullptr;
    accepting_ = false;
}

void ExitConfirmation::build(engine::Node& scene)
{
    const engine::Size window = engine::Director::getInstance().getWinSize();
    root_ = engine::RefPtr<engine::Node>(engine::Node::create());
    root_->setName(NODE_NAME);
    root_->addChild(engine::LayerColor::create(DIM, window.width, window.height));

    engine::Node* card = engine::Node::create();
    card->setContentSize(CARD);
    card->setAnchorPoint({0.5f, 0.5f});
    card->setPosition(window.width / 2, window.height / 2);
    root_->addChild(card);
    engine::DrawNode* panel = engine::DrawNode::create();
    panel->drawSolidRect({-OUTLINE, -OUTLINE}, {CARD.width + OUTLINE, CARD.height + OUTLINE}, INK);
    panel->drawSolidRect({0, 0}, {CARD.width, CARD.height}, CREAM);
    card->addChild(panel);

    // Leave on the left, stay on the right, in the order of the game's own questions.
    no_ = makeButton(*card, NO_NAME, CARD.width / 2 + BUTTON_GAP / 2);
    engine::DrawNode* cross = engine::DrawNode::create();
    drawDisc(*cross, STRAWBERRY);
    drawStrokes(*cross, {{{40, 40}, {88, 88}}, {{40, 88}, {88, 40}}});
    no_->addChild(cross);

    yes_ = makeButton(*card, YES_NAME, CARD.width / 2 - BUTTON_GAP / 2);
    tick_ = engine::DrawNode::create();
    yes_->addChild(tick_);
    drawTick(false);

    root_->runAction(
        engine::Sequence::create({engine::DelayTime::create(ACCEPT_DELAY), engine::CallFunc::create([this] {
                                      accepting_ = true;
                                      drawTick(true);
                                  })}));
    scene.addChild(root_.get(), Z_ORDER);
}

void ExitConfirmation::drawTick(bool bright)
{
    // Grey while it waits, mint once it takes a tap.
    tick_->clear();
    drawDisc(*tick_, bright ? MINT : STEEL);
    drawStrokes(*tick_, {{{34, 66}, {56, 42}}, {{56, 42}, {96, 88}}});
}

bool ExitConfirmation::hits(const engine::Node* button, engine::Vec2 world) const
{
    // In the button's own space the square runs from 0 to 128 whatever the card's position; the
    // corners outside the disc count too.
    const engine::Vec2 local = button->convertToNodeSpace(world);
    return local.x >= 0 && local.y >= 0 && local.x <= BUTTON && local.y <= BUTTON;
}

void ExitConfirmation::onTouchEnded(engine::Vec2 began, engine::Vec2 ended)
{
    // Press and release must fall on the same button, so sliding off cancels the tap.
    if (no_ != nullptr && hits(no_, began) && hits(no_, ended)) {
        hide();
    } else if (accepting_ && yes_ != nullptr && hits(yes_, began) && hits(yes_, ended) && accept_) {
        accept_();
    }
}

} // namespace host
