/*
 * Draws a station's widget tree into a texture with the Return button switched off during the
 * pass. Both early exits come before the button is touched, so a failed call leaves it as it was.
 */
#include "game/cooking/StationPicture.h"

engine::RenderTexture* StationPicture::render(engine::ui::Widget* root, engine::ui::Widget* returnButton,
                                              const engine::Size& size)
{
    if (root == nullptr) {
        return nullptr;
    }
    engine::RenderTexture* picture =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (picture == nullptr) {
        return nullptr;
    }
    // Half the size centres the picture: 960 by 640 gives (480, 320).
    picture->setPosition(size.width / 2.0f, size.height / 2.0f);
    // Hidden for the moment of drawing only; a button hidden during a drag stays hidden.
    const bool returnShown = returnButton != nullptr && returnButton->isVisible();
    if (returnButton != nullptr) {
        returnButton->setVisible(false);
    }
    picture->begin();
    picture->visitNode(*root);
    picture->end();
    if (returnButton != nullptr) {
        returnButton->setVisible(returnShown);
    }
    return picture;
}
