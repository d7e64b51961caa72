#pragma once

#include "engine/armature/armature.h"

#include <string>

// 0 the box holds the cat, 1 it is empty.
enum BOXSTATE { BOXSTATE_CAT = 0, BOXSTATE_EMPTY = 1 };

// One box of find-the-cat: an armature that shows its cat, stays closed, or opens.
class Box : public engine::armature::Armature {
public:
    static constexpr int ANIMATION_CAT_SHOWN = 0;
    static constexpr int ANIMATION_CLOSED = 1;
    static constexpr int ANIMATION_OPEN_CAT = 4;
    static constexpr int ANIMATION_OPEN_EMPTY = 5;
    static constexpr int ANIMATION_OPEN_WRONG = 6;

    static Box* create(const std::string& armatureName, BOXSTATE state);
    bool init(const std::string& armatureName, BOXSTATE state);

    // The cat in its open box, or a closed empty box.
    void playInitAnimation();
    // After `delay` seconds (at once for 0): opens showing its cat, or opens empty.
    void playOpenAnimation(float delay);
    // After `delay` seconds: opens empty, marked as the wrong pick.
    void playOpenWrongAnimation(float delay);
    // The content size centred on the position, in the parent's space.
    engine::Rect collisionRect() const;

    BOXSTATE getState() const { return state_; }
    int getTarget() const { return target_; }
    void setTarget(int slot) { target_ = slot; }
    bool isSelected() const { return selected_; }
    void setSelected(bool selected) { selected_ = selected; }

private:
    void playAfter(float delay, int animation);

    BOXSTATE state_ = BOXSTATE_EMPTY;
    int target_ = 0;
    bool selected_ = false;
};
