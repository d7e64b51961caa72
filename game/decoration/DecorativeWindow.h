#pragma once

#include "game/decoration/Decorative.h"
#include "game/shell/WindowBase.h"

#include <array>
#include <vector>

// The decoration lists, in the order of their list views.
enum EICECREAM_DECORATION_TYPE {
    EICECREAM_DECORATION_TYPE_CREAM_SHELL = 0,
    EICECREAM_DECORATION_TYPE_CREAM = 1,
    EICECREAM_DECORATION_TYPE_FRUIT = 2,
    EICECREAM_DECORATION_TYPE_CHOCOLATE = 3,
    EICECREAM_DECORATION_TYPE_CARD = 4,
    EICECREAM_DECORATION_TYPE_COUNT = 5,
};

// The decoration station (window 10): the baked cake on its saucer and five lists of pieces. A
// touch on a list item puts its piece in the middle of the cake; Refresh clears the cake; Next
// saves the cream coat's picture, records the decoration into Player and moves on. After
// 3 s without a touch the tabs pulse in turn to invite a choice.
class DecorativeWindow : public WindowBase {
public:
    static constexpr float IDLE_SECONDS = 3.0f;
    // Design units per second the arrows scroll a list.
    static constexpr float SCROLL_SPEED = 400.0f;
    // Design units an item touch may move sideways before it counts as a slide.
    static constexpr float SLIDE_DISTANCE = 3.0f;
    static constexpr float NEXT_DELAY = 0.1f;

    DecorativeWindow();
    ~DecorativeWindow() override;
    bool init() override;
    void update() override {}
    engine::RenderTexture* getPictureRender() override;
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

    void initUI();
    void initBtn();
    void initCake();
    void initListView();
    void initAllDecorativeCallBack();

    void btnNextCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnReturnCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnRefreshCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnLeftCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnRightCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnFruitCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnCreamShellCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnCreamCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnChocolateCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnCardCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void imgDecorativeCallBack(engine::Ref* sender, engine::ui::TouchEventType type);

    void hideAllListView();
    void switchListViewVisible(int type);
    void scrollListViewLeft(float dt);
    void scrollListViewRight(float dt);
    // The percentage a left scroll of dt would reach, without scrolling.
    float getCurListViewPercent(float dt) const;
    engine::ui::Widget* getReminderBtnByType(int type) const;
    void refreshNextListType();
    int getPerBtnType() const;
    bool checkDecorativeTouched() const;
    void startCutDownIdleTime(engine::Ref* sender = nullptr);
    void cutdownIdleTime(float dt);
    void stopCutDownIdleTime();
    void playReminderBtnAction();
    void stopReminderBtnAction();
    void whenDecCardFallDown(engine::Ref* sender);

    // For tests and tools: what the child sees.
    int getCurListType() const { return curListType_; }
    engine::ui::ListView* getListView(int type) const;
    engine::ui::Widget* getCakeImage() const { return cakeImage_; }
    Decorative* getCurCreamShell() const { return curCreamShell_; }
    Decorative* getCurCard() const { return curCard_; }
    float getIdleTime() const { return idleTime_; }

private:
    static constexpr const char* IDLE_KEY = "DecorativeWindow.idle";
    static constexpr const char* SCROLL_KEY = "DecorativeWindow.scroll";
    static constexpr int REMINDER_TAG = 1010;

    void onTab(engine::ui::TouchEventType type, int listType);
    void onArrow(engine::ui::TouchEventType type, void (DecorativeWindow::*scroll)(float));
    // Moves the current list to `percent`; at an end its arrow dims and the scroll stops.
    void applyScroll(float percent, engine::ui::Widget* endArrow, engine::ui::Widget* otherArrow, float endPercent,
                     bool pastEnd);
    void setArrowBright(engine::ui::Widget* arrow, bool bright);
    float listScrollRoom() const;
    void removeCurCreamShell();
    void removeCurCard();
    void renewCreamShellCopy(const std::string& name, int tag);
    Decorative* createPiece(const std::string& name, int tag);
    void clearAndLeave(bool forward);

    float idleTime_ = IDLE_SECONDS;
    bool sliding_ = false;
    int curListType_ = EICECREAM_DECORATION_TYPE_CREAM_SHELL;
    std::array<engine::ui::ListView*, EICECREAM_DECORATION_TYPE_COUNT> listViews_{};
    engine::ui::ListView* curListView_ = nullptr;
    // In the order fruit, cream shell, cream, chocolate, card.
    std::vector<engine::ui::Widget*> tabs_;
    std::array<engine::ui::Widget*, EICECREAM_DECORATION_TYPE_COUNT> tabOfList_{};
    engine::ui::Widget* btnLeft_ = nullptr;
    engine::ui::Widget* btnRight_ = nullptr;
    engine::ui::Widget* cakeImage_ = nullptr;
    std::vector<engine::Rect> vecRectCheckCollision_;
    Decorative* curCreamShell_ = nullptr;
    Decorative* curCard_ = nullptr;
    Decorative* creamShellCopy_ = nullptr;
    // Next was released: the window is on its way out and takes no more presses.
    bool leaving_ = false;
};
