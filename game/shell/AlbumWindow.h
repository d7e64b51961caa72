#pragma once

#include "game/data/CakeAlbum.h"
#include "game/shell/OverlayWindow.h"

#include <functional>
#include <string>
#include <vector>

// The cake album over the running scene. The child's cakes as a grid, newest first, each with its
// date in small digits; a tap shows one large, a swipe goes to the next or the one before, and
// the play button shows them one after another with music. With no cakes yet, an empty plate and
// the pointing hand on a Play button that starts a cake. For a grown-up (from the grown-ups page)
// a tap on a cake asks whether to take it out of the album instead.
class AlbumWindow : public OverlayWindow {
public:
    enum class Mode { CHILD, GROWN_UP };

    static constexpr const char* NAME = "AlbumWindow";
    static constexpr const char* BUTTON_PICTURE = "Album/btn_album.png";
    static constexpr const char* PLATE_PICTURE = "Album/plate_empty.png";
    static constexpr const char* PLAY_PICTURE = "Album/btn_play.png";
    static constexpr const char* SLIDESHOW_PICTURE = "Album/btn_slideshow.png";
    static constexpr const char* HAND_JSON = "Ani/shou.json";
    static constexpr const char* HAND_ATLAS = "Ani/shou.atlas";
    // Below the parents' gate; opened from the grown-ups page, above it.
    static constexpr int Z_ORDER = 9500;
    static constexpr int GROWN_UP_Z_ORDER = 10500;
    static constexpr int COLUMNS = 3;
    // Seconds each cake of the slideshow stays.
    static constexpr float SLIDE_SECONDS = 2.5f;
    // Design units a finger must travel sideways for a swipe.
    static constexpr float SWIPE_DISTANCE = 80.0f;

    // Opens the album over the running scene; nothing when it is open. `closed` runs when it closes.
    static void open(Mode mode, std::function<void()> closed = {});

    ~AlbumWindow() override;
    bool init() override { return init(Mode::CHILD); }
    bool init(Mode mode);

    // The cakes shown, newest first (damaged ones left out).
    const std::vector<AlbumEntry>& getCakes() const { return cakes_; }
    // The index of the cake shown large, -1 for the grid.
    int getShownCake() const { return shown_; }
    bool isSlideshowPlaying() const { return slideshow_; }

protected:
    // Back from one cake to the grid, from the grid to what the album was opened over.
    void onBack() override;

private:
    void addBackground();
    void addCloseButton();
    void loadCakes();
    void showGrid();
    void showEmpty();
    void showLarge(int index);
    void onThumbnailTapped(int index);
    void onLargeTouch(engine::ui::TouchEventType type, engine::ui::Widget* area);
    void startSlideshow();
    void stopSlideshow();
    void nextSlide();
    void askToRemove(int index);
    void startACake();
    void clearContent();
    void close();
    float topY(float fromTop) const { return getContentSize().height - fromTop; }

    Mode mode_ = Mode::CHILD;
    std::vector<AlbumEntry> cakes_;
    std::vector<std::string> loadedTextures_;
    engine::Node* content_ = nullptr;
    int shown_ = -1;
    bool slideshow_ = false;
};
