#include "game/shell/GrownUpsPage.h"

#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "game/data/CakeAlbum.h"
#include "game/data/GrownUpSettings.h"
#include "game/platform/SoundManage.h"
#include "game/shell/AlbumWindow.h"
#include "game/shell/MessageBoxWindow.h"
#include "game/shell/VolumeSlider.h"
#include "game/shell/WindowsManager.h"

#include <memory>

namespace {

constexpr const char* LOG_TAG = "GrownUpsPage";
constexpr const char* MINI_GAMES_GROUP = "MiniGames";
constexpr const char* PLAY_TIME_GROUP = "PlayTime";
constexpr float TITLE_FONT_SIZE = 44.0f;
constexpr float HEADING_FONT_SIZE = 32.0f;
constexpr float CHOICE_FONT_SIZE = 28.0f;
constexpr float SMALL_FONT_SIZE = 28.0f;
constexpr float PLAY_TIME_SPACING = 122.0f;
constexpr float CONTENT_X = 320.0f;
// Percent of the effects slider between two samples of the effects' loudness.
constexpr int EFFECT_SAMPLE_STEP = 10;

// Five play-time choices share one row: they have smaller pills.
const char* onPicture(const std::string& group)
{
    return group == PLAY_TIME_GROUP ? GrownUpsPage::TIME_ON_PICTURE : GrownUpsPage::CHOICE_ON_PICTURE;
}

const char* offPicture(const std::string& group)
{
    return group == PLAY_TIME_GROUP ? GrownUpsPage::TIME_OFF_PICTURE : GrownUpsPage::CHOICE_OFF_PICTURE;
}

// Above the page and the album it opens.
constexpr int CONFIRM_Z_ORDER = 11000;
// Characters of a folder path the page's width shows; a longer one keeps its end.
constexpr std::size_t FOLDER_CHARACTERS = 36;

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    std::string folder = slash == std::string::npos ? path : path.substr(0, slash);
    if (folder.size() > FOLDER_CHARACTERS) {
        folder = "..." + folder.substr(folder.size() - FOLDER_CHARACTERS);
    }
    return folder;
}

std::string playTimeLabel(int minutes)
{
    return minutes == 0 ? "off" : std::to_string(minutes);
}

} // namespace

void GrownUpsPage::open(std::function<void()> closed)
{
    if (isOpen(NAME)) {
        return;
    }
    if (auto* page = engine::createAutoreleased<GrownUpsPage>()) {
        page->setClosedCallback(std::move(closed));
        addToRunningScene(page, Z_ORDER);
    }
}

bool GrownUpsPage::init()
{
    if (!WindowBase::init()) {
        return false;
    }
    setName(NAME);
    addBackground();
    addHeading("For grown-ups", 60.0f);
    addSliders();
    addChoices();
    addAlbum();
    addVersion();
    addCloseButton();
    engine::platform::log(LOG_TAG, "the grown-ups page opens");
    return true;
}

float GrownUpsPage::yFromTop(float fromTop) const
{
    return getContentSize().height - fromTop;
}

void GrownUpsPage::addBackground()
{
    addBackdrop(PAPER, 255);
}

void GrownUpsPage::addHeading(const std::string& text, float fromTop)
{
    auto* heading = engine::ui::Text::create(text, "", fromTop < 100.0f ? TITLE_FONT_SIZE : HEADING_FONT_SIZE);
    heading->setPosition(engine::Vec2(CONTENT_X, yFromTop(fromTop)));
    addChild(heading, 1);
}

void GrownUpsPage::addSliders()
{
    addHeading("Music", 150.0f);
    musicSlider_ = VolumeSlider::create(GrownUpSettings::getMusicVolume(), [](int percent, bool final) {
        SoundManage::getInstance()->setMusicPercent(percent, final);
    });
    musicSlider_->setName("Slider_Music");
    musicSlider_->setPosition(engine::Vec2(CONTENT_X, yFromTop(205.0f)));
    addChild(musicSlider_, 1);

    addHeading("Sound effects", 270.0f);
    auto heardStep = std::make_shared<int>(-1);
    effectsSlider_ = VolumeSlider::create(GrownUpSettings::getEffectsVolume(), [heardStep](int percent, bool final) {
        SoundManage* sound = SoundManage::getInstance();
        sound->setEffectsPercent(percent, final);
        // An effect at the new level each tenth of the way and at the end, so the grown-up hears
        // what the child will without a sound on every move.
        const int step = percent / EFFECT_SAMPLE_STEP;
        if (final || step != *heardStep) {
            *heardStep = step;
            sound->playSound(RES_SOUND_ID_EFFECT_BUTTON);
        }
    });
    effectsSlider_->setName("Slider_Effects");
    effectsSlider_->setPosition(engine::Vec2(CONTENT_X, yFromTop(325.0f)));
    addChild(effectsSlider_, 1);
}

void GrownUpsPage::addChoice(const std::string& group, int value, const std::string& label, engine::Vec2 at)
{
    engine::ui::Button* button = addTextButton(group + "_" + std::to_string(value), offPicture(group), label, at,
                                               [this, group, value] { onChoice(group, value); });
    choices_.push_back(Choice{group, value, button});
}

