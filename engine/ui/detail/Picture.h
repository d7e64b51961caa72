#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiTypes.h"

#include <cstdint>
#include <string>

namespace engine::render {
class SpriteFrame;
}

namespace engine::ui {

// One picture of a widget (an image view's image, a button state, a panel background): a file or a
// sprite frame, drawn as a plain sprite or as a nine-slice stretched over a box. It is not a child
// node, so widget trees, searches and clones never see it.
class Picture {
public:
    Picture();
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // False (logged) when the file or frame does not exist; the picture then draws nothing.
    // An empty name clears the picture.
    bool load(const std::string& name, TextureResType type);
    // Loads the same source, nine-slice settings included.
    void copyFrom(const Picture& other);
    bool isLoaded() const { return node_.get() != nullptr; }
    const std::string& getName() const { return name_; }
    TextureResType getType() const { return type_; }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    // Texels of the picture; a zero rectangle means the middle third.
    void setCapInsets(const Rect& insets);
    const Rect& getCapInsets() const { return capInsets_; }

    // Design units; zero when nothing is loaded.
    Size getOriginalSize() const { return originalSize_; }
    // The loaded picture as a frame (a whole file is a frame of its texture); nullptr when none.
    render::SpriteFrame* getSpriteFrame() const { return frame_.get(); }

    // Draws the picture over the box (0, 0, size) of the node whose world transform is given.
    void draw(render::Renderer& renderer, const AffineTransform& worldTransform, const Size& size, std::uint8_t opacity,
              Color3B color);

private:
    void rebuildNode();

    std::string name_;
    TextureResType type_ = TextureResType::LOCAL;
    bool scale9_ = false;
    Rect capInsets_;
    Size originalSize_;
    RefPtr<render::SpriteFrame> frame_;
    RefPtr<Node> node_;
};

} // namespace engine::ui
