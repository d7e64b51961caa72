#include "game/shell/ParentsGate.h"

#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "game/shell/ButtonTouch.h"
#include "game/shell/GrownUpsPage.h"

#include <cstdlib>
#include <utility>

namespace {

constexpr const char* LOG_TAG = "ParentsGate";
constexpr const char* NUMBER_WORDS[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
constexpr std::uint8_t BACKDROP_OPACITY = 160;
constexpr float KEY_SPACING = 150.0f;
constexpr float KEYPAD_BELOW_CENTRE = 90.0f;
constexpr float QUESTION_ABOVE_CENTRE = 250.0f;
constexpr float QUESTION_FONT_SIZE = 34.0f;
constexpr float DIGIT_FONT_SIZE = 56.0f;
constexpr int CARD_Z_ORDER = 1;

} // namespace

void ParentsGate::open(std::function<void()> passed)
{
    if (isOpen(NAME) || isOpen(GrownUpsPage::NAME)) {
        return;
    }
    if (auto* gate = engine::createAutoreleased<ParentsGate>()) {
        gate->passed_ = passed ? std::move(passed) : [] { GrownUpsPage::open(); };
        addToRunningScene(gate, Z_ORDER);
    }
}

bool ParentsGate::init()
{
    if (!WindowBase::init()) {
        return false;
    }
    setName(NAME);
    chooseSequence();
    addBackdrop();
    addCard();
    engine::platform::logf(LOG_TAG, "the gate asks for %d %d %d", sequence_[0], sequence_[1], sequence_[2]);
    return true;
}

void ParentsGate::chooseSequence()
{
    // The C library's generator: --seed makes a run's question repeatable.
    std::array<int, KEY_COUNT> digits{};
    for (int i = 0; i < KEY_COUNT; ++i) {
        digits[static_cast<std::size_t>(i)] = i + 1;
    }
    for (std::size_t i = 0; i < SEQUENCE_LENGTH; ++i) {
        const std::size_t pick = i + static_cast<std::size_t>(std::rand()) % (KEY_COUNT - i);
        std::swap(digits[i], digits[pick]);
        sequence_[i] = digits[i];
    }
}

std::string ParentsGate::getQuestion() const
{
    std::string words;
    for (const int digit : sequence_) {
        words += (words.empty() ? "" : ", ") + std::string(NUMBER_WORDS[digit - 1]);
    }
    return "For grown-ups: tap\n" + words;
}

void ParentsGate::addBackdrop()
{
    OverlayWindow::addBackdrop(engine::Color3B::black(), BACKDROP_OPACITY)
        ->addTouchEventListener([this](engine::Ref*, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::ENDED) {
                engine::platform::log(LOG_TAG, "a tap beside the card closes the gate");
                closeOverlay();
            }
        });
}

void ParentsGate::addCard()
{
    const engine::Vec2 centre(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    auto* card = engine::ui::ImageView::create(CARD_PICTURE);
    // The card swallows its own touches, so only taps beside it reach the backdrop.
    card->setTouchEnabled(true);
    card->setPosition(centre);
    addChild(card, CARD_Z_ORDER);

    auto* question = engine::ui::Text::create(getQuestion(), "", QUESTION_FONT_SIZE);
    question->setTextHorizontalAlignment(engine::ui::Text::Alignment::CENTER);
    question->setName("Label_Question");
    question->setPosition(centre + engine::Vec2(0.0f, QUESTION_ABOVE_CENTRE));
    addChild(question, CARD_Z_ORDER + 1);

    for (int digit = 1; digit <= KEY_COUNT; ++digit) {
        const int column = (digit - 1) % 3 - 1;
        const int row = (digit - 1) / 3;
        auto* key = engine::ui::Button::create(KEY_PICTURE);
        key->setName("Key_" + std::to_string(digit));
        key->setTitleText(std::to_string(digit));
        key->setTitleFontSize(DIGIT_FONT_SIZE);
        key->setTitleColor(INK);
        key->setPosition(centre + engine::Vec2(static_cast<float>(column) * KEY_SPACING,
                                               -KEYPAD_BELOW_CENTRE - static_cast<float>(row - 1) * KEY_SPACING));
        key->addTouchEventListener([this, digit](engine::Ref*, engine::ui::TouchEventType type) {
            if (type == engine::ui::TouchEventType::ENDED) {
                onKeyTapped(digit);
            }
        });
        addChild(key, CARD_Z_ORDER + 1);
        keys_[static_cast<std::size_t>(digit - 1)] = key;
    }
}

engine::ui::Widget* ParentsGate::getKey(int digit) const
{
    return digit >= 1 && digit <= KEY_COUNT ? keys_[static_cast<std::size_t>(digit - 1)] : nullptr;
}

void ParentsGate::onKeyTapped(int digit)
{
    if (isClosing()) {
        return;
    }
    ButtonTouch::playClick();
    if (digit != sequence_[entered_]) {
        engine::platform::logf(LOG_TAG, "%d is not the number asked for: the gate closes", digit);
        closeOverlay();
        return;
    }
    if (++entered_ < SEQUENCE_LENGTH) {
        return;
    }
    engine::platform::log(LOG_TAG, "the gate opens");
    setClosedCallback(std::move(passed_));
    closeOverlay();
}
