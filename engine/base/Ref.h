#pragma once

#include <cstdint>

namespace engine {

// Intrusive reference count. A new object starts with one reference owned by its creator;
// autorelease() hands that reference to the frame's pool, which releases it when the frame ends.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Deletes the object when the last reference goes.
    void release();
    // Releases one reference at the end of the current frame (AutoreleasePool::drain).
    Ref* autorelease();
    std::uint32_t getReferenceCount() const { return referenceCount_; }

protected:
    Ref() = default;

private:
    std::uint32_t referenceCount_ = 1;
};

// Two-phase creation: construct, init(args...), autorelease. A failed init yields nullptr.
template <class T, class... Args> T* createAutoreleased(Args&&... args)
{
    T* object = new T();
    if (!object->init(static_cast<Args&&>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

} // namespace engine
