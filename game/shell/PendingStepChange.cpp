#include "game/shell/PendingStepChange.h"

#include "engine/base/Threads.h"
#include "engine/core/core.h"
#include "engine/events/events.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* POLL_KEY = "PendingStepChange::poll";
// Heard before every window's listeners.
constexpr int LISTEN_FIRST = -1000;
// A station's sheet decodes in a few frames; one whose decode never ends cannot hold the child
// for more than half a second.
constexpr int MAX_FRAMES_WAITED = 30;

engine::EventDispatcher& dispatcher()
{
    return engine::Director::getInstance().getEventDispatcher();
}

} // namespace

PendingStepChange::~PendingStepChange()
{
    cancel();
}

void PendingStepChange::start(const std::vector<std::string>& pictures, std::function<void()> change)
{
    cancel();
    engine::render::TextureCache& textures = engine::render::TextureCache::getInstance();
    for (const std::string& picture : pictures) {
        textures.prefetchImage(picture);
    }
    pictures_ = pictures;
    change_ = std::move(change);
    // Headless, the change waits for the frame's callbacks as it does on a device, though its
    // pictures count as ready.
    if (!engine::HAS_WORKER_THREADS || (picturesReady() && !textures.arePrefetchesReadyWhenAsked())) {
        makeChange();
        return;
    }
    listen();
    engine::Director::getInstance().getScheduler().schedule([this](float) { poll(); }, this, 0.0f, false, POLL_KEY);
}

void PendingStepChange::cancel()
{
    change_ = nullptr;
    pictures_.clear();
    framesWaited_ = 0;
    backPressesHeld_ = 0;
    stopListening();
    engine::Director::getInstance().getScheduler().unschedule(POLL_KEY, this);
}

bool PendingStepChange::picturesReady() const
{
    const engine::render::TextureCache& textures = engine::render::TextureCache::getInstance();
    // Virtual frames (headless) take no real time: a picture decoding ahead is ready when asked for.
    if (textures.arePrefetchesReadyWhenAsked()) {
        return true;
    }
    // A picture no longer waited for that is not a texture failed or is missing: its step shows
    // without it, as it would have without waiting.
    return std::all_of(pictures_.begin(), pictures_.end(), [&textures](const std::string& picture) {
        return textures.getTextureForKey(picture) != nullptr || !textures.isPrefetched(picture);
    });
}

void PendingStepChange::poll()
{
    if (picturesReady() || ++framesWaited_ >= MAX_FRAMES_WAITED) {
        makeChange();
    }
}

void PendingStepChange::makeChange()
{
    std::function<void()> change = std::move(change_);
    const int backPresses = backPressesHeld_;
    cancel();
    change();
    // As the child pressed them: each reaches the windows then shown, and may put off a change
    // of its own, which holds the presses after it.
    for (int press = 0; press < backPresses; ++press) {
        dispatcher().dispatchKey(engine::KeyCode::BACK, true);
        dispatcher().dispatchKey(engine::KeyCode::BACK, false);
    }
}

void PendingStepChange::listen()
{
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    dispatcher().addEventListenerWithFixedPriority(touches, LISTEN_FIRST);
    touches_ = touches;

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [](engine::KeyCode key, engine::Event* event) {
        if (key == engine::KeyCode::BACK) {
            event->stopPropagation();
        }
    };
    keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
        if (key == engine::KeyCode::BACK) {
            event->stopPropagation();
            ++backPressesHeld_;
        }
    };
    dispatcher().addEventListenerWithFixedPriority(keys, LISTEN_FIRST);
    keys_ = keys;
}

void PendingStepChange::stopListening()
{
    for (engine::EventListener** listener : {&touches_, &keys_}) {
        if (*listener != nullptr) {
            dispatcher().removeEventListener(*listener);
            *listener = nullptr;
        }
    }
}
