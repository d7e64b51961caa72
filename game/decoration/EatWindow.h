#pragma once

#include "game/shell/WindowBase.h"

#include <cstdint>
#include <vector>

class GraphicsBoard;
class SkGirl;
class SkHand;

// The eating table (window 13): the finished cake before the girl. A tap makes her blow the
// candle out; then for ten seconds every tap on the cake takes a bite out of it (the cake is
// drawn into a paint board and each bite erases a disc). The challenge is won when no more than a
// tenth of the cake is left. Left untapped, the hand taps on the cake. Refresh makes the cake
// whole again; Return leads back to the photo.
class EatWindow : public WindowBase {
public:
    static constexpr float CHALLENGE_SECONDS = 10.0f;
    static constexpr float GOAL_SHARE = 0.1f;
    static constexpr int CRUMBS_TAG = 100006;
    static constexpr const char* CRUMBS_FILE = "Particles/effect_dangaozhazi.plist";
    static constexpr const char* FLAME_FILE = "Particles/effect_lazhu.plist";
    static constexpr const char* BRUSH_FRAME = "clean_brush.png";
    static constexpr const char* COUNTDOWN_KEY = "cutdownTime";
    static constexpr const char* CAKE_HINT_KEY = "cakeHint";
    // Seconds without a tap before the hand taps on the cake: while the girl waits for the first
    // tap, and once the clock runs (it is short) before the first bite.
    static constexpr float FIRST_TAP_HINT_DELAY = 5.0f;
    static constexpr float FIRST_BITE_HINT_DELAY = 2.0f;
    // Degrees the clock hand turns a frame (counter-clockwise).
    static constexpr float CLOCK_STEP = -5.0f;
    // The band the starting count covers, in design units from the bottom of the screen (the
    // cake's place on the table), and the columns both counts cover.
    static constexpr int CAKE_BAND_BOTTOM = 111;
    static constexpr int CAKE_BAND_TOP = 600;
    static constexpr int FIRST_COLUMN = 1;
    static constexpr int LAST_COLUMN = 639;
    // A pixel counts as cake from half opaque (0..255): the faint rims that bites and soft
    // picture edges leave look like plate to a child, so a plate that looks eaten is eaten.
    static constexpr int CAKE_ALPHA = 128;

    // Loads the window's sheet; the destructor releases it.
    EatWindow();
    ~EatWindow() override;

    bool init() override;
    void initUI();
    void initGraphicsBoard();
    void initCake();
    void initSkGirl();
    void addPart();
    using WindowBase::update;
    void update() override {}
    void hideMenu() override {}
    void showMenu() override {}

    void btnReturnCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnRefreshCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void onDrawSthListener(engine::Ref* sender, engine::ui::TouchEventType type);
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;
    void playStartAction();
    // Per-frame countdown; dt in seconds.
    void cutdownTime(float dt);
    void checkComplete();
    // Cake pixels in the starting band; remaining cake pixels anywhere on the board.
    int initOpacityIsNotEqualZeroPointCount();
    int gettOpacityIsNotEqualZeroPointCount();
    // The table without its Return button; autoreleased, not attached.
    engine::RenderTexture* getPictureRender() override;

    float getTimeLeft() const { return timeLeft_; }
    bool isPlaying() const { return playing_; }
    int getGoal() const { return goal_; }
    int getRemaining() const { return remaining_; }
    GraphicsBoard* getBoard() const { return board_; }
    SkGirl* getGirl() const { return girl_; }
    SkHand* getHand() const { return hand_; }

private:
    void showNumber(int digit);
    void setDrawPanelTouch(bool enabled);
    void showEndButtons(bool shown);
    // Reads the board's paint back: rows top first, four bytes a pixel.
    void readBoard();
    // Pixels whose first byte is not zero, rows and columns clamped to the last read-back.
    int countCake(int firstRow, int lastRow, int firstColumn, int lastColumn) const;
    void bite(const engine::Vec2& at);
    void initHand();
    // The hand taps on the cake after `delay` seconds unless the cake is tapped first.
    void armCakeHint(float delay);
    void stopCakeHint();

    float timeLeft_ = CHALLENGE_SECONDS;
    bool playing_ = false;
    bool bitten_ = false;
    bool won_ = false;
    engine::Size windowSize_;
    int startCount_ = 0;
    int goal_ = 0;
    int remaining_ = 0;
    engine::ui::Widget* imgTips_ = nullptr;
    engine::ui::Widget* imgNumber_ = nullptr;
    engine::ui::Widget* imgRotate_ = nullptr;
    engine::ui::Widget* imgNumberBack_ = nullptr;
    engine::ui::Widget* timeBar_ = nullptr;
    engine::ui::Widget* panelDraw_ = nullptr;
    engine::ui::Widget* imgCake_ = nullptr;
    engine::ui::Widget* imgCandle_ = nullptr;
    engine::Vec2 candleHome_;
    GraphicsBoard* board_ = nullptr;
    SkGirl* girl_ = nullptr;
    SkHand* hand_ = nullptr;
    std::vector<std::uint8_t> pixels_;
    int pixelsWide_ = 0;
    int pixelsHigh_ = 0;
};
