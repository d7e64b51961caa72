#pragma once

#include "game/shell/OverlayWindow.h"

#include <functional>
#include <string>
#include <vector>

class VolumeSlider;

// The grown-ups page behind the parents' door, over the running scene: the music and effects
// volumes (heard while a slider moves, kept when it is let go), the mini-games as designed or
// easier, the daily play time, the cake album (delete one cake or all, each asked first; where the
// photos are kept) and the game's version. Every choice is kept in the settings at
// once. The cross or the back key closes it.
class GrownUpsPage : public OverlayWindow {
public:
    static constexpr const char* NAME = "GrownUpsPage";
    static constexpr const char* CHOICE_ON_PICTURE = "GrownUps/choice_on.png";
    static constexpr const char* CHOICE_OFF_PICTURE = "GrownUps/choice_off.png";
    static constexpr const char* TIME_ON_PICTURE = "GrownUps/time_on.png";
    static constexpr const char* TIME_OFF_PICTURE = "GrownUps/time_off.png";
    static constexpr int Z_ORDER = 10000;

    // Opens the page over the running scene; nothing when it is open already. `closed` runs
    // once the page is closed.
    static void open(std::function<void()> closed = {});

    bool init() override;

    VolumeSlider* getMusicSlider() const { return musicSlider_; }
    VolumeSlider* getEffectsSlider() const { return effectsSlider_; }
    // "MiniGames_0" (as designed), "MiniGames_1" (easier), "PlayTime_0" (off), "PlayTime_15", ...
    engine::ui::Button* getChoice(const std::string& name) const;
    engine::ui::Widget* getCloseButton() const { return closeButton_; }

private:
    struct Choice {
        std::string group;
        int value;
        engine::ui::Button* button;
    };

    void addBackground();
    // Design units from the top of the screen.
    void addHeading(const std::string& text, float fromTop);
    void addSliders();
    void addChoice(const std::string& group, int value, const std::string& label, engine::Vec2 at);
    void addChoices();
    void addAlbum();
    // A pill with a label; added to the page.
    engine::ui::Button* addTextButton(const std::string& name, const char* picture, const std::string& label,
                                      engine::Vec2 at, std::function<void()> tapped);
    // The number of cakes and where the newest photo was saved.
    void showAlbum();
    void askToEmptyTheAlbum();
    void addVersion();
    void addCloseButton();
    void onChoice(const std::string& group, int value);
    void showChosen(const std::string& group, int value);
    float yFromTop(float fromTop) const;

    VolumeSlider* musicSlider_ = nullptr;
    VolumeSlider* effectsSlider_ = nullptr;
    engine::ui::Widget* closeButton_ = nullptr;
    engine::ui::Text* albumHeading_ = nullptr;
    engine::ui::Text* photosFolder_ = nullptr;
    std::vector<Choice> choices_;
};
