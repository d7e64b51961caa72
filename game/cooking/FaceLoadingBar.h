#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/ui.h"

#include <functional>
#include <string>

// The face of the oven's bar: normal while the cake is raw, smiling while it is just right, sad once
// it burns.
enum EFACE_STAT : int {
    EFACE_STAT_NOR = 0,
    EFACE_STAT_MID = 1,
    EFACE_STAT_END = 2,
};

// The oven's progress bar: a filling bar with a face that slides along it, two side lamps and a red
// glow that change as the cake bakes, and the batter picture that turns from raw to baked. The bar
// moves 0.2 % a frame times the speed scale (500 frames at 1, 250 at 2). The face smiles on the
// frame the bar passes 33 % and turns sad on the frame it passes 66 %, posting SMILE_BEGIN and
// SMILE_END; 33 % itself is still raw and 66 % still just right.
//
// The widgets belong to the window's layout (not owned); the window sets them, the names and the
// listeners before a run.
class FaceLoadingBar : public engine::Sprite {
public:
    static constexpr const char* SMILE_BEGIN = "WindowMakeWhenSmileBegin";
    static constexpr const char* SMILE_END = "WindowMakeWhenSmileEnd";
    static constexpr const char* SCHEDULE_KEY = "moveLoadingBar";
    static constexpr const char* LAMP_COLD = "kaoxiang_img_1.png";
    static constexpr const char* LAMP_WARM = "kaoxiang_img_2.png";
    static constexpr const char* LAMP_HOT = "kaoxiang_img_3.png";
    static constexpr const char* SMOKE_PARTICLES = "Particles/effect_kaozhi.plist";
    static constexpr const char* BURNT_PARTICLES = "Particles/effect_kaohu.plist";
    static constexpr const char* STOP_PARTICLES = "Particles/effect_jindu.plist";
    static constexpr int CAKE_PART_TAG = 10005;
    static constexpr int STOP_PART_TAG = 10012;
    static constexpr float PERCENT_PER_FRAME = 0.2f;
    static constexpr float MID_ABOVE = 33.0f;
    static constexpr float END_ABOVE = 66.0f;

    static FaceLoadingBar* create();
    bool init() override;

    // Starts a run from 0 %; a run already under way starts again.
    void startMove();
    // Ends the run under way (nothing when none is): the stop-move listener sees the final face.
    void stopMove();
    // One frame of a run.
    void moveLoadingBar(float dt);
    // Shows p (clamped to 0..100) with the face at its start and the face of p; no listener,
    // notification or batter picture.
    void setPercent(float p);
    float getPercent() const { return percent_; }
    bool isRunning() const { return isScheduled(SCHEDULE_KEY); }

    // A particle system from `path` on the batter picture, replacing the previous one.
    void addCakePartWithFilePath(const std::string& path);
    void removePart();

    // Called at the start of a run, after the bar is at 0 %.
    void setStartListener(std::function<void()> listener) { startListener_ = std::move(listener); }
    // Called once at the end of a run, after the run is unscheduled (so it may start another).
    void setStopMoveListener(std::function<void()> listener) { stopMoveListener_ = std::move(listener); }

    virtual engine::ui::Widget* getLoadingBarBack() const { return loadingBarBack_; }
    virtual void setLoadingBarBack(engine::ui::Widget* back) { loadingBarBack_ = back; }
    virtual engine::ui::LoadingBar* getLoadingBarFace() const { return loadingBarFace_; }
    virtual void setLoadingBarFace(engine::ui::LoadingBar* bar) { loadingBarFace_ = bar; }
    virtual engine::ui::ImageView* getImgFace() const { return imgFace_; }
    virtual void setImgFace(engine::ui::ImageView* face) { imgFace_ = face; }
    virtual engine::ui::Widget* getImgRed() const { return imgRed_; }
    virtual void setImgRed(engine::ui::Widget* red) { imgRed_ = red; }
    virtual engine::ui::ImageView* getImgLeft() const { return imgLeft_; }
    virtual void setImgLeft(engine::ui::ImageView* lamp) { imgLeft_ = lamp; }
    virtual engine::ui::ImageView* getImgRight() const { return imgRight_; }
    virtual void setImgRight(engine::ui::ImageView* lamp) { imgRight_ = lamp; }
    virtual engine::ui::ImageView* getImgBatter() const { return imgBatter_; }
    virtual void setImgBatter(engine::ui::ImageView* batter) { imgBatter_ = batter; }
    virtual engine::Vec2 getInitFacePos() const { return initFacePos_; }
    virtual void setInitFacePos(const engine::Vec2& position) { initFacePos_ = position; }
    virtual std::string getNorFaceName() const { return norFaceName_; }
    virtual void setNorFaceName(const std::string& name) { norFaceName_ = name; }
    virtual std::string getMidFaceName() const { return midFaceName_; }
    virtual void setMidFaceName(const std::string& name) { midFaceName_ = name; }
    virtual std::string getEndFaceName() const { return endFaceName_; }
    virtual void setEndFaceName(const std::string& name) { endFaceName_ = name; }
    virtual EFACE_STAT getFaceStat() const { return faceStat_; }
    virtual void setFaceStat(EFACE_STAT stat) { faceStat_ = stat; }
    virtual float getMoveSpeedScale() const { return moveSpeedScale_; }
    virtual void setMoveSpeedScale(float scale) { moveSpeedScale_ = scale; }
    virtual bool getChangeFace() const { return changeFace_; }
    virtual void setChangeFace(bool change) { changeFace_ = change; }

private:
    // "UI/CakeMold/ani_item_muju_<n><suffix>.png" for the chosen mould n.
    static std::string batterFile(const char* suffix);
    void showFace(const std::string& frameName);
    void loadLamps(const char* frameName);
    void loadBatter(const char* suffix);
    void showBar(float percent);
    void placeFace(float percent);
    // Raw, smiling or sad as the bar passes 33 % and 66 %.
    void advanceFace();

    engine::ui::Widget* loadingBarBack_ = nullptr;
    engine::ui::LoadingBar* loadingBarFace_ = nullptr;
    engine::ui::ImageView* imgFace_ = nullptr;
    engine::ui::Widget* imgRed_ = nullptr;
    engine::ui::ImageView* imgLeft_ = nullptr;
    engine::ui::ImageView* imgRight_ = nullptr;
    engine::ui::ImageView* imgBatter_ = nullptr;
    engine::Vec2 initFacePos_;
    std::string norFaceName_;
    std::string midFaceName_;
    std::string endFaceName_;
    float barWidth_ = 0.0f;
    EFACE_STAT faceStat_ = EFACE_STAT_NOR;
    float moveSpeedScale_ = 1.0f;
    bool changeFace_ = true;
    float percent_ = 0.0f;
    // Frames of the run so far: the percent is counted from them so that 33 % lands on a frame.
    int frames_ = 0;
    std::string batterStage_;
    std::function<void()> startListener_;
    std::function<void()> stopMoveListener_;
};
