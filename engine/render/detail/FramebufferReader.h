#pragma once

#include "engine/render/Image.h"

namespace engine::render {

// The pixels of a frame buffer's colour attachment, top row first (GL reads bottom row first),
// premultiplied as drawn. The previous frame-buffer binding is restored. Empty without a context.
Image readFramebufferPixels(unsigned framebuffer, int width, int height);

} // namespace engine::render
