#pragma once

#include "engine/core/core.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"

#include <string>

// The pose of a cooking tool.
enum ESKCOOKINGTOOL_ANI_TYPE : int {
    ESKCOOKINGTOOL_ANI_STAND = 0,   // "stand", once: resting; touch outline "001"
    ESKCOOKINGTOOL_ANI_TAKE_UP = 1, // "naqi", looped: held; touch outline "002"
};

// A tool the child drags into the bowl: a sprite without a picture of its own that owns the
// tool's skeleton, plays one of two poses, keeps the touch polygon of the pose's bounding box (as
// posed when the pose started) and glides back home.
//
// Positions are in the parent's coordinates (design units) unless a function says otherwise.
class SkCookingTools : public engine::Sprite {
public:
    // Design units a second of the glide home.
    static constexpr float GLIDE_SPEED = 1200.0f;
    static constexpr int SKELETON_Z_ORDER = 1;

    bool init() override;

    // point: skeleton node coordinates. False while touch is disabled; else the even-odd rule over
    // the touch polygon.
    virtual bool checkTouchInSkAni(const engine::Vec2& point) const;
    // point: skeleton node coordinates of the rectangle's lower-left corner; only the rectangle's
    // size is used. True when the segment from point to point + size crosses an edge of the touch
    // polygon, whether touch is enabled or not.
    virtual bool checkIntersectsRectSkAni(const engine::Vec2& point, const engine::Rect& rect) const;

    // The tool's child; null when the tool was not made.
    virtual engine::skeleton::SkeletonAnimation* getSkCookingToolAni() const { return skeleton_; }
    virtual void setSkCookingToolAni(engine::skeleton::SkeletonAnimation* skeleton) { skeleton_ = skeleton; }
    // Skeleton node coordinates; empty before a pose with its outline has started.
    virtual const engine::skeleton::Polygon& getSkTouchPoly() const { return touchPoly_; }
    virtual void setSkTouchPoly(const engine::skeleton::Polygon& polygon) { touchPoly_ = polygon; }
    virtual const engine::Vec2& getInitPos() const { return initPos_; }
    virtual void setInitPos(const engine::Vec2& position) { initPos_ = position; }
    virtual bool getTouchEnable() const { return touchEnable_; }
    virtual void setTouchEnable(bool enabled) { touchEnable_ = enabled; }

    // Back to the setup pose; then types 0 and 1 start their animation on track 0 and take their
    // outline as the touch polygon. Other types only reset the pose.
    virtual void playAniByType(int type);

    // Glides home at GLIDE_SPEED, then enables touch and stands, then runs `callback` (may be
    // null; retained by the sequence).
    void moveToInitPos(engine::FiniteTimeAction* callback);

protected:
    // The skeleton of the files at scale 1 as child at z SKELETON_Z_ORDER, standing. False (and no
    // skeleton) when the files do not load.
    bool initSkeleton(const std::string& jsonPath, const std::string& atlasPath);

private:
    engine::skeleton::SkeletonAnimation* skeleton_ = nullptr;
    engine::skeleton::Polygon touchPoly_;
    engine::Vec2 initPos_;
    bool touchEnable_ = true;
};