void GrownUpsPage::addChoices()
{
    addHeading("Mini-games", 395.0f);
    const float miniGamesY = yFromTop(460.0f);
    addChoice(MINI_GAMES_GROUP, static_cast<int>(GrownUpSettings::MiniGames::AS_DESIGNED), "as designed",
              engine::Vec2(CONTENT_X - 120.0f, miniGamesY));
    addChoice(MINI_GAMES_GROUP, static_cast<int>(GrownUpSettings::MiniGames::EASIER), "easier",
              engine::Vec2(CONTENT_X + 120.0f, miniGamesY));
    showChosen(MINI_GAMES_GROUP, static_cast<int>(GrownUpSettings::getMiniGames()));

    addHeading("Play time a day (minutes)", 535.0f);
    const float playTimeY = yFromTop(600.0f);
    const auto& minutes = GrownUpSettings::PLAY_TIME_CHOICES;
    for (std::size_t i = 0; i < minutes.size(); ++i) {
        const float offset =
            (static_cast<float>(i) - static_cast<float>(minutes.size() - 1) / 2.0f) * PLAY_TIME_SPACING;
        addChoice(PLAY_TIME_GROUP, minutes[i], playTimeLabel(minutes[i]), engine::Vec2(CONTENT_X + offset, playTimeY));
    }
    showChosen(PLAY_TIME_GROUP, GrownUpSettings::getPlayTimeMinutes());
}

void GrownUpsPage::addAlbum()
{
    albumHeading_ = engine::ui::Text::create("", "", HEADING_FONT_SIZE);
    albumHeading_->setName("Label_Album");
    albumHeading_->setPosition(engine::Vec2(CONTENT_X, yFromTop(675.0f)));
    addChild(albumHeading_, 1);
    const float buttonsY = yFromTop(740.0f);
    addTextButton("Album_DeleteOne", CHOICE_OFF_PICTURE, "delete one", engine::Vec2(CONTENT_X - 120.0f, buttonsY),
                  [this] { AlbumWindow::open(AlbumWindow::Mode::GROWN_UP, [this] { showAlbum(); }); });
    addTextButton("Album_DeleteAll", CHOICE_OFF_PICTURE, "delete all", engine::Vec2(CONTENT_X + 120.0f, buttonsY),
                  [this] { askToEmptyTheAlbum(); });
    photosFolder_ = engine::ui::Text::create("", "", SMALL_FONT_SIZE);
    photosFolder_->setName("Label_PhotosFolder");
    photosFolder_->setTextHorizontalAlignment(engine::ui::Text::Alignment::CENTER);
    photosFolder_->setPosition(engine::Vec2(CONTENT_X, yFromTop(815.0f)));
    addChild(photosFolder_, 1);
    showAlbum();
}

engine::ui::Button* GrownUpsPage::addTextButton(const std::string& name, const char* picture, const std::string& label,
                                                engine::Vec2 at, std::function<void()> tapped)
{
    engine::ui::Button* button = createButton(name, picture, std::move(tapped));
    button->setTitleText(label);
    button->setTitleFontSize(CHOICE_FONT_SIZE);
    button->setTitleColor(INK);
    button->setPosition(at);
    addChild(button, 1);
    return button;
}

void GrownUpsPage::showAlbum()
{
    const std::vector<AlbumEntry> cakes = CakeAlbum::getCakes();
    albumHeading_->setString("The cake album: " + std::to_string(cakes.size()) +
                             (cakes.size() == 1 ? " cake" : " cakes"));
    photosFolder_->setString(cakes.empty() ? "No photos yet"
                                           : "Photos are kept in\n" + folderOf(cakes.front().original));
}

void GrownUpsPage::askToEmptyTheAlbum()
{
    MessageBoxWindow* box = WindowsManager::getInstance()->showMsgBox(
        "Take every cake out of the album? The photos in the pictures folder stay.", EMSG_BOX_YES_NO);
    if (box == nullptr) {
        return;
    }
    box->setLocalZOrder(CONFIRM_Z_ORDER);
    box->setMsgBtnYesCallBack([this] {
        CakeAlbum::removeAll();
        engine::platform::log(LOG_TAG, "the album is emptied");
        showAlbum();
    });
}

void GrownUpsPage::addVersion()
{
    auto* version = engine::ui::Text::create(std::string("Version ") + CAKESHOP_VERSION, "", SMALL_FONT_SIZE);
    version->setName("Label_Version");
    version->setPosition(engine::Vec2(CONTENT_X, 40.0f));
    addChild(version, 1);
}

void GrownUpsPage::addCloseButton()
{
    engine::ui::Button* button = createButton("Button_Close", CLOSE_PICTURE, [this] { closeOverlay(); });
    const engine::Size size = button->getContentSize();
    button->setPosition(
        engine::Vec2(getContentSize().width - size.width * 0.5f - 16.0f, yFromTop(size.height * 0.5f + 16.0f)));
    addChild(button, 2);
    closeButton_ = button;
}

engine::ui::Button* GrownUpsPage::getChoice(const std::string& name) const
{
    for (const Choice& choice : choices_) {
        if (choice.button->getName() == name) {
            return choice.button;
        }
    }
    return nullptr;
}

void GrownUpsPage::onChoice(const std::string& group, int value)
{
    if (group == MINI_GAMES_GROUP) {
        GrownUpSettings::setMiniGames(static_cast<GrownUpSettings::MiniGames>(value));
    } else {
        GrownUpSettings::setPlayTimeMinutes(value);
    }
    engine::platform::logf(LOG_TAG, "%s: %d", group.c_str(), value);
    showChosen(group, value);
}

void GrownUpsPage::showChosen(const std::string& group, int value)
{
    for (const Choice& choice : choices_) {
        if (choice.group == group) {
            choice.button->loadTextureNormal(choice.value == value ? onPicture(group) : offPicture(group));
        }
    }
}
