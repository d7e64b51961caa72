#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Ref;

// Named notifications with an optional object, delivered at once to every observer of the name
// in order of registration. Observers may be added or removed from inside a handler: a removed
// one is not called again, an added one hears the next post.
class NotificationCenter {
public:
    using Handler = std::function<void(Ref* object)>;

    static NotificationCenter& getInstance();

    // target identifies the observer (usually `this`); one handler per target and name, a second
    // registration replaces the first.
    void addObserver(const void* target, const std::string& name, Handler handler);
    void removeObserver(const void* target, const std::string& name);
    void removeAllObservers(const void* target);
    // object: retained for the duration of the post; may be null.
    void postNotification(const std::string& name, Ref* object = nullptr);

private:
    struct Observer {
        const void* target;
        std::string name;
        Handler handler;
        bool removed = false;
    };

    NotificationCenter() = default;
    void remove(const std::function<bool(const Observer&)>& match);

    std::vector<std::shared_ptr<Observer>> observers_;
};

} // namespace engine
