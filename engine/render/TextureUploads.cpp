#include "engine/render/detail/TextureUploads.h"

#include "engine/render/Texture2D.h"
#include "engine/render/detail/GLContext.h"

#include <algorithm>
#include <chrono>

namespace engine::render {

TextureUploads& TextureUploads::getInstance()
{
    static TextureUploads uploads;
    return uploads;
}

namespace {

// Made before main, so that it outlives every cache made later: their textures leave the queue
// when the caches are destroyed at exit.
[[maybe_unused]] const TextureUploads& madeBeforeMain = TextureUploads::getInstance();

} // namespace

void TextureUploads::add(Texture2D* texture)
{
    if (std::find(waiting_.begin(), waiting_.end(), texture) == waiting_.end()) {
        waiting_.push_back(texture);
    }
}

void TextureUploads::remove(Texture2D* texture)
{
    std::erase(waiting_, texture);
}

void TextureUploads::uploadWithin(double budgetMs)
{
    if (!isGLContextAvailable() || budgetMs <= 0) {
        return;
    }
    const auto begun = std::chrono::steady_clock::now();
    const auto budget = std::chrono::duration<double, std::milli>(budgetMs);
    // At least one strip, so that the uploads go on however slow each strip is.
    do {
        if (waiting_.empty()) {
            return;
        }
        Texture2D* texture = waiting_.front();
        if (texture->uploadStrip()) {
            remove(texture); // if its last strip has not already done so
        }
    } while (std::chrono::steady_clock::now() - begun < budget);
}

} // namespace engine::render
