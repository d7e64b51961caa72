#pragma once

#include "game/cooking/StateMachine.h"
#include "game/platform/SoundMapping.h"
#include "game/shell/WindowBase.h"

#include <memory>
#include <optional>

class FaceLoadingBar;
class SkHand;

// The oven station (window 8). The batter is poured from the bowl into the chosen mould; the child
// switches the oven on to warm it up, taps the glass door open, drags the mould in (the door closes
// behind it), switches the oven on again and must switch it off while the oven's face smiles,
// between one third and two thirds of the bar. Too early or too late the child tries again; at
// the right moment the well-done animation leads on. The order is kept by a state machine whose
// steps are one table in MakeWindow.cpp; the mould touched before the door is open wobbles and
// the hand taps what comes first.
class MakeWindow : public WindowBase {
public:
    static constexpr const char* NOR_FACE = "kaoxiang_btn_zhengchang_.png";
    static constexpr const char* MID_FACE = "kaoxiang_btn_weixiao_.png";
    static constexpr const char* END_FACE = "kaoxiang_btn_weiqv_.png";
    static constexpr const char* POUR_PARTICLES = "Particles/effect_jiaobanwudaochu.plist";
    static constexpr int POUR_PART_TAG = 100014;
    static constexpr int BAR_Z_ORDER = 10;
    static constexpr int HAND_Z_ORDER = 10;
    // The bowl tilts for this long, pours for POUR_SECONDS and slides away by BOWL_LEAVE_X.
    static constexpr float TILT_SECONDS = 0.5f;
    static constexpr float POUR_SECONDS = 4.0f;
    static constexpr float BOWL_LEAVE_SECONDS = 0.5f;
    static constexpr float BOWL_LEAVE_X = -300.0f;
    static constexpr float WARM_UP_SPEED = 2.0f;
    static constexpr float BAKE_SPEED = 1.0f;
    // Design units a second of the mould's glides; it shrinks to this scale inside the oven.
    static constexpr float GLIDE_SPEED = 1200.0f;
    static constexpr float IN_OVEN_SCALE = 0.4f;

    // Loads the window's sprite sheet and starts at the pour (without running it); the
    // destructor releases the sheet.
    MakeWindow();
    ~MakeWindow() override;

    bool init() override;
    void initUI();
    void initFaceLoadingBar();

    // Both log the state entered.
    void changeState(State<MakeWindow>* state);
    void revertToPreviousState();
    StateMachine<MakeWindow>& getStateMachine() { return *stateMachine_; }

    // ----- what the steps do -----
    void playPourAni();
    void moveOutPourAni();
    // The first call makes the hand; every call fades it in with a tap on the On button.
    void initSkHand();
    // Shows and enables On and hides Off, or the other way round.
    void ShowBtnOn(bool on);
    void playWarmUpAction();
    void playBakeAction();
    // The tap hint on the switch (the bar's smile notification calls it too).
    void playRemindClickBtnOnOff();
    void playRemindClickImgGlassClose();
    void playRemindMoveImgOvenWare();
    void moveOvenWareToOven();
    void moveOvenWareToInitPos();

    // ----- touches -----
    void btnOnCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnOffCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void imgGlassCloseCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void imgGlassOpenCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void imgOvenWareCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnNextCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void btnReturnCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

    void hideMenu() override;
    // The oven's own flow decides when Next appears.
    bool nextComesBackWithReturn() const override { return false; }
    engine::RenderTexture* getPictureRender() override;
    using WindowBase::update;
    void update() override {}

