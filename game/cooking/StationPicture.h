#pragma once

#include "engine/scene/scene.h"
#include "engine/ui/ui.h"

// The picture of a station as the photo and share pages take it: the window's widget tree drawn
// off-screen without its Return button.
class StationPicture {
public:
    // An autoreleased render texture of `size` holding `root` drawn with `returnButton` (may be
    // null) hidden for the moment of drawing; null without a root or GL.
    static engine::RenderTexture* render(engine::ui::Widget* root, engine::ui::Widget* returnButton,
                                         const engine::Size& size);
};
