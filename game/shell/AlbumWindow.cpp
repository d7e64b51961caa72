#include "game/shell/AlbumWindow.h"

#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "engine/render/render.h"
#include "engine/skeleton/skeleton.h"
#include "game/platform/SoundManage.h"
#include "game/shell/ButtonTouch.h"
#include "game/shell/MessageBoxWindow.h"
#include "game/shell/WindowsManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace {

constexpr const char* LOG_TAG = "AlbumWindow";
constexpr const char* SLIDESHOW_KEY = "slideshow";
constexpr float TOP_BAR = 140.0f;
constexpr float CELL_WIDTH = 200.0f;
constexpr float THUMBNAIL_WIDTH = 176.0f;
constexpr float DATE_HEIGHT = 36.0f;
constexpr float CELL_GAP = 20.0f;
constexpr float DATE_FONT_SIZE = 24.0f;
constexpr float LARGE_MARGIN = 40.0f;
constexpr float LARGE_BOTTOM = 120.0f;
constexpr float TAP_SLOP = 20.0f;
constexpr int CONTENT_Z_ORDER = 1;
constexpr int BUTTON_Z_ORDER = 3;
constexpr int CONFIRM_Z_ORDER = 11000;

// Day, month and year of the moment the photo was saved, as small digits ("03.01.2027").
std::string dateDigits(std::int64_t epochSeconds)
{
    const engine::platform::LocalTime time = engine::platform::Clock::breakDownUtc(epochSeconds);
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", time.day, time.month, time.year);
    return text;
}

void reportUnreadableOnce(const std::string& path)
{
    static std::set<std::string> reported;
    if (reported.insert(path).second) {
        engine::platform::warnf(LOG_TAG, "the album's copy %s does not read: skipped", path.c_str());
    }
}

} // namespace

void AlbumWindow::open(Mode mode, std::function<void()> closed)
{
    if (isOpen(NAME)) {
        return;
    }
    if (auto* album = engine::createAutoreleased<AlbumWindow>(mode)) {
        album->setClosedCallback(std::move(closed));
        addToRunningScene(album, mode == Mode::CHILD ? Z_ORDER : GROWN_UP_Z_ORDER);
    }
}

AlbumWindow::~AlbumWindow()
{
    // Up to two hundred copies: their textures go with the album.
    for (const std::string& path : loadedTextures_) {
        engine::render::TextureCache::getInstance().removeTextureForKey(path);
    }
}

bool AlbumWindow::init(Mode mode)
{
    if (!WindowBase::init()) {
        return false;
    }
    mode_ = mode;
    setName(NAME);
    addBackground();
    addCloseButton();
    loadCakes();
    showGrid();
    engine::platform::logf(LOG_TAG, "the album opens with %zu cakes", cakes_.size());
    return true;
}

void AlbumWindow::addBackground()
{
    addBackdrop(PAPER, 255);
}

void AlbumWindow::addCloseButton()
{
    // The cross leaves the large view for the grid, and the grid for the title.
    engine::ui::Button* close = createButton("Button_Close", CLOSE_PICTURE, [this] { onBack(); });
    const engine::Size size = close->getContentSize();
    close->setPosition(
        engine::Vec2(getContentSize().width - size.width / 2.0f - 16.0f, topY(size.height / 2.0f + 16.0f)));
    addChild(close, BUTTON_Z_ORDER);
}

void AlbumWindow::loadCakes()
{
    cakes_.clear();
    for (const AlbumEntry& entry : CakeAlbum::getCakes()) {
        const std::string path = CakeAlbum::copyPath(entry);
        if (engine::render::TextureCache::getInstance().addImage(path) == nullptr) {
            reportUnreadableOnce(path);
            continue;
        }
        loadedTextures_.push_back(path);
        cakes_.push_back(entry);
    }
}

void AlbumWindow::clearContent()
{
    if (content_ == nullptr) {
        return;
    }
    // Hidden now, removed by the scheduler: the touch that got here may be one of its widgets'.
    content_->setVisible(false);
    content_->runAction(engine::RemoveSelf::create());
    content_ = nullptr;
}

// ----- the grid -----

