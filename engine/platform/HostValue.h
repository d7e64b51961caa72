#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine::platform {

// An argument or a result of a host method; monostate is "void" or a null object.
using HostValue = std::variant<std::monostate, bool, int, long long, float, double, std::string>;

// One call as the registry saw it (what the trace shows).
struct HostCall {
    std::string className;
    std::string methodName;
    std::string signature;
    std::vector<HostValue> args;
    // false: no such method was registered and the call was skipped.
    bool found = false;
};

// The result as a T, or `fallback` when the call was skipped or answered another type.
template <class T> T hostValueOr(const std::optional<HostValue>& result, T fallback)
{
    if (result) {
        if (const T* value = std::get_if<T>(&*result)) {
            return *value;
        }
    }
    return fallback;
}

} // namespace engine::platform
