#pragma once

#include <string>

namespace engine::render {

// Writes `text` to the debug log under the "render" tag the first time `key` is seen, so a
// picture missing from every frame's layout costs one line, not one per frame.
void logOnce(const std::string& key, const std::string& text);
// Always writes.
void logRender(const std::string& text);

} // namespace engine::render