void AlbumWindow::showGrid()
{
    shown_ = -1;
    clearContent();
    if (cakes_.empty()) {
        showEmpty();
        return;
    }
    auto* content = engine::Node::create();
    content_ = content;
    addChild(content, CONTENT_Z_ORDER);

    if (mode_ == Mode::CHILD) {
        engine::ui::Button* play = createButton("Button_Slideshow", SLIDESHOW_PICTURE, [this] {
            showLarge(0);
            startSlideshow();
        });
        play->setPosition(engine::Vec2(80.0f, topY(TOP_BAR / 2.0f)));
        content->addChild(play, BUTTON_Z_ORDER);
    }

    const float viewHeight = getContentSize().height - TOP_BAR;
    auto* scroll = engine::ui::ScrollView::create();
    scroll->setName("Album_Grid");
    scroll->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    scroll->setContentSize(engine::Size(getContentSize().width, viewHeight));
    scroll->setPosition(engine::Vec2(0.0f, 0.0f));
    content->addChild(scroll);

    // Every copy is as tall as the photos are, so the rows are all alike.
    const engine::Size picture =
        engine::render::TextureCache::getInstance().getTextureForKey(loadedTextures_.front())->getContentSize();
    const float thumbnailHeight = THUMBNAIL_WIDTH * picture.height / std::max(1.0f, picture.width);
    const float rowHeight = thumbnailHeight + DATE_HEIGHT + CELL_GAP;
    const int rows = (static_cast<int>(cakes_.size()) + COLUMNS - 1) / COLUMNS;
    const float innerHeight = std::max(viewHeight, static_cast<float>(rows) * rowHeight + CELL_GAP);
    scroll->setInnerContainerSize(engine::Size(getContentSize().width, innerHeight));
    const float left = (getContentSize().width - COLUMNS * CELL_WIDTH) / 2.0f;

    for (std::size_t i = 0; i < cakes_.size(); ++i) {
        const int column = static_cast<int>(i) % COLUMNS;
        const int row = static_cast<int>(i) / COLUMNS;
        const float x = left + (static_cast<float>(column) + 0.5f) * CELL_WIDTH;
        const float top = innerHeight - CELL_GAP - static_cast<float>(row) * rowHeight;
        auto* thumbnail = engine::ui::ImageView::create(CakeAlbum::copyPath(cakes_[i]));
        thumbnail->setName("Cake_" + std::to_string(i));
        thumbnail->setScale(THUMBNAIL_WIDTH / std::max(1.0f, thumbnail->getContentSize().width));
        thumbnail->setPosition(engine::Vec2(x, top - thumbnailHeight / 2.0f));
        thumbnail->setTouchEnabled(true);
        thumbnail->setSwallowTouches(false);
        const int index = static_cast<int>(i);
        thumbnail->addTouchEventListener([this, index, thumbnail](engine::Ref*, engine::ui::TouchEventType type) {
            if (type != engine::ui::TouchEventType::ENDED) {
                return;
            }
            // A finger that scrolled the grid did not mean this cake.
            const engine::Vec2 moved = thumbnail->getTouchEndPosition() - thumbnail->getTouchBeganPosition();
            if (std::abs(moved.x) < TAP_SLOP && std::abs(moved.y) < TAP_SLOP) {
                onThumbnailTapped(index);
            }
        });
        scroll->getInnerContainer()->addChild(thumbnail);

        auto* date = engine::ui::Text::create(dateDigits(cakes_[i].savedAt), "", DATE_FONT_SIZE);
        date->setName("Date_" + std::to_string(i));
        date->setPosition(engine::Vec2(x, top - thumbnailHeight - DATE_HEIGHT / 2.0f));
        scroll->getInnerContainer()->addChild(date);
    }
    scroll->jumpToTop();
}

void AlbumWindow::showEmpty()
{
    auto* content = engine::Node::create();
    content_ = content;
    addChild(content, CONTENT_Z_ORDER);
    const float middle = getContentSize().width / 2.0f;
    auto* plate = engine::ui::ImageView::create(PLATE_PICTURE);
    plate->setName("Album_Plate");
    plate->setPosition(engine::Vec2(middle, getContentSize().height * 0.6f));
    content->addChild(plate);
    if (mode_ != Mode::CHILD) {
        return;
    }
    const engine::Vec2 playAt(middle, getContentSize().height * 0.32f);
    engine::ui::Button* play = createButton("Button_Play", PLAY_PICTURE, [this] { startACake(); });
    play->setPosition(playAt);
    content->addChild(play, BUTTON_Z_ORDER);
    if (auto* hand = engine::skeleton::SkeletonAnimation::createWithFile(HAND_JSON, HAND_ATLAS, 1.0f)) {
        hand->setName("Album_Hand");
        hand->setPosition(playAt + engine::Vec2(40.0f, -40.0f));
        hand->setAnimation(0, "dianji", true);
        content->addChild(hand, BUTTON_Z_ORDER + 1);
    }
}

void AlbumWindow::startACake()
{
    // As the title's start button does once it is pressed: the route begins.
    close();
    SoundManage::getInstance()->stopMusic();
    showNextScene();
}

void AlbumWindow::onThumbnailTapped(int index)
{
    ButtonTouch::playClick();
    if (mode_ == Mode::GROWN_UP) {
        askToRemove(index);
    } else {
        showLarge(index);
    }
}

// ----- one cake large, swiping and the slideshow -----

