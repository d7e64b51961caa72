#include "engine/events/NotificationCenter.h"

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

#include <algorithm>

namespace engine {

NotificationCenter& NotificationCenter::getInstance()
{
    static NotificationCenter instance;
    return instance;
}

void NotificationCenter::addObserver(const void* target, const std::string& name, Handler handler)
{
    removeObserver(target, name);
    if (handler) {
        observers_.push_back(std::make_shared<Observer>(Observer{target, name, std::move(handler)}));
    }
}

void NotificationCenter::removeObserver(const void* target, const std::string& name)
{
    remove([&](const Observer& o) { return o.target == target && o.name == name; });
}

void NotificationCenter::removeAllObservers(const void* target)
{
    remove([&](const Observer& o) { return o.target == target; });
}

void NotificationCenter::remove(const std::function<bool(const Observer&)>& match)
{
    std::erase_if(observers_, [&](const std::shared_ptr<Observer>& o) {
        if (!match(*o)) {
            return false;
        }
        // A post in progress holds its own list: the flag keeps it from calling this one.
        o->removed = true;
        return true;
    });
}

void NotificationCenter::postNotification(const std::string& name, Ref* object)
{
    const RefPtr<Ref> keepAlive(object);
    std::vector<std::shared_ptr<Observer>> receivers;
    for (const std::shared_ptr<Observer>& o : observers_) {
        if (o->name == name) {
            receivers.push_back(o);
        }
    }
    for (const std::shared_ptr<Observer>& o : receivers) {
        // The list holds its own reference: a handler may remove or replace its observer.
        if (!o->removed) {
            o->handler(object);
        }
    }
}

} // namespace engine
