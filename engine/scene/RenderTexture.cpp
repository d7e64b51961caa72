#include "engine/scene/RenderTexture.h"

#include "engine/base/Threads.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Renderer.h"
#include "engine/render/detail/FramebufferReader.h"
#include "engine/render/detail/LogOnce.h"

#include <GLES2/gl2.h>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace engine {

namespace {

// Runs `function` on the main thread in a frame after `frame` (the frame the save started in):
// a worker that finishes within the same frame must not answer before that frame is over.
void deliverInLaterFrame(Scheduler& scheduler, std::uint64_t frame, std::function<void()> function)
{
    scheduler.performInMainThread([&scheduler, frame, function = std::move(function)]() mutable {
        // Queues itself again until the frame count has moved on: a save begun in frame 100 is put
        // off while the count is 100 and answers once it reads 101.
        if (Director::getInstance().getTotalFrames() <= frame) {
            deliverInLaterFrame(scheduler, frame, std::move(function));
            return;
        }
        function();
    });
}

// The saves whose worker has not finished writing yet, across every render texture.
struct SavesInFlight {
    std::mutex mutex;
    std::condition_variable finished;
    int count = 0;
};

SavesInFlight& savesInFlight()
{
    static SavesInFlight saves;
    return saves;
}

} // namespace

void RenderTexture::waitForSaves()
{
    SavesInFlight& saves = savesInFlight();
    std::unique_lock lock(saves.mutex);
    saves.finished.wait(lock, [&saves] { return saves.count == 0; });
}

struct RenderTexture::SaveState {
    std::string path;
    SaveCallback callback;
    // Retained on the main thread when the save starts, released there once it has answered.
    RenderTexture* owner = nullptr;
    // The worker writes this before it posts the answer, and the main thread reads it only inside
    // that answer.
    bool ok = false;
    // Tells joinFinishedJobs that the encoding is over. The worker still has its answer to post
    // after setting it, so a join may wait a moment.
    std::atomic<bool> done{false};
};

void RenderTexture::FramebufferDeleter::operator()(unsigned name) const
{
    glDeleteFramebuffers(1, &name);
}

RenderTexture* RenderTexture::create(int width, int height)
{
    return createAutoreleased<RenderTexture>(width, height);
}

RenderTexture* RenderTexture::create(int width, int height, PixelFormat)
{
    return create(width, height);
}

RenderTexture::~RenderTexture()
{
    // Every save has answered by now (each kept this node alive); the workers are ending.
    for (SaveJob& job : saveJobs_) {
        // Destroying a std::thread that is still joinable would end the program.
        if (job.worker.joinable()) {
            job.worker.join();
        }
    }
}

bool RenderTexture::init(int width, int height)
{
    if (!Node::init()) {
        return false;
    }
    if (!Director::getInstance().getRenderer() || !render::isGLContextAvailable()) {
        render::logRender("a render texture needs the renderer and a GL context");
        return false;
    }
    render::Texture2D* texture = render::Texture2D::createEmpty(width, height);
    if (!texture || texture->getName() == 0) {
        render::logRender("cannot make a render texture of " + std::to_string(width) + " x " + std::to_string(height));
        return false;
    }
    width_ = width;
    height_ = height;
    texture_ = texture;

    // The caller's frame buffer binding is put back before the status is checked, so a failed init
    // leaves it unchanged too.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    // Owned by the handle from here on, so the early return below needs no delete of its own.
    framebuffer_ = render::GLHandle<FramebufferDeleter>(framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->getName(), 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        render::logRender("render texture frame buffer incomplete");
        return false;
    }

    sprite_ = Sprite::createWithTexture(texture);
    // The texture holds the bottom row first; flipped, the sprite shows the drawing upright.
    sprite_->setFlippedY(true);
    addChild(sprite_.get());
    return true;
}

void RenderTexture::begin()
{
    render::Renderer* renderer = Director::getInstance().getRenderer();
    if (!renderer || framebuffer_.get() == 0) {
        render::logOnce("rendertexture:begin", "render texture begin without a renderer or a GL context");
        return;
    }
    const Size pixels{float(width_), float(height_)};
    renderer->pushRenderTarget(framebuffer_.get(), pixels, Rect{Vec2{}, pixels});
    texture_->noteDrawnInto();
    // Counted only after a successful push; beginWithClear, end and visitNode rely on this to know
    // whether a target is open.
    ++beginDepth_;
}

