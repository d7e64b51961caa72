#pragma once

#include "engine/base/base.h"
#include "game/data/DecorativeType.h"

#include <string>

// The record of one decoration piece left on the cake, so that later windows can draw it again
// where the player put it. Reference-counted: the player state retains the records it holds.
class DecorativeInfo : public engine::Ref {
public:
    // Autoreleased; retained by whoever keeps it (Player::updateDecInfo does).
    static DecorativeInfo* create();

    DecorativeInfo() = default;
    bool init() { return true; }

    virtual EDECORATIVE_TYPE getDecorativeType() const { return decorativeType_; }
    virtual void setDecorativeType(EDECORATIVE_TYPE type) { decorativeType_ = type; }
    // The piece's picture file.
    virtual std::string getImgName() const { return imgName_; }
    virtual void setImgName(const std::string& name) { imgName_ = name; }
    // In the coordinates of the piece's parent, design units.
    virtual engine::Vec2 getPos() const { return pos_; }
    virtual void setPos(engine::Vec2 pos) { pos_ = pos; }
    virtual float getfScale() const { return fScale_; }
    virtual void setfScale(float scale) { fScale_ = scale; }
    // Degrees, clockwise.
    virtual float getfRotate() const { return fRotate_; }
    virtual void setfRotate(float rotate) { fRotate_ = rotate; }
    // The cream colour tag (401 to 409 for a cream shell), 0 for other pieces.
    virtual int getnColorTag() const { return nColorTag_; }
    virtual void setnColorTag(int tag) { nColorTag_ = tag; }

private:
    EDECORATIVE_TYPE decorativeType_ = EDECORATIVE_TYPE_NONE;
    std::string imgName_;
    engine::Vec2 pos_;
    float fScale_ = 1.0f;
    float fRotate_ = 0.0f;
    int nColorTag_ = 0;
};