void AlbumWindow::showLarge(int index)
{
    if (cakes_.empty()) {
        return;
    }
    shown_ = std::clamp(index, 0, static_cast<int>(cakes_.size()) - 1);
    clearContent();
    auto* area = engine::ui::Layout::create();
    area->setName("Album_Large");
    area->setContentSize(engine::Size(getContentSize().width, getContentSize().height - TOP_BAR));
    area->setTouchEnabled(true);
    area->addTouchEventListener(
        [this, area](engine::Ref*, engine::ui::TouchEventType type) { onLargeTouch(type, area); });
    content_ = area;
    addChild(area, CONTENT_Z_ORDER);

    auto* photo = engine::ui::ImageView::create(CakeAlbum::copyPath(cakes_[static_cast<std::size_t>(shown_)]));
    photo->setName("Album_Photo");
    const engine::Size size = photo->getContentSize();
    const float room = area->getContentSize().height - LARGE_BOTTOM;
    const float scale = std::min((getContentSize().width - 2.0f * LARGE_MARGIN) / std::max(1.0f, size.width),
                                 room / std::max(1.0f, size.height));
    photo->setScale(scale);
    photo->setPosition(engine::Vec2(getContentSize().width / 2.0f, LARGE_BOTTOM + room / 2.0f));
    area->addChild(photo);

    auto* date = engine::ui::Text::create(dateDigits(cakes_[static_cast<std::size_t>(shown_)].savedAt), "", 28.0f);
    date->setPosition(engine::Vec2(getContentSize().width / 2.0f, LARGE_BOTTOM / 2.0f));
    area->addChild(date);

    if (!slideshow_) {
        engine::ui::Button* play = createButton("Button_Slideshow", SLIDESHOW_PICTURE, [this] { startSlideshow(); });
        // The button sits in the top bar, above the swiping area.
        play->setPosition(area->convertToNodeSpace(convertToWorldSpace(engine::Vec2(80.0f, topY(TOP_BAR / 2.0f)))));
        area->addChild(play, BUTTON_Z_ORDER);
    }
}

void AlbumWindow::onLargeTouch(engine::ui::TouchEventType type, engine::ui::Widget* area)
{
    if (type != engine::ui::TouchEventType::ENDED && type != engine::ui::TouchEventType::CANCELED) {
        return;
    }
    const float dx = area->getTouchEndPosition().x - area->getTouchBeganPosition().x;
    if (std::abs(dx) < SWIPE_DISTANCE) {
        return;
    }
    stopSlideshow();
    // A swipe to the left brings the next (older) cake, as a page turns.
    const int next = shown_ + (dx < 0.0f ? 1 : -1);
    if (next >= 0 && next < static_cast<int>(cakes_.size())) {
        ButtonTouch::playClick();
        showLarge(next);
    }
}

void AlbumWindow::startSlideshow()
{
    if (slideshow_ || cakes_.empty()) {
        return;
    }
    slideshow_ = true;
    engine::platform::log(LOG_TAG, "the slideshow starts");
    SoundManage* sound = SoundManage::getInstance();
    sound->stopMusic();
    sound->playMusic(RES_SOUND_ID_MUSIC_PLAY);
    showLarge(shown_);
    schedule([this](float) { nextSlide(); }, SLIDE_SECONDS, SLIDESHOW_KEY);
}

void AlbumWindow::nextSlide()
{
    if (shown_ + 1 >= static_cast<int>(cakes_.size())) {
        stopSlideshow();
        showLarge(shown_);
        return;
    }
    showLarge(shown_ + 1);
}

void AlbumWindow::stopSlideshow()
{
    if (!slideshow_) {
        return;
    }
    slideshow_ = false;
    unschedule(SLIDESHOW_KEY);
    engine::platform::log(LOG_TAG, "the slideshow ends");
    SoundManage* sound = SoundManage::getInstance();
    sound->stopMusic();
    sound->playMusic(RES_SOUND_ID_MUSIC_MIAN);
}

// ----- for grown-ups -----

void AlbumWindow::askToRemove(int index)
{
    const int id = cakes_[static_cast<std::size_t>(index)].id;
    MessageBoxWindow* box = WindowsManager::getInstance()->showMsgBox(
        "Take this cake out of the album? Its photo in the pictures folder stays.", EMSG_BOX_YES_NO);
    if (box == nullptr) {
        return;
    }
    box->setLocalZOrder(CONFIRM_Z_ORDER);
    box->setMsgBtnYesCallBack([this, id] {
        CakeAlbum::removeCake(id);
        engine::platform::logf(LOG_TAG, "cake %d taken out of the album", id);
        loadCakes();
        showGrid();
    });
}

void AlbumWindow::close()
{
    stopSlideshow();
    engine::platform::log(LOG_TAG, "the album closes");
    closeOverlay();
}

void AlbumWindow::onBack()
{
    if (shown_ >= 0) {
        stopSlideshow();
        showGrid();
    } else {
        close();
    }
}
