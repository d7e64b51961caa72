/*
 * Shows a string through a label that the widget holds itself instead of adding it as a child. The
 * text and its style live in the widget's fields; each setter stores its value, then rebuildLabel
 * pushes them all to the label and takes over the label's size. Drawing hands the widget's
 * transform, opacity and colour on to the label.
 */
#include "engine/ui/Text.h"

#include "engine/scene/Label.h"

namespace engine::ui {

namespace {
TextHAlignment toLabelAlignment(Text::Alignment alignment)
{
    switch (alignment) {
    case Text::Alignment::CENTER:
        return TextHAlignment::CENTER;
    case Text::Alignment::RIGHT:
        return TextHAlignment::RIGHT;
    case Text::Alignment::LEFT:
        break;
    }
    return TextHAlignment::LEFT;
}
} // namespace

Text* Text::create()
{
    return createAutoreleased<Text>();
}

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize)
{
    return createAutoreleased<Text>(text, fontName, fontSize);
}

Text::Text() = default;
Text::~Text() = default;

bool Text::init()
{
    if (!Widget::init()) {
        return false;
    }
    label_ = Label::create(text_, fontName_, fontSize_);
    if (!label_) {
        return false;
    }
    // With its anchor at the bottom-left, the label's box starts at the widget's own origin and so
    // fills the content rectangle.
    label_->setAnchorPoint(Vec2::zero());
    rebuildLabel();
    return true;
}

bool Text::init(const std::string& text, const std::string& fontName, float fontSize)
{
    // Stored before init() runs, because init() creates the label from these fields.
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    return init();
}

void Text::setString(const std::string& text)
{
    text_ = text;
    rebuildLabel();
}

void Text::setFontSize(float size)
{
    fontSize_ = size;
    rebuildLabel();
}

void Text::setFontName(const std::string& fontName)
{
    fontName_ = fontName;
    rebuildLabel();
}

void Text::setTextColor(const Color4B& color)
{
    textColor_ = color;
    rebuildLabel();
}

void Text::setTextHorizontalAlignment(Alignment alignment)
{
    alignment_ = alignment;
    rebuildLabel();
}

void Text::rebuildLabel()
{
    // Without a label yet, setters only store their values; init() applies them later.
    if (!label_) {
        return;
    }
    if (label_->getFontFile() != fontName_) {
        label_->setFontFile(fontName_);
    }
    label_->setFontSize(fontSize_);
    label_->setTextColor(textColor_);
    label_->setHorizontalAlignment(toLabelAlignment(alignment_));
    label_->setString(text_);
    // The widget's size follows the text, so hit testing covers what is drawn.
    setContentSize(label_->getContentSize());
}

void Text::draw(render::Renderer& renderer, const AffineTransform& worldTransform, std::uint8_t displayedOpacity,
                Color3B displayedColor)
{
    if (label_) {
        label_->visit(renderer, worldTransform, displayedOpacity, displayedColor);
    }
}

Widget* Text::createCloneInstance() const
{
    return Text::create();
}

void Text::copySpecialProperties(const Widget* model)
{
    if (const auto* text = dynamic_cast<const Text*>(model)) {
        text_ = text->text_;
        fontName_ = text->fontName_;
        fontSize_ = text->fontSize_;
        textColor_ = text->textColor_;
        alignment_ = text->alignment_;
        // clone() has already copied the model's size; this replaces it with the size measured
        // from the copied text.
        rebuildLabel();
    }
}

} // namespace engine::ui
