#pragma once

#include "engine/platform/HostValue.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace engine::platform {

// The host app's static methods, found by class, name and signature at the moment of the call.
// The host registers the methods it offers; a call to one it does not offer is skipped and
// answers nothing. One observer seam sees every call, found or not.
class HostMethodRegistry {
public:
    using Method = std::function<HostValue(const std::vector<HostValue>& args)>;
    using CallObserver = std::function<void(const HostCall& call)>;

    static HostMethodRegistry& getInstance();

    // Replaces a method registered under the same class, name and signature.
    void registerMethod(const std::string& className, const std::string& methodName, const std::string& signature,
                        Method method);
    void unregisterMethod(const std::string& className, const std::string& methodName, const std::string& signature);
    void unregisterAll();
    bool hasMethod(const std::string& className, const std::string& methodName, const std::string& signature) const;

    // The method's answer; nullopt when it is not registered (or failed with an exception, which
    // is logged and goes no further).
    std::optional<HostValue> call(const std::string& className, const std::string& methodName,
                                  const std::string& signature, const std::vector<HostValue>& args = {});

    // Called before each call runs. Returns the observer it replaces.
    CallObserver setCallObserver(CallObserver observer);

private:
    using Key = std::tuple<std::string, std::string, std::string>;

    HostMethodRegistry() = default;

    mutable std::mutex mutex_;
    std::map<Key, Method> methods_;
    CallObserver observer_;
};

} // namespace engine::platform
