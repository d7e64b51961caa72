#include "game/decoration/ShareWindow.h"

#include "engine/platform/platform.h"
#include "engine/render/render.h"
#include "game/data/CakeAlbum.h"
#include "game/data/MessageTbl.h"
#include "game/data/WindowsPathTbl.h"
#include "game/platform/QorJni.h"
#include "game/platform/SoundManage.h"
#include "game/shell/ButtonTouch.h"
#include "game/shell/MessageBoxWindow.h"
#include "game/shell/WindowsManager.h"
#include "game/util/DesignMetrics.h"

namespace {

constexpr const char* LOG_TAG = "ShareWindow";
// The saved tick sits on the Photos button's upper right rim: this share of its size across and up.
constexpr float TICK_AT = 0.82f;
// Where the logo sits on the picture, before the screen factors.
const engine::Vec2 LOGO_AT{150.0f, 400.0f};
constexpr int HOLDER_Z_ORDER = -1;

} // namespace

ShareWindow::ShareWindow()
{
    WindowsPathTbl::getInstance()->loadImgByWindowIndex(EWINDOW_SHARE);
    QorJni::getInstance()->hideBannerAD();
}

ShareWindow::~ShareWindow()
{
    *alive_ = false;
    WindowsPathTbl::getInstance()->clearImgByWindowIndex(EWINDOW_SHARE);
}

bool ShareWindow::init()
{
    if (!WindowBase::init()) {
        return false;
    }
    QorJni::getInstance()->hideBannerAD();
    // This must come before addPictureImg, which draws with the holder, the render texture and the
    // photo panel made here.
    initUI();
    addPictureImg();
    QorJni::getInstance()->hideBannerAD();
    SoundManage::getInstance()->playSound(RES_SOUND_ID_MENUFRAME_CAMERA);
    return true;
}

void ShareWindow::initUI()
{
    windowSize_ = getContentSize();
    if (engine::ui::Widget* root = loadRootLayout(EWINDOW_SHARE, LOG_TAG)) {
        stretchToScreen(root->getChildByName("bg"));
        // The card stays in the middle of a taller screen.
        if (engine::Node* card = root->getChildByName("Panel_Card")) {
            card->setPositionY(card->getPositionY() * DZ_SCALE_H);
        }
    }
    using namespace std::placeholders;
    if ((btnClose_ = seekWidget("Button_close")) != nullptr) {
        btnClose_->addTouchEventListener(std::bind(&ShareWindow::btnShareCloseCallBack, this, _1, _2));
    }
    if ((btnPhotos_ = seekWidget("Button_photos")) != nullptr) {
        btnPhotos_->addTouchEventListener(std::bind(&ShareWindow::btnPhotoCallBack, this, _1, _2));
    }
    if ((btnEmail_ = seekWidget("Button_email")) != nullptr) {
        btnEmail_->addTouchEventListener(std::bind(&ShareWindow::btnEmailCallBack, this, _1, _2));
    }
    panelPhoto_ = seekWidget("Panel_photo");
    pictureHolder_ = engine::Sprite::create();
    // The holder is an empty sprite in the middle of the window, so layers added at its origin
    // come out centred on the picture.
    pictureHolder_->setPosition(windowSize_.width / 2.0f, windowSize_.height / 2.0f);
    pictureHolder_->setVisible(false);
    addChild(pictureHolder_, HOLDER_Z_ORDER);
    // This texture is never added to the scene, so the RefPtr is what keeps it for the preview
    // that shows it.
    composed_ = engine::RefPtr<engine::RenderTexture>(
        engine::RenderTexture::create(static_cast<int>(windowSize_.width), static_cast<int>(windowSize_.height)));
    if (composed_) {
        composed_->setPosition(windowSize_.width / 2.0f, windowSize_.height / 2.0f);
    }
}

