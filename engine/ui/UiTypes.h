#pragma once

namespace engine::ui {

enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };

// Where a picture comes from: a file path, or a frame of a loaded sprite sheet.
enum class TextureResType { LOCAL, PLIST };

} // namespace engine::ui
