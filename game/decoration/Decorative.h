#pragma once

#include "engine/base/base.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"
#include "game/data/DecorativeType.h"

#include <functional>
#include <string>
#include <vector>

class DecorativeInfo;

// One piece put on the cake: a fruit, a swirl of cream, a chocolate, a card, or the cream shell
// (the coloured coat of the whole cake). Its picture can be dragged; a ring with an invisible
// handle beneath it turns and resizes the piece (reached for once hidden, the picture wobbles and
// the ring shows again); dragged off every collision rectangle the piece falls and is gone. The
// cream shell is never dragged, turned or resized.
//
// The piece's origin is its centre (it has no size of its own); positions are in its parent's
// space. The list of the pieces on the cake (DecorativeManager) lists but does not own them; the
// piece reaches it only through the Listing the list gives it.
class Decorative : public engine::Sprite {
public:
    static constexpr const char* TOUCH_END_NOTIFICATION = "WindowDecorativeTouchEnd";
    static constexpr const char* CARD_FALL_NOTIFICATION = "WindowDecCardFallDown";
    static constexpr const char* CREAM_SHELL_FILE = "CreamShell.png";
    // The ring's pictures: idle, and while the piece is held. Frames of HANDLE_SHEET.
    static constexpr const char* RING_IDLE_FRAME = "ani_zhuangshi_btn_1.png";
    static constexpr const char* RING_HELD_FRAME = "ani_zhuangshi_btn_2.png";
    static constexpr const char* HANDLE_SHEET = "UI/Decorative/DecorativeHandle.plist";
    // Seconds an untouched ring stays shown.
    static constexpr float RING_IDLE_SECONDS = 2.0f;
    static constexpr float MAX_SCALE = 2.0f;
    // Below this a piece could not be caught again to grow it back.
    static constexpr float MIN_SCALE = 0.25f;
    // Design units; closer to the centre a handle step says nothing about the size.
    static constexpr float MIN_HANDLE_DISTANCE = 4.0f;
    static constexpr float FALL_SECONDS = 0.6f;
    static constexpr float FALL_DISTANCE = 800.0f;

    // Autoreleased; null for a kind other than 4 to 8. fileName: the picture, a file under the
    // resource folder (a cream shell takes the player's cake pictures instead).
    static Decorative* create(const std::string& fileName, EDECORATIVE_TYPE type);
    static Decorative* create(const std::string& fileName, EDECORATIVE_TYPE type, int colorTag);
    // A sprite of the saved cream coat ("CreamShell.png" in the writable folder); autoreleased.
    static engine::Sprite* createCreamShellImg();
    // The writable folder's "CreamShell.png".
    static std::string getCreamShellPath();
    // Puts a recorded piece back on `cake` (the cake picture) as it was left, to be looked at: a
    // cream shell as a piece with its colour, under the others and in no list; any other piece as
    // its picture. Null (and nothing added) when it cannot be made.
    static engine::Node* showRecordOnCake(engine::Node& cake, const DecorativeInfo& info);

    // What a piece asks of the list it is on: every listed ring hidden (when the piece is touched),
    // itself out of the list (when it falls or is destroyed), the listed pieces (a hidden handle
    // under another picture is not reached for). Given by the list when it takes the piece in.
    struct Listing {
        std::function<void()> hideRings;
        std::function<void(Decorative&)> leave;
        std::function<std::vector<Decorative*>()> pieces;
    };

    Decorative() = default;
    ~Decorative() override;
    bool init() override;
    bool init(const std::string& fileName, EDECORATIVE_TYPE type, int colorTag);

