/*
 * Keeps a table of callable functions keyed by the exact text of class, method and signature, and
 * runs them on request. The table and the observer share one mutex; a call copies what it needs
 * under that lock and works on the copies afterwards. It passes through lookup, observer and
 * method in that order, and an exception from the method ends as a log line and an empty answer.
 */
#include "engine/platform/HostMethodRegistry.h"

#include "engine/platform/Log.h"

#include <exception>

namespace engine::platform {

HostMethodRegistry& HostMethodRegistry::getInstance()
{
    static HostMethodRegistry instance;
    return instance;
}

void HostMethodRegistry::registerMethod(const std::string& className, const std::string& methodName,
                                        const std::string& signature, Method method)
{
    std::lock_guard lock(mutex_);
    Key key{className, methodName, signature};
    // An empty function removes the entry instead of being stored, so call() can tell found from
    // missing by testing its copy alone.
    if (method) {
        methods_[std::move(key)] = std::move(method);
    } else {
        methods_.erase(key);
    }
}

void HostMethodRegistry::unregisterMethod(const std::string& className, const std::string& methodName,
                                          const std::string& signature)
{
    std::lock_guard lock(mutex_);
    methods_.erase(Key{className, methodName, signature});
}

void HostMethodRegistry::unregisterAll()
{
    std::lock_guard lock(mutex_);
    methods_.clear();
}

bool HostMethodRegistry::hasMethod(const std::string& className, const std::string& methodName,
                                   const std::string& signature) const
{
    std::lock_guard lock(mutex_);
    return methods_.contains(Key{className, methodName, signature});
}

HostMethodRegistry::CallObserver HostMethodRegistry::setCallObserver(CallObserver observer)
{
    std::lock_guard lock(mutex_);
    // After the swap the parameter holds the previous observer, which the caller can put back
    // later; passing an empty one turns observation off.
    std::swap(observer_, observer);
    return observer;
}

std::optional<HostValue> HostMethodRegistry::call(const std::string& className, const std::string& methodName,
                                                  const std::string& signature, const std::vector<HostValue>& args)
{
    Method method;
    CallObserver observer;
    {
        std::lock_guard lock(mutex_);
        const auto found = methods_.find(Key{className, methodName, signature});
        if (found != methods_.end()) {
            // A copy, so a method that is unregistered or replaced while it runs keeps its
            // function alive until it returns.
            method = found->second;
        }
        observer = observer_;
    }
    // Both run outside the lock: a method or an observer may call or register host methods.
    if (observer) {
        observer(HostCall{className, methodName, signature, args, static_cast<bool>(method)});
    }
    if (!method) {
        return std::nullopt;
    }
    try {
        return method(args);
    } catch (const std::exception& error) {
        warn("host", className + "." + methodName + signature + " failed: " + error.what());
    } catch (...) {
        warn("host", className + "." + methodName + signature + " failed");
    }
    return std::nullopt;
}

} // namespace engine::platform
