#pragma once

#include "engine/render/detail/GLContext.h"

#include <cstdint>
#include <utility>

namespace engine::render {

// Owns one GL object name (texture, buffer, frame buffer, program, shader). Deleter is a
// function object taking the name; it is only called while the object's context is alive.
template <class Deleter> class GLHandle {
public:
    GLHandle() = default;
    explicit GLHandle(unsigned name) : name_(name), generation_(getGLContextGeneration()) {}
    GLHandle(const GLHandle&) = delete;
    GLHandle& operator=(const GLHandle&) = delete;
    GLHandle(GLHandle&& other) noexcept : name_(std::exchange(other.name_, 0u)), generation_(other.generation_) {}
    GLHandle& operator=(GLHandle&& other) noexcept
    {
        if (this != &other) {
            reset();
            name_ = std::exchange(other.name_, 0u);
            generation_ = other.generation_;
        }
        return *this;
    }
    ~GLHandle() { reset(); }

    // 0 when empty or when the context it was made in is gone.
    unsigned get() const { return isValid() ? name_ : 0u; }
    bool isValid() const { return name_ != 0 && isGLContextAvailable() && generation_ == getGLContextGeneration(); }
    void reset()
    {
        if (isValid()) {
            Deleter{}(name_);
        }
        name_ = 0;
    }

private:
    unsigned name_ = 0;
    std::uint64_t generation_ = 0;
};

} // namespace engine::render