void ShareWindow::addPictureImg()
{
    for (engine::RenderTexture* picture : WindowsManager::getInstance()->getRenderTextures()) {
        // The pictures keep their windows' order; flipped, the texture reads upright.
        engine::Sprite* layer = engine::Sprite::createWithTexture(picture->getTexture());
        layer->setFlippedY(true);
        pictureHolder_->addChild(layer, picture->getLocalZOrder());
    }
    if (engine::ui::ImageView* logo = engine::ui::ImageView::create(LOGO_FRAME, engine::ui::TextureResType::PLIST)) {
        // LOGO_AT counts from the picture's corner but the holder's origin is its centre, so half
        // the window is taken off: in a 960 by 640 window with both factors 1, (150, 400) becomes
        // (-330, 80).
        logo->setPosition(engine::Vec2{LOGO_AT.x * DZ_SCALE_W, LOGO_AT.y * DZ_SCALE_H} -
                          engine::Vec2{windowSize_.width / 2.0f, windowSize_.height / 2.0f});
        pictureHolder_->addChild(logo);
    }
    if (!composed_ || panelPhoto_ == nullptr) {
        return;
    }
    // An invisible node is skipped when visited, so the holder is shown just for the drawing and
    // hidden again before it can appear on the screen.
    pictureHolder_->setVisible(true);
    composed_->beginWithClear(engine::Color4F{1.0f, 1.0f, 1.0f, 1.0f});
    composed_->visitNode(*pictureHolder_);
    composed_->end();
    pictureHolder_->setVisible(false);

    // An earlier preview is found by its tag and removed, so previews do not pile up in the panel.
    panelPhoto_->removeChildByTag(PREVIEW_TAG);
    engine::Sprite* preview = engine::Sprite::createWithTexture(composed_->getTexture());
    preview->setFlippedY(true);
    const engine::Size& panel = panelPhoto_->getContentSize();
    const engine::Size& picture = preview->getContentSize();
    preview->setPosition(panel.width / 2.0f, panel.height / 2.0f);
    // Each axis is scaled by itself so that the picture fills the panel; a 480 by 320 panel and a
    // 960 by 640 picture give 0.5 both ways. An empty picture would mean dividing by zero.
    if (picture.width > 0.0f && picture.height > 0.0f) {
        preview->setScale(panel.width / picture.width, panel.height / picture.height);
    }
    panelPhoto_->addChild(preview, 0, PREVIEW_TAG);
}

engine::RenderTexture* ShareWindow::renderHolder()
{
    // The saved photo gets a texture of its own, which leaves the one behind the preview
    // untouched. On null the caller saves nothing and a later press can try again.
    engine::RenderTexture* picture =
        engine::RenderTexture::create(static_cast<int>(windowSize_.width), static_cast<int>(windowSize_.height));
    if (picture == nullptr) {
        return nullptr;
    }
    pictureHolder_->setVisible(true);
    // The ground is opaque white because the picture is saved as JPEG, which keeps no
    // transparency.
    picture->beginWithClear(engine::Color4F{1.0f, 1.0f, 1.0f, 1.0f});
    picture->visitNode(*pictureHolder_);
    picture->end();
    pictureHolder_->setVisible(false);
    return picture;
}

void ShareWindow::saveCapturePicture()
{
    if (!capturePath_.empty()) {
        // A save is being written: no second file.
        return;
    }
    const std::string path = QorJni::getInstance()->getCaptureImgPath();
    if (path.empty()) {
        engine::platform::log(LOG_TAG, "saveCapturePicture: the host gave no capture path; nothing saved");
        return;
    }
    engine::RenderTexture* picture = renderHolder();
    if (picture == nullptr) {
        return;
    }
    capturePath_ = path;
    photoTaken_ = true;
    std::weak_ptr<bool> alive = alive_;
    // The album keeps its copy once the photo itself is saved, from the same pixels.
    const engine::render::Image albumCopy = CakeAlbum::shrink(picture->newImage());
    picture->saveToFile(path, engine::render::Image::Format::JPEG,
                        [this, alive, albumCopy](bool ok, const std::string& written) {
                            if (ok) {
                                CakeAlbum::addPhoto(albumCopy, written);
                            }
                            const auto living = alive.lock();
                            if (!living || !*living) {
                                // The window has closed; the file is still the child's photo.
                                if (ok) {
                                    QorJni::getInstance()->FlushCapturePicture(written.c_str());
                                }
                                return;
                            }
                            onSaveDone(ok, written);
                        });
}

