#include "game/component/GraphicsBoardTool.h"

#include "engine/platform/platform.h"

GraphicsBoardTool* GraphicsBoardTool::Create(GraphicsBoard* board)
{
    return engine::createAutoreleased<GraphicsBoardTool>(board);
}

bool GraphicsBoardTool::Init(GraphicsBoard* board)
{
    snapshots_.clear();
    if (!board) {
        engine::platform::log(GraphicsBoard::LOG_TAG, "GraphicsBoardTool needs a board");
        return false;
    }
    board_ = board;
    return true;
}

void GraphicsBoardTool::PushRender()
{
    // board_ stays empty until Init has accepted a board, so the paint is reached through a null
    // check.
    engine::RenderTexture* paint = board_ ? board_->render_texture() : nullptr;
    if (!paint) {
        engine::platform::log(GraphicsBoard::LOG_TAG, "PushRender: the board has no paint texture");
        return;
    }
    const engine::render::Image image = paint->newImage();
    engine::render::Texture2D* texture = image.isEmpty() ? nullptr : engine::render::Texture2D::createWithImage(image);
    engine::Sprite* snapshot = texture ? engine::Sprite::createWithTexture(texture) : nullptr;
    if (!snapshot) {
        engine::platform::log(GraphicsBoard::LOG_TAG, "PushRender: the snapshot sprite cannot be made");
        return;
    }
    snapshots_.emplace_back(snapshot);
}

void GraphicsBoardTool::PopRender()
{
    if (snapshots_.empty()) {
        return;
    }
    // This local reference keeps the sprite alive through the ReplaceDisplay call, after pop_back
    // has dropped the one held by the stack.
    engine::RefPtr<engine::Sprite> newest = snapshots_.back();
    snapshots_.pop_back();
    board_->ReplaceDisplay(newest.get());
}

void GraphicsBoardTool::ClearRenders(bool clearBoard)
{
    snapshots_.clear();
    if (clearBoard && board_) {
        board_->ClearRenderTexture();
    }
}

std::vector<engine::Sprite*> GraphicsBoardTool::render_sprites() const
{
    std::vector<engine::Sprite*> sprites;
    sprites.reserve(snapshots_.size());
    for (const engine::RefPtr<engine::Sprite>& snapshot : snapshots_) {
        sprites.push_back(snapshot.get());
    }
    return sprites;
}
