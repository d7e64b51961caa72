/*
 * Each non-null handle accounts for one reference: a copy adds one, a move passes it on. Wrapping
 * a new object adds to its creator's reference and does not take that one over.
 */
#pragma once

#include <utility>

namespace engine {

// Owning handle for a Ref-counted object: retains on take, releases on drop.
template <class T> class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object)
    {
        if (object_)
            object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr()
    {
        if (object_)
            object_->release();
    }

    // Taking other by value serves copy and move assignment alike. After the swap the parameter
    // holds the old object and releases it on return, so self-assignment works too.
    RefPtr& operator=(RefPtr other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    bool operator==(const RefPtr& other) const = default;

private:
    T* object_ = nullptr;
};

} // namespace engine
