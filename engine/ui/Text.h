#pragma once

#include "engine/base/RefPtr.h"
#include "engine/ui/Widget.h"

namespace engine {
class Label;
}

namespace engine::ui {

// A line (or lines, at "\n") of text. Its content size is the text's box.
class Text : public Widget {
public:
    enum class Alignment { LEFT, CENTER, RIGHT };

    static Text* create();
    // fontName: a font file path, "" = the engine's default font; fontSize in design units.
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);
    Text();
    ~Text() override;
    bool init() override;
    bool init(const std::string& text, const std::string& fontName, float fontSize);

    // UTF-8.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }
    // Straight alpha; the node colour (setColor) tints on top of it.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return textColor_; }
    // How lines of different lengths line up.
    void setTextHorizontalAlignment(Alignment alignment);
    Alignment getTextHorizontalAlignment() const { return alignment_; }

    void draw(render::Renderer& renderer, const AffineTransform& worldTransform, std::uint8_t displayedOpacity,
              Color3B displayedColor) override;

    static constexpr Color4B DEFAULT_COLOR{0x3D, 0x2C, 0x2E, 255};

protected:
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    void rebuildLabel();

    std::string text_;
    std::string fontName_;
    float fontSize_ = 28.0f;
    Color4B textColor_ = DEFAULT_COLOR;
    Alignment alignment_ = Alignment::LEFT;
    RefPtr<Label> label_;
};

} // namespace engine::ui