    virtual FaceLoadingBar* getFaceLoadingBar() const { return faceLoadingBar_; }
    virtual void setFaceLoadingBar(FaceLoadingBar* bar) { faceLoadingBar_ = bar; }
    virtual SkHand* getSkHand() const { return skHand_; }
    virtual void setSkHand(SkHand* hand) { skHand_ = hand; }
    virtual engine::ui::Widget* getBtnOn() const { return btnOn_; }
    virtual void setBtnOn(engine::ui::Widget* button) { btnOn_ = button; }
    virtual engine::ui::Widget* getBtnOff() const { return btnOff_; }
    virtual void setBtnOff(engine::ui::Widget* button) { btnOff_ = button; }
    virtual engine::ui::Widget* getImgGlassOpen() const { return imgGlassOpen_; }
    virtual void setImgGlassOpen(engine::ui::Widget* image) { imgGlassOpen_ = image; }
    virtual engine::ui::Widget* getImgGlassClose() const { return imgGlassClose_; }
    virtual void setImgGlassClose(engine::ui::Widget* image) { imgGlassClose_ = image; }
    virtual engine::ui::Widget* getImgOvenWare() const { return imgOvenWare_; }
    virtual void setImgOvenWare(engine::ui::Widget* image) { imgOvenWare_ = image; }
    virtual bool getOvenWareCollision() const { return ovenWareCollision_; }
    virtual void setOvenWareCollision(bool collision) { ovenWareCollision_ = collision; }

private:
    // A step of the oven, named as the trace names it; the table says what it does.
    class Step;
    // One row of the table: a step, what it waits for, what that does, the step it leads to.
    struct StepRow;
    // What a step waits for: its own start, a press on the switch or the closed door, or a
    // moment of the window's own.
    enum class Cue {
        ENTERED,
        BOWL_GONE, // the pour is over
        ON_PRESSED,
        WARM_UP_DONE, // the warm-up's bar is full
        DOOR_PRESSED,
        MOULD_IN, // the mould has glided into the oven
        OFF_PRESSED,
        BAKE_FAILED, // the bake stopped too early or too late
    };

    // The oven's steps, in the order the child meets them.
    static Step FromIdleToPourBatter;
    static Step FromPourBatterToWaitClickBtnOn;
    static Step FromWarmUpToOpenGlass;
    static Step FromOpenGlassToPutBatter;
    static Step FromPutBatterToBakeCake;
    static Step FromBakeCakeToStopFaceloadingBar;
    // Never entered: as a row's next step, the way back to the step before.
    static Step TheStepBefore;

    // The row of the table for `step` waiting for `cue`, or null when the step does not wait for it.
    static const StepRow* rowOf(const State<MakeWindow>* step, Cue cue);
    // The current step's answer to `cue`; a cue it does not wait for is ignored.
    void react(Cue cue);
    std::optional<Cue> cueOfPress(const engine::ui::Widget* widget) const;

    void showOnForTheWarmUp();
    void startWarmUp();
    void showTheDoor();
    void openTheDoor();
    void showTheMould();
    void showOnForTheBake();
    void startBake();
    void showOff();
    void stopBake();
    void hideHand();

    // The switch, the door or the mould the touch was on; sends it to the current state.
    void forwardToState(engine::Ref* sender, engine::ui::TouchEventType type, RES_SOUND_ID sound);
    void onWarmUpStart();
    void onWarmUpStop();
    void onBakeStop();
    // Back to waiting for On with the bar at 0 %, after a bake that was too early or too late.
    void retryBake();
    void replacePourPart();
    engine::Vec2 onButtonInWorld() const;
    engine::Vec2 doorHintPosition() const;
    // The mould is touched before it can go in: the hand taps what comes first (On, the door).
    bool isBeforeTheDoorOpens() const;
    void showStepBeforeTheMould();

    FaceLoadingBar* faceLoadingBar_ = nullptr;
    SkHand* skHand_ = nullptr;
    engine::ui::Widget* btnOn_ = nullptr;
    engine::ui::Widget* btnOff_ = nullptr;
    engine::ui::Widget* imgGlassOpen_ = nullptr;
    engine::ui::Widget* imgGlassClose_ = nullptr;
    engine::ui::Widget* imgOvenWare_ = nullptr;
    engine::Vec2 ovenWareStartPos_;
    engine::Vec2 lastTouchPos_;
    bool ovenWareCollision_ = false;
    engine::Rect doorRect_;
    engine::Vec2 dragHintBegin_;
    engine::Vec2 dragHintEnd_;
    engine::ui::Widget* oven_ = nullptr;
    engine::ui::Widget* bowl_ = nullptr;
    engine::ui::Widget* heaterRed_ = nullptr;
    engine::ui::ImageView* lampLeft_ = nullptr;
    engine::ui::ImageView* lampRight_ = nullptr;
    engine::ui::ImageView* cake_ = nullptr;
    std::unique_ptr<StateMachine<MakeWindow>> stateMachine_;
};