    virtual std::string getStrFileName() const { return strFileName_; }
    virtual void setStrFileName(const std::string& name) { strFileName_ = name; }
    // The picture; a child of the piece.
    virtual engine::ui::ImageView* getImgDec() const { return imgDec_; }
    virtual void setImgDec(engine::ui::ImageView* image) { imgDec_ = image; }
    // Rectangles in the parent's space; a piece whose box leaves all of them falls.
    virtual const std::vector<engine::Rect>& getVecRectCheckCollision() const { return rects_; }
    virtual void setVecRectCheckCollision(const std::vector<engine::Rect>& rects) { rects_ = rects; }
    virtual EDECORATIVE_TYPE getDecorativeType() const { return decorativeType_; }
    // True while a finger holds the picture.
    virtual bool getIsTouching() const { return isTouching_; }
    virtual int getColorTag() const { return colorTag_; }
    virtual void setColorTag(int tag) { colorTag_ = tag; }

    // The cream colour of the colour tag (401 to 409); black for any other tag.
    engine::Color3B getColor3BByTag() const;
    void setDecorativeType(EDECORATIVE_TYPE type);
    void setCanTouch(bool canTouch) { canTouch_ = canTouch; }
    void setListing(Listing listing);
    bool isFalling() const { return falling_; }

    void imgDecCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void imgChangeCallBack(engine::Ref* sender, engine::ui::TouchEventType type);

    // The ring shown idle and wobbling; it hides itself after RING_IDLE_SECONDS untouched.
    void showImgChange();
    // Ring and handle hidden; announces TOUCH_END_NOTIFICATION.
    void hideImgChange();
    void runImgChangeAction();
    void clearAction();
    void hideImgChangeWhenOverIdleTime(float dt);

    void checkCollision();
    // Drops the piece off the screen in FALL_SECONDS and removes it; it leaves the manager's list
    // at once. A second call does nothing.
    void fallDown();
    // point: world design units of the handle touch.
    void setScaleWithPos(const engine::Vec2& point);
    void setRotateWithPos(const engine::Vec2& point);
    // 0 to 3: bit 0 the move goes down, bit 1 it goes left.
    static int checkGestureType(const engine::Vec2& move);
    // 0 to 3, anticlockwise from the upper right, of `offset` from the centre.
    static int checkQuadrant(const engine::Vec2& offset);
    // 1 anticlockwise, 0 clockwise.
    static int checkRotateDirection(int quadrant, int gestureType, const engine::Vec2& move);
    static int checkFirstQuadrantRotateDirection(int gestureType, const engine::Vec2& move);
    static int checkSecondQuadrantRotateDirection(int gestureType, const engine::Vec2& move);
    static int checkThirdQuadrantRotateDirection(int gestureType, const engine::Vec2& move);
    static int checkFourthQuadrantRotateDirection(int gestureType, const engine::Vec2& move);

    using SaveCallback = std::function<void(bool saved)>;
    // Renders the piece, centred, into "CreamShell.png" a frame later; `done` (optional) hears
    // whether the file was written. The cached picture of that path is dropped once it was.
    void saveCreamShellImg(SaveCallback done = {});
    void clearLastTexture(float dt);

private:
    static constexpr const char* IDLE_TIMER_KEY = "Decorative.idle";
    static constexpr int WOBBLE_TAG = 4201;

    engine::Vec2 worldCentre() const;
    engine::Vec2 parentSpace(const engine::Vec2& world) const;
    void addHandle();
    // The ring is hidden and the finger lands where its handle was, on no piece's picture.
    bool reachesForHiddenHandle(const engine::Vec2& worldPoint) const;
    void scheduleIdleTimer();
    void hideListedRings() const;
    void leaveListing();

    float idleTime_ = 0.0f;
    bool canTouch_ = true;
    engine::Vec2 lastDragPoint_;
    std::string creamShellPath_;
    std::string strFileName_;
    engine::ui::ImageView* imgDec_ = nullptr;
    std::vector<engine::Rect> rects_;
    EDECORATIVE_TYPE decorativeType_ = EDECORATIVE_TYPE_NONE;
    bool isTouching_ = false;
    int colorTag_ = 0;
    engine::Vec2 lastHandlePoint_;
    engine::ui::ImageView* ring_ = nullptr;
    engine::ui::ImageView* handle_ = nullptr;
    int gestureType_ = 0;
    int quadrant_ = 0;
    int rotateDirection_ = 0;
    bool falling_ = false;
    Listing listing_;
};
