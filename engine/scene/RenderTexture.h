#pragma once

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/GLHandle.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// An off-screen picture to draw nodes into. One pixel is one design unit; between begin() and
// end() the world's design point (0, 0) is the texture's bottom-left pixel, so a node visited
// into it lands where its own position says.
//
// The texture holds the drawing bottom row first (as GL draws), so a plain sprite of
// getSprite()->getTexture() shows it upside down; getSprite() itself is flipped to show it
// upright and is the child this node draws, centred on the node's position.
//
// Drawing happens at once: begin() flushes what the renderer batched and redirects drawing until
// end(). It needs the Director's renderer; without one (no GL) create() gives nullptr.
class RenderTexture : public Node {
public:
    // The only pixel format: 8 bits per channel with alpha.
    enum class PixelFormat { RGBA8888 };
    // Pixels = design units.
    static RenderTexture* create(int width, int height);
    static RenderTexture* create(int width, int height, PixelFormat format);
    RenderTexture() = default;
    ~RenderTexture() override;
    bool init(int width, int height);

    // Nested begins (of this or another render texture) work; each end() restores the target
    // before it.
    void begin();
    void beginWithClear(const Color4F& color);
    void end();
    // Clears to the colour now (between frames or inside begin/end).
    void clear(const Color4F& color);
    // Draws the node with its own transform (its parents ignored) into the texture; call between
    // begin and end.
    void visitNode(Node& node);
    // Same, with the space the node's position is in mapped to the texture by parentTransform.
    void visitNode(Node& node, const AffineTransform& parentTransform);

    // The pixels, top row first (as a picture file stores them), premultiplied.
    render::Image newImage();
    using SaveCallback = std::function<void(bool ok, const std::string& path)>;
    // Reads the pixels now and encodes them on a worker thread; `callback` (optional) is called
    // on the main thread in a later frame with the outcome. A path that cannot be written gives
    // a logged reason and callback(false, path). The save keeps this node alive until it has
    // answered, so a temporary render texture can be saved and forgotten.
    void saveToFile(const std::string& path, render::Image::Format format, SaveCallback callback = {});
    // The format by extension (".jpg"/".jpeg" JPEG, else PNG).
    void saveToFile(const std::string& path, SaveCallback callback = {});
    // Blocks until every save of every render texture has encoded and written its file, so its
    // answer comes in the next frame. The headless host calls it before each frame: a run's saves
    // then answer at the same frame whatever the machine's load.
    static void waitForSaves();

    Sprite* getSprite() const { return sprite_.get(); }
    render::Texture2D* getTexture() const { return texture_.get(); }
    // Pixels.
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }

private:
    struct FramebufferDeleter {
        void operator()(unsigned name) const;
    };
    // Shared by the main thread and one worker; the callback is only touched on the main thread.
    struct SaveState;
    struct SaveJob {
        std::thread worker;
        std::shared_ptr<SaveState> state;
    };
    void joinFinishedJobs();

    int width_ = 0;
    int height_ = 0;
    RefPtr<render::Texture2D> texture_;
    RefPtr<Sprite> sprite_;
    render::GLHandle<FramebufferDeleter> framebuffer_;
    int beginDepth_ = 0;
    std::vector<SaveJob> saveJobs_;
};

} // namespace engine
