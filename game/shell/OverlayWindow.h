#pragma once

#include "game/shell/WindowBase.h"

#include <functional>
#include <string>

// A window the game puts over the running scene, outside the step's windows (the parents' gate,
// the grown-ups page, the album, the resting screen). It is found by its name, so that one of a
// kind is open at a time; it closes once, removed by the scheduler (the touch that closes it is
// still being delivered), and runs its closed callback then; the back key reaches no window below.
class OverlayWindow : public WindowBase {
public:
    engine::RenderTexture* getPictureRender() override { return nullptr; }
    void onKeyReleased(engine::KeyCode key, engine::Event* event) override;

    // Runs once, when the overlay closes.
    void setClosedCallback(std::function<void()> closed) { closed_ = std::move(closed); }
    bool isClosing() const { return closing_; }

    // Whether the running scene shows an overlay of that name.
    static bool isOpen(const std::string& name);
    // Closes every overlay of the running scene without its closed callback: an overlay belongs to
    // the step it was opened on.
    static void closeAll();
    // Adds the overlay to the running scene; false (logged) without one.
    static bool addToRunningScene(OverlayWindow* overlay, int zOrder);
    // A button with the tap sound on its press and `tapped` on its release.
    static engine::ui::Button* createButton(const std::string& name, const std::string& picture,
                                            std::function<void()> tapped);

    // The cross that closes the grown-ups page and the album.
    static constexpr const char* CLOSE_PICTURE = "GrownUps/btn_close.png";
    // The house cream of the pages' paper and the ink of their text.
    static constexpr engine::Color3B PAPER{0xFF, 0xF4, 0xE0};
    static constexpr engine::Color3B INK{0x3D, 0x2C, 0x2E};

protected:
    // The back key; closes the overlay unless a subclass says otherwise.
    virtual void onBack() { closeOverlay(); }
    void closeOverlay();
    // A full-screen layout that swallows the touches behind it; `color` shows when opacity > 0.
    engine::ui::Layout* addBackdrop(const engine::Color3B& color, std::uint8_t opacity);

private:
    std::function<void()> closed_;
    bool closing_ = false;
};
