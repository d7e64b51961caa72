#pragma once

#include <cstddef>
#include <deque>

namespace engine::render {

class Texture2D;

// The textures whose pixels wait for the GPU, oldest first. Each frame uploads them a strip of rows
// at a time until its budget of milliseconds is spent, so that pictures decoded ahead reach the GPU
// over several frames instead of all in the frame that shows them; a texture drawn before its turn
// uploads the rest of its rows at once. Main thread only.
class TextureUploads {
public:
    static TextureUploads& getInstance();

    void add(Texture2D* texture);
    // A texture that went or uploaded whole.
    void remove(Texture2D* texture);
    // Uploads strips while less than `budgetMs` of wall time has gone since the call, at least one
    // (a strip begun is finished); nothing without a GL context or a budget.
    void uploadWithin(double budgetMs);
    std::size_t getWaitingCount() const { return waiting_.size(); }

private:
    TextureUploads() = default;
    std::deque<Texture2D*> waiting_;
};

} // namespace engine::render
