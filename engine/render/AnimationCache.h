#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Animation.h"

#include <map>
#include <string>

namespace engine::render {

// Named frame animations; the cache retains them.
class AnimationCache {
public:
    static AnimationCache& getInstance();

    void addAnimation(Animation* animation, const std::string& name);
    // nullptr when unknown.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);
    void removeAllAnimations();

private:
    AnimationCache() = default;
    std::map<std::string, RefPtr<Animation>> animations_;
};

} // namespace engine::render