void RenderTexture::beginWithClear(const Color4F& color)
{
    begin();
    // begin() was refused, so clearing now would wipe whatever target is currently bound.
    if (beginDepth_ == 0) {
        return;
    }
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void RenderTexture::end()
{
    render::Renderer* renderer = Director::getInstance().getRenderer();
    // An end() without a matching begin() must not pop a target that someone else pushed.
    if (beginDepth_ == 0 || !renderer) {
        return;
    }
    renderer->popRenderTarget();
    --beginDepth_;
}

void RenderTexture::clear(const Color4F& color)
{
    beginWithClear(color);
    end();
}

void RenderTexture::visitNode(Node& node)
{
    visitNode(node, AffineTransform::identity());
}

void RenderTexture::visitNode(Node& node, const AffineTransform& parentTransform)
{
    render::Renderer* renderer = Director::getInstance().getRenderer();
    if (!renderer) {
        return;
    }
    // Drawing outside begin/end would land on the screen; wrap it instead.
    const bool wrap = beginDepth_ == 0;
    if (wrap) {
        begin();
    }
    // Full opacity and white stand in for the parents, so their fading and tinting do not reach
    // the picture.
    node.visit(*renderer, parentTransform, 255, Color3B::white());
    if (wrap) {
        end();
    }
}

render::Image RenderTexture::newImage()
{
    render::Image image;
    render::Renderer* renderer = Director::getInstance().getRenderer();
    if (!renderer || framebuffer_.get() == 0) {
        render::logRender("render texture read back without a GL context");
        return image;
    }
    // Batched drawing has to reach the frame buffer before its pixels are read.
    renderer->flush();
    return render::readFramebufferPixels(framebuffer_.get(), width_, height_);
}

void RenderTexture::saveToFile(const std::string& path, SaveCallback callback)
{
    saveToFile(path, render::Image::formatForPath(path), std::move(callback));
}

void RenderTexture::saveToFile(const std::string& path, render::Image::Format format, SaveCallback callback)
{
    joinFinishedJobs();
    auto state = std::make_shared<SaveState>();
    state->path = path;
    state->callback = std::move(callback);
    state->owner = this;
    retain();
    Scheduler& scheduler = Director::getInstance().getScheduler();
    const std::uint64_t frame = Director::getInstance().getTotalFrames();
    // Runs on the main thread; callback and owner are only ever touched there.
    auto answer = [&scheduler, frame, state] {
        deliverInLaterFrame(scheduler, frame, [state] {
            SaveCallback callback = std::move(state->callback);
            state->callback = nullptr;
            if (callback) {
                callback(state->ok, state->path);
            }
            std::exchange(state->owner, nullptr)->release();
        });
    };
    render::Image image = newImage();
    if (image.isEmpty()) {
        render::logRender("nothing to save to " + path);
        answer();
        return;
    }
    {
        std::lock_guard lock(savesInFlight().mutex);
        ++savesInFlight().count;
    }
    auto save = [image = std::move(image), format, answer, state] {
        state->ok = image.saveToFile(state->path, format);
        if (!state->ok) {
            render::logRender("render texture not saved: " + state->path);
        }
        state->done = true;
        answer();
        SavesInFlight& saves = savesInFlight();
        {
            std::lock_guard lock(saves.mutex);
            --saves.count;
        }
        saves.finished.notify_all();
    };
    if (!HAS_WORKER_THREADS) {
        save(); // the answer still comes in a later frame
        return;
    }
    saveJobs_.push_back({std::thread(std::move(save)), std::move(state)});
}

void RenderTexture::joinFinishedJobs()
{
    for (auto it = saveJobs_.begin(); it != saveJobs_.end();) {
        if (it->state->done) {
            // The thread must be joined before erase destroys it; erase returns the next job, so
            // only the other branch advances.
            it->worker.join();
            it = saveJobs_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
