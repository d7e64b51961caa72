#pragma once

#include "engine/base/base.h"
#include "engine/scene/scene.h"
#include "game/component/GraphicsBoard.h"

#include <vector>

// Undo for a paint board: snapshots of its paint, newest last.
class GraphicsBoardTool : public engine::Ref {
public:
    // Autoreleased; null without a board.
    static GraphicsBoardTool* Create(GraphicsBoard* board);

    GraphicsBoardTool() = default;
    // board: retained for the tool's life.
    bool Init(GraphicsBoard* board);
    // The engine's two-phase creation calls this.
    bool init(GraphicsBoard* board) { return Init(board); }

    // Keeps a copy of the paint as it is now.
    void PushRender();
    // Puts the newest copy back on the board and forgets it; nothing without a copy.
    void PopRender();
    // Forgets every copy; clearBoard: the paint becomes transparent too.
    void ClearRenders(bool clearBoard);
    // Oldest first; owned by the tool.
    std::vector<engine::Sprite*> render_sprites() const;

private:
    engine::RefPtr<GraphicsBoard> board_;
    std::vector<engine::RefPtr<engine::Sprite>> snapshots_;
};
