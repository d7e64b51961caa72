#pragma once

#include <vector>

namespace engine {

class Ref;

// Holds one reference of every autoreleased object until drain(), which the director calls
// at the end of every frame: an object nothing retained by then is destroyed.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();

    void add(Ref* object);
    // Releases every held reference; objects autoreleased while draining wait for the next drain.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

} // namespace engine
