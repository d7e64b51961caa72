#pragma once

#include "game/shell/OverlayWindow.h"

#include <array>
#include <functional>

// The parents' door: a card over the dimmed screen asks for three numbers written as words
// ("seven, two, five") to be tapped in order on a keypad of the digits 1-9. A child who cannot
// read passes it by chance once in 504 tries; a wrong key, a tap beside the card or the back key
// closes it. The right three open the grown-ups page.
class ParentsGate : public OverlayWindow {
public:
    static constexpr const char* NAME = "ParentsGate";
    static constexpr const char* CARD_PICTURE = "GrownUps/gate_card.png";
    static constexpr const char* KEY_PICTURE = "GrownUps/gate_key.png";
    // Above every window and message box of a scene.
    static constexpr int Z_ORDER = 10000;
    static constexpr int KEY_COUNT = 9;
    static constexpr std::size_t SEQUENCE_LENGTH = 3;

    // Opens the gate over the running scene, with a new sequence; nothing when one is open.
    // The right sequence runs `passed`, by default opens the grown-ups page.
    static void open(std::function<void()> passed = {});

    bool init() override;

    // Three different digits 1-9, in the order they must be tapped.
    const std::array<int, SEQUENCE_LENGTH>& getSequence() const { return sequence_; }
    // The key of a digit 1-9 ("Key_<digit>"); null outside.
    engine::ui::Widget* getKey(int digit) const;
    // The question the card shows.
    std::string getQuestion() const;

private:
    void chooseSequence();
    void addBackdrop();
    void addCard();
    void onKeyTapped(int digit);

    std::function<void()> passed_;
    std::array<int, SEQUENCE_LENGTH> sequence_{};
    std::array<engine::ui::Widget*, KEY_COUNT> keys_{};
    std::size_t entered_ = 0;
};
