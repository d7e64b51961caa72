/*
 * Draws one of three pictures by the widget's state, with an optional title label on top. The
 * normal picture alone sets the content size, and whichever picture is shown is drawn at that
 * size. The title setters store their value and call rebuildTitle, which creates, updates or drops
 * the label, so they work in any order. The picture is chosen afresh on each draw, so a state
 * change needs no call here.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Label.h"
#include "engine/ui/detail/Shapes.h"

namespace engine::ui {

Button* Button::create()
{
    return createAutoreleased<Button>();
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type)
{
    return createAutoreleased<Button>(normal, pressed, disabled, type);
}

Button::Button()
{
    // The base version is enough here: no picture is loaded yet, so there is no size to take.
    Widget::ignoreContentAdaptWithSize(true);
}

Button::~Button() = default;

bool Button::init()
{
    if (!Widget::init()) {
        return false;
    }
    setTouchEnabled(true);
    return true;
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                  TextureResType type)
{
    // This call is virtual, so a subclass's init() runs before the pictures are loaded.
    if (!init()) {
        return false;
    }
    loadTextures(normal, pressed, disabled, type);
    return true;
}

// ----- pictures -----

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type)
{
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type)
{
    normal_.load(name, type);
    adaptSizeToPicture();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type)
{
    pressed_.load(name, type);
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type)
{
    disabled_.load(name, type);
}

// All three pictures get the same setting, which lets isScale9Enabled ask the normal one alone.
void Button::setScale9Enabled(bool enabled)
{
    normal_.setScale9Enabled(enabled);
    pressed_.setScale9Enabled(enabled);
    disabled_.setScale9Enabled(enabled);
}

void Button::setCapInsets(const Rect& insets)
{
    normal_.setCapInsets(insets);
    pressed_.setCapInsets(insets);
    disabled_.setCapInsets(insets);
}

// Switching this on takes the normal picture's size at once; when it is off, adaptSizeToPicture
// does nothing.
void Button::ignoreContentAdaptWithSize(bool ignore)
{
    Widget::ignoreContentAdaptWithSize(ignore);
    adaptSizeToPicture();
}

void Button::adaptSizeToPicture()
{
    if (isIgnoreContentAdaptWithSize()) {
        setContentSize(normal_.getOriginalSize());
    }
}

// ----- title -----

void Button::setTitleText(const std::string& text)
{
    titleText_ = text;
    rebuildTitle();
}

void Button::setTitleFontSize(float size)
{
    titleFontSize_ = size;
    rebuildTitle();
}

void Button::setTitleColor(const Color3B& color)
{
    titleColor_ = color;
    rebuildTitle();
}

void Button::setTitleFontName(const std::string& fontName)
{
    titleFontName_ = fontName;
    rebuildTitle();
}

void Button::rebuildTitle()
{
    // Only the label goes; font, size and colour stay in the members for the next non-empty text.
    if (titleText_.empty()) {
        title_ = nullptr;
        return;
    }
    if (!title_) {
        title_ = Label::create(titleText_, titleFontName_, titleFontSize_);
        // The title stays null after a failure, so the next title setter tries again.
        if (!title_) {
            return;
        }
        title_->setAnchorPoint(Vec2::anchorMiddle());
        title_->setHorizontalAlignment(TextHAlignment::CENTER);
    }
    if (title_->getFontFile() != titleFontName_) {
        title_->setFontFile(titleFontName_);
    }
    title_->setFontSize(titleFontSize_);
    // A new label passes through here too, as its creation took no colour.
    title_->setTextColor(Color4B{titleColor_, 255});
    title_->setString(titleText_);
}

// ----- drawing -----

void Button::draw(render::Renderer& renderer, const AffineTransform& worldTransform, std::uint8_t displayedOpacity,
                  Color3B displayedColor)
{
    const Size& size = getContentSize();
    // Disabled and not bright look the same, and both win over the pressed picture.
    const bool dim = !isEnabled() || !isBright();
    if (dim && disabled_.isLoaded()) {
        disabled_.draw(renderer, worldTransform, size, displayedOpacity, displayedColor);
    } else if (dim) {
        // Only the picture is dimmed; the title below is still drawn with the plain displayed
        // colour.
        normal_.draw(renderer, worldTransform, size, displayedOpacity, multiplyColors(displayedColor, DIM_COLOR));
    } else if (isHighlighted() && pressed_.isLoaded()) {
        pressed_.draw(renderer, worldTransform, size, displayedOpacity, displayedColor);
    } else {
        normal_.draw(renderer, worldTransform, size, displayedOpacity, displayedColor);
    }
    if (title_) {
        // Placed on each draw because the content size can change between draws. The label's
        // anchor is its middle, so a 200 by 80 button puts it at (100, 40).
        title_->setPosition(Vec2{size.width * 0.5f, size.height * 0.5f});
        title_->visit(renderer, worldTransform, displayedOpacity, displayedColor);
    }
}

// ----- cloning -----

Widget* Button::createCloneInstance() const
{
    return Button::create();
}

// A model that is null or not a button leaves this one unchanged.
void Button::copySpecialProperties(const Widget* model)
{
    if (const auto* button = dynamic_cast<const Button*>(model)) {
        normal_.copyFrom(button->normal_);
        pressed_.copyFrom(button->pressed_);
        disabled_.copyFrom(button->disabled_);
        titleText_ = button->titleText_;
        titleFontSize_ = button->titleFontSize_;
        titleColor_ = button->titleColor_;
        titleFontName_ = button->titleFontName_;
        // The title fields were copied without their setters, so one rebuild here gives the clone
        // its own label with all of them applied.
        rebuildTitle();
        // Copied explicitly, since a model that ignores its picture's size may have any other
        // size.
        setContentSize(button->getContentSize());
    }
}

} // namespace engine::ui
