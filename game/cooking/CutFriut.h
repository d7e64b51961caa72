#pragma once

#include "game/shell/WindowBase.h"

#include <array>
#include <vector>

class SkHand;

// The fruit cutting station (window 5): the child picks a fruit from three shelf pages, drags it
// onto the chopping board (which records it in the cake state), and cuts it twice with the knife,
// along the dotted line on the left and the one on the right, in either order. Each cut swings
// the knife down its line and pushes the cut-off piece aside; after both the great animation and
// fireworks lead to the next scene. A new fruit may replace the one on the board before both cuts
// are done; it needs both cuts again.
class CutFriut : public WindowBase {
public:
    static constexpr int PAGE_COUNT = 3;
    // Page children with a tag up to this are fruits (ItemTag::numberOf gives the fruit type); page dots
    // carry their page's index up to LAST_DOT_TAG.
    static constexpr int LAST_FRUIT_TAG = 1000;
    static constexpr int LAST_DOT_TAG = 3;
    static constexpr int HAND_Z_ORDER = 5;
    // The knife's z-order while it cuts the left line, the right line, and at rest.
    static constexpr int KNIFE_LEFT_CUT_Z_ORDER = 3;
    static constexpr int KNIFE_RIGHT_CUT_Z_ORDER = 1;
    static constexpr int KNIFE_REST_Z_ORDER = 5;
    static constexpr float KNIFE_REST_SCALE = 1.8f;
    static constexpr float KNIFE_PULSE_SCALE = 2.0f;
    // Design units a second of every glide (the page view, a fruit or the knife going back) and of
    // the knife going down its line.
    static constexpr float GLIDE_SPEED = 1200.0f;
    static constexpr float CUT_SPEED = 200.0f;
    static constexpr float PAGE_VIEW_START_X = -1920.0f;
    static constexpr const char* KNIFE_FRAME = "ui_item_dao_1.png";
    static constexpr const char* KNIFE_HINT_KEY = "knifeHint";
    // Seconds the knife waits untouched before the hand shows it onto its line.
    static constexpr float KNIFE_HINT_DELAY = 5.0f;
    static constexpr const char* KNIFE_HELD_FRAME = "ani_item_dao_1.png";

    // Loads the window's sprite sheet; the destructor releases it.
    CutFriut();
    ~CutFriut() override;

    bool init() override;
    void initUI();
    void initFruit();
    void palyStartAction();

    void ImgFruitCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void ImgKnifCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnLeftCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnRightCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnReturnCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnNextCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void pageViewCallBack(engine::Ref* sender, engine::ui::PageView::EventType type);
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

    void checkCollisionFruit();
    void fadeOutSelectedFruitAndFadeInToInitPos();
    void fadeInSelectedFruitOnChoppingBoard();
    void moveFruitToInitPos();
    void playLineTipAction();
    void checkCollisionKnife();
    // top, bottom: the line's ends; knifePosition: where the knife starts the cut (board panel
    // coordinates).
    void playCutDownAction(const engine::Vec2& top, const engine::Vec2& bottom, const engine::Vec2& knifePosition);
    void moveKnifeToInitPos();
    void checkSecondKnifeFace();

    // The window drawn off-screen without its Return button; autoreleased, not attached.
    engine::RenderTexture* getPictureRender() override;
    using WindowBase::update;
    void update() override {}

    // A fruit is landing on the board or the knife is cutting: knife and fruit touches wait.
    bool isBusy() const
    {
        return phase_ == Phase::FIRST_FRUIT_LANDING || phase_ == Phase::FRUIT_LANDING || phase_ == Phase::CUTTING;
    }
    bool isLeftCut() const { return cuts_[LEFT].done; }
    bool isRightCut() const { return cuts_[RIGHT].done; }
    int getCurrentPage() const { return currentPage_; }
    SkHand* getHand() const { return hand_; }
    engine::ui::Widget* getKnife() const { return knife_; }
    const std::vector<engine::ui::Widget*>& getPageFruits() const { return pageFruits_; }

private:
    // Where the station is. A new fruit may land while the knife is ready; it needs both cuts again.
    enum class Phase {
        CHOOSING,            // no fruit has landed on the board yet
        FIRST_FRUIT_LANDING, // the first one is fading onto the board
        READY_TO_CUT,        // the knife waits for a line
        FRUIT_LANDING,       // another fruit is fading onto the board
        CUTTING,             // the knife goes down a line and back
        CUT_DONE,            // both lines are cut: the great animation leads on
    };
    // One of the two cuts: the dotted line it follows (its rectangle in board panel coordinates),
    // where the knife goes down, and the piece it pushes aside.
    struct Cut {
        engine::ui::Widget* line = nullptr;
        engine::Rect lineRect;
        engine::Vec2 top;
        engine::Vec2 bottom;
        engine::Vec2 knifePosition;
        // The knife is drawn at this z-order while it cuts the line.
        int knifeZOrder = 0;
        engine::ui::ImageView* piece = nullptr;
        float pieceAngle = 0.0f;
        engine::Vec2 pieceShift;
        bool done = false;
    };
    static constexpr std::size_t LEFT = 0;
    static constexpr std::size_t RIGHT = 1;

    // No fruit has been on the board yet.
    bool isFirst() const { return phase_ == Phase::CHOOSING || phase_ == Phase::FIRST_FRUIT_LANDING; }
    // The left, middle and right pieces of the fruit on the board.
    std::array<engine::ui::ImageView*, 3> pieces() const
    {
        return {cuts_[LEFT].piece, middlePiece_, cuts_[RIGHT].piece};
    }
    engine::Vec2 widgetPosition(const char* name) const;
    void setPageFruitsTouchEnabled(bool enabled);
    void restartHandHint();
    // The knife waits: it pulses, and the hand shows it onto its line after KNIFE_HINT_DELAY.
    void pulseKnife();
    void armKnifeHint();
    void showKnifeHint();
    void stopKnifeHint();
    void stopLineTip(engine::ui::Widget* line);
    void stopLineTips();
    void turnToPage(int page);
    void onKnifeBackAfterCut();
    // The page view's first glide has ended: fruits, knife and arrows wake up.
    void onPagesArrived();

    Phase phase_ = Phase::CHOOSING;
    std::array<Cut, 2> cuts_;
    // The cut under way, from the knife touching its line until the knife is back.
    Cut* cutting_ = nullptr;
    bool scrolling_ = false;
    int currentPage_ = 0;
    int previousPage_ = 0;
    bool demonstrating_ = true;
    engine::ui::Widget* knife_ = nullptr;
    engine::Vec2 dragStartPos_;
    engine::Vec2 lastTouchPos_;
    engine::ui::Widget* draggedFruit_ = nullptr;
    engine::ui::ImageView* boardFruit_ = nullptr;
    engine::ui::ImageView* middlePiece_ = nullptr;
    engine::ui::PageView* pageView_ = nullptr;
    engine::ui::Widget* boardPanel_ = nullptr;
    engine::Rect boardRect_;
    std::vector<engine::Node*> pageDots_;
    std::vector<engine::ui::Widget*> pageFruits_;
    engine::ui::Widget* btnLeft_ = nullptr;
    engine::ui::Widget* btnRight_ = nullptr;
    engine::Vec2 handStart_;
    engine::Vec2 handEnd_;
    SkHand* hand_ = nullptr;
};
