#pragma once

#include "engine/platform/HostValue.h"

#include <map>
#include <optional>
#include <string>

namespace host {

// The answers the desktop host gives to the game's host queries: the defaults a phone without ads
// gives, overridden by --host METHOD=VALUE.
class HostAnswers {
public:
    enum class Kind { BOOLEAN, TEXT };

    // Checks every override against the queries the host offers; false with a one-line reason
    // for an unknown query or a value of the wrong kind.
    bool setOverrides(const std::map<std::string, std::string>& overrides, std::string& error);

    // The answer of a query; nullopt for a name that is not a query.
    std::optional<engine::platform::HostValue> answer(const std::string& method) const;
    bool answerBool(const std::string& method) const;
    // The overridden text of a text query; nullopt when the host works it out itself.
    std::optional<std::string> overriddenText(const std::string& method) const;

    // The kind of a query's answer; nullopt for a name that is not a query.
    static std::optional<Kind> kindOf(const std::string& method);
    // 1/0/true/false (any case); nullopt otherwise.
    static std::optional<bool> parseBool(const std::string& text);

private:
    std::map<std::string, engine::platform::HostValue> overrides_;
};

} // namespace host
