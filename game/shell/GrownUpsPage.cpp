#include "game/shell/GrownUpsPage.h"

#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "game/data/GrownUpSettings.h"
#include "game/platform/SoundManage.h"
#include "game/shell/VolumeSlider.h"

namespace {

constexpr const char* LOG_TAG = "GrownUpsPage";
constexpr const char* MINI_GAMES_GROUP = "MiniGames";
constexpr const char* PLAY_TIME_GROUP = "PlayTime";
const engine::Color3B CREAM(0xFF, 0xF4, 0xE0);
const engine::Color3B INK(0x3D, 0x2C, 0x2E);
constexpr float TITLE_FONT_SIZE = 44.0f;
constexpr float HEADING_FONT_SIZE = 32.0f;
constexpr float CHOICE_FONT_SIZE = 28.0f;
constexpr float SMALL_FONT_SIZE = 28.0f;
constexpr float PLAY_TIME_SPACING = 122.0f;
constexpr float CONTENT_X = 320.0f;

// Five play-time choices share one row: they have smaller pills.
const char* onPicture(const std::string& group)
{
    return group == PLAY_TIME_GROUP ? GrownUpsPage::TIME_ON_PICTURE : GrownUpsPage::CHOICE_ON_PICTURE;
}

const char* offPicture(const std::string& group)
{
    return group == PLAY_TIME_GROUP ? GrownUpsPage::TIME_OFF_PICTURE : GrownUpsPage::CHOICE_OFF_PICTURE;
}

std::string playTimeLabel(int minutes)
{
    return minutes == 0 ? "off" : std::to_string(minutes);
}

} // namespace

void GrownUpsPage::open(std::function<void()> closed)
{
    engine::Scene* scene = engine::Director::getInstance().getRunningScene();
    if (scene == nullptr || scene->getChildByName(NAME) != nullptr) {
        return;
    }
    if (auto* page = engine::createAutoreleased<GrownUpsPage>()) {
        page->closed_ = std::move(closed);
        scene->addChild(page, Z_ORDER);
    }
}

bool GrownUpsPage::init()
{
    if (!WindowBase::init()) {
        return false;
    }
    setName(NAME);
    addBackground();
    addHeading("For grown-ups", 70.0f);
    addSliders();
    addChoices();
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
    auto* background = engine::ui::Layout::create();
    background->setContentSize(getContentSize());
    background->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::SOLID);
    background->setBackGroundColor(CREAM);
    // Nothing behind the page answers while it is open.
    background->setTouchEnabled(true);
    addChild(background);
}

void GrownUpsPage::addHeading(const std::string& text, float fromTop)
{
    auto* heading = engine::ui::Text::create(text, "", fromTop < 100.0f ? TITLE_FONT_SIZE : HEADING_FONT_SIZE);
    heading->setPosition(engine::Vec2(CONTENT_X, yFromTop(fromTop)));
    addChild(heading, 1);
}

void GrownUpsPage::addSliders()
{
    addHeading("Music", 170.0f);
    musicSlider_ = VolumeSlider::create(GrownUpSettings::getMusicVolume(), [](int percent, bool final) {
        SoundManage::getInstance()->setMusicPercent(percent, final);
    });
    musicSlider_->setName("Slider_Music");
    musicSlider_->setPosition(engine::Vec2(CONTENT_X, yFromTop(240.0f)));
    addChild(musicSlider_, 1);

    addHeading("Sound effects", 330.0f);
    effectsSlider_ = VolumeSlider::create(GrownUpSettings::getEffectsVolume(), [](int percent, bool final) {
        SoundManage* sound = SoundManage::getInstance();
        sound->setEffectsPercent(percent, final);
        // An effect at the new level, so the grown-up hears what the child will.
        if (final) {
            sound->playSound(RES_SOUND_ID_EFFECT_BUTTON);
        }
    });
    effectsSlider_->setName("Slider_Effects");
    effectsSlider_->setPosition(engine::Vec2(CONTENT_X, yFromTop(400.0f)));
    addChild(effectsSlider_, 1);
}

void GrownUpsPage::addChoice(const std::string& group, int value, const std::string& label, engine::Vec2 at)
{
    auto* button = engine::ui::Button::create(offPicture(group));
    button->setName(group + "_" + std::to_string(value));
    button->setTitleText(label);
    button->setTitleFontSize(CHOICE_FONT_SIZE);
    button->setTitleColor(INK);
    button->setPosition(at);
    button->addTouchEventListener([this, group, value](engine::Ref*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::ENDED) {
            onChoice(group, value);
        }
    });
    addChild(button, 1);
    choices_.push_back(Choice{group, value, button});
}

void GrownUpsPage::addChoices()
{
    addHeading("Mini-games", 490.0f);
    const float miniGamesY = yFromTop(570.0f);
    addChoice(MINI_GAMES_GROUP, static_cast<int>(GrownUpSettings::MiniGames::AS_DESIGNED), "as designed",
              engine::Vec2(CONTENT_X - 120.0f, miniGamesY));
    addChoice(MINI_GAMES_GROUP, static_cast<int>(GrownUpSettings::MiniGames::EASIER), "easier",
              engine::Vec2(CONTENT_X + 120.0f, miniGamesY));
    showChosen(MINI_GAMES_GROUP, static_cast<int>(GrownUpSettings::getMiniGames()));

    addHeading("Play time a day (minutes)", 660.0f);
    const float playTimeY = yFromTop(740.0f);
    const auto& minutes = GrownUpSettings::PLAY_TIME_CHOICES;
    for (std::size_t i = 0; i < minutes.size(); ++i) {
        const float offset =
            (static_cast<float>(i) - static_cast<float>(minutes.size() - 1) / 2.0f) * PLAY_TIME_SPACING;
        addChoice(PLAY_TIME_GROUP, minutes[i], playTimeLabel(minutes[i]), engine::Vec2(CONTENT_X + offset, playTimeY));
    }
    showChosen(PLAY_TIME_GROUP, GrownUpSettings::getPlayTimeMinutes());
}

void GrownUpsPage::addVersion()
{
    auto* version = engine::ui::Text::create(std::string("Version ") + CAKESHOP_VERSION, "", SMALL_FONT_SIZE);
    version->setName("Label_Version");
    version->setPosition(engine::Vec2(CONTENT_X, 60.0f));
    addChild(version, 1);
}

void GrownUpsPage::addCloseButton()
{
    auto* button = engine::ui::Button::create(CLOSE_PICTURE);
    button->setName("Button_Close");
    const engine::Size size = button->getContentSize();
    button->setPosition(
        engine::Vec2(getContentSize().width - size.width * 0.5f - 16.0f, yFromTop(size.height * 0.5f + 16.0f)));
    button->addTouchEventListener([this](engine::Ref*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::BEGAN) {
            SoundManage::getInstance()->playSound(RES_SOUND_ID_EFFECT_BUTTON);
        } else if (type == engine::ui::TouchEventType::ENDED) {
            close();
        }
    });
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
    SoundManage::getInstance()->playSound(RES_SOUND_ID_EFFECT_BUTTON);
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

void GrownUpsPage::close()
{
    if (closing_) {
        return;
    }
    closing_ = true;
    engine::platform::log(LOG_TAG, "the grown-ups page closes");
    runAction(engine::RemoveSelf::create());
    if (closed_) {
        std::function<void()> closed = std::move(closed_);
        closed();
    }
}

void GrownUpsPage::onKeyReleased(engine::KeyCode key, engine::Event* event)
{
    if (key != engine::KeyCode::BACK) {
        return;
    }
    if (event != nullptr) {
        event->stopPropagation();
    }
    close();
}