void ShareWindow::onSaveDone(bool ok, const std::string& path)
{
    capturePath_.clear();
    if (!ok) {
        engine::platform::logf(LOG_TAG, "the photo could not be saved to %s", path.c_str());
        // Nothing was saved: the next press tries again rather than saying it is saved.
        photoTaken_ = false;
        emailWaitingForSave_ = false;
        return;
    }
    savedPath_ = path;
    QorJni::getInstance()->FlushCapturePicture(savedPath_.c_str());
    saved_ = true;
    showSaved();
    if (emailWaitingForSave_) {
        emailWaitingForSave_ = false;
        shareToEmailCallback(savedPath_);
    }
}

void ShareWindow::showSaved()
{
    if (btnPhotos_ == nullptr || btnPhotos_->getChildByTag(SAVED_TICK_TAG) != nullptr) {
        return;
    }
    SoundManage::getInstance()->playSound(RES_SOUND_ID_EFFECT_PROPSPUTRIGHT);
    const engine::Size& button = btnPhotos_->getContentSize();
    engine::ui::ImageView* tick = engine::ui::ImageView::create(SAVED_TICK_FRAME, engine::ui::TextureResType::PLIST);
    tick->setPosition(engine::Vec2{button.width * TICK_AT, button.height * TICK_AT});
    tick->setScale(0.0f);
    btnPhotos_->addChild(tick, 1, SAVED_TICK_TAG);
    tick->runAction(engine::Sequence::create({engine::ScaleTo::create(SAVED_POP_SECONDS, SAVED_POP_SCALE),
                                              engine::ScaleTo::create(SAVED_POP_SECONDS, 1.0f)}));
    const float rest = btnPhotos_->getScale();
    btnPhotos_->runAction(engine::Sequence::create({engine::ScaleTo::create(SAVED_POP_SECONDS, rest * SAVED_POP_SCALE),
                                                    engine::ScaleTo::create(SAVED_POP_SECONDS, rest)}));
}

void ShareWindow::FlushCapturePicture()
{
    // Without a saved file saved_ must stay false, or the photos button would announce a photo
    // that does not exist.
    if (savedPath_.empty()) {
        return;
    }
    QorJni::getInstance()->FlushCapturePicture(savedPath_.c_str());
    saved_ = true;
}

void ShareWindow::shareToEmailCallback(const std::string& path)
{
    QorJni::getInstance()->shareToEmail(path.c_str());
}

void ShareWindow::btnPhotoCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (ButtonTouch::clicked(type)) {
        if (saved_) {
            WindowsManager::getInstance()->showMsgBox(MessageTbl::getInstance()->getStringByID(SAVED_MESSAGE_ID),
                                                      EMSG_BOX_OK);
        } else {
            saveCapturePicture();
        }
    }
}

void ShareWindow::btnEmailCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (ButtonTouch::clicked(type)) {
        if (!savedPath_.empty()) {
            shareToEmailCallback(savedPath_);
            return;
        }
        saveCapturePicture();
        // Handed over once the file is really written.
        emailWaitingForSave_ = !capturePath_.empty();
    }
}

void ShareWindow::btnShareCloseCallBack(engine::Ref*, engine::ui::TouchEventType type)
{
    if (ButtonTouch::clicked(type)) {
        if (btnClose_ != nullptr) {
            btnClose_->setTouchEnabled(false);
        }
        engine::NotificationCenter::getInstance().postNotification(CLOSE_NOTIFICATION);
        runAction(
            engine::Sequence::create({engine::EaseBackIn::create(engine::ScaleTo::create(CLOSE_SECONDS, CLOSE_SCALE)),
                                      engine::CallFunc::create([this] { onCloseButtonCallback(); })}));
    }
}

void ShareWindow::onCloseButtonCallback()
{
    WindowsManager::getInstance()->clearWindow(EWINDOW_SHARE);
}

void ShareWindow::onKeyReleased(engine::KeyCode key, engine::Event* event)
{
    if (key != engine::KeyCode::BACK || !isShowBtn_) {
        return;
    }
    isShowBtn_ = false;
    // Stopping the event keeps the same key release from also acting on a window underneath. The
    // back key clears the window directly, without the closing animation.
    if (event != nullptr) {
        event->stopPropagation();
    }
    WindowsManager::getInstance()->clearWindow(EWINDOW_SHARE);
}

engine::RenderTexture* ShareWindow::getPictureRender()
{
    return renderRootLayoutWithout({});
}
