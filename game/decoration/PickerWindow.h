#pragma once

#include "game/shell/WindowBase.h"

// What the mould, saucer and candle pickers share: the root layout with its stretched wall, the
// Return button and the back key, and the glowing Next button that announces a choice.
class PickerWindow : public WindowBase {
public:
    static constexpr const char* NEXT_GLOW_FILE = "Particles/Ani_Component.json";
    static constexpr const char* NEXT_GLOW_ARMATURE = "Ani_Component";
    static constexpr const char* NEXT_GLOW_ANIMATION = "ShowNext";
    static constexpr int NEXT_GLOW_TAG = 10001;
    static constexpr int NEXT_GLOW_Z_ORDER = 10;
    // Design units a second of the items' glides.
    static constexpr float GLIDE_SPEED = 1200.0f;
    // The hand's drag lesson repeats until the hand is stopped.
    static constexpr int HAND_PRESS_FOREVER = -2;

    // Loads the window's sprite sheet and hides the banner; the destructor releases the sheet.
    explicit PickerWindow(EWINDOW_INDEX index);
    ~PickerWindow() override;

    // Shows Next with its glow and the looped sweeping-light sound, once: a second choice adds
    // neither.
    void addPartOnMenuNext();
    void btnReturnCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    // On to the next scene.
    virtual void btnNextCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

    // The pickers offer no photo.
    engine::RenderTexture* getPictureRender() override { return nullptr; }
    using WindowBase::update;
    void update() override {}

protected:
    // Loads the layout as the root, stretches "bg", wires Return and Next (hidden); both stay at the
    // top of a tall screen. False without a layout.
    bool initRoot(const char* logTag);
    // "<folder><stem><n>.png" with n the item number of the tag (ItemTag::numberOf).
    static std::string choiceFile(const char* stem, int tag);

private:
    EWINDOW_INDEX index_;
};
