#include "host/app/HostAnswers.h"

#include <algorithm>
#include <cctype>

namespace host {

namespace {

struct Query {
    const char* method;
    HostAnswers::Kind kind;
};

// The host's queries (the methods that answer something). No ad is ever loaded or allowed by
// default, and all content is there from the start; the capture path is worked out by the host when it is not
// overridden.
constexpr Query QUERIES[] = {
    {"isNativeLoaded", HostAnswers::Kind::BOOLEAN}, {"isNativeWithPop", HostAnswers::Kind::BOOLEAN},
    {"canShowOptAD", HostAnswers::Kind::BOOLEAN},   {"isContentPending", HostAnswers::Kind::BOOLEAN},
    {"getCaptureImgPath", HostAnswers::Kind::TEXT},
};

std::string lower(std::string text)
{
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the unsigned char parameter.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

std::optional<HostAnswers::Kind> HostAnswers::kindOf(const std::string& method)
{
    for (const Query& query : QUERIES) {
        if (method == query.method) {
            return query.kind;
        }
    }
    return std::nullopt;
}

std::optional<bool> HostAnswers::parseBool(const std::string& text)
{
    // Only the case is evened out: "TRUE" gives true, but "yes", "" and " 1" give nullopt.
    const std::string value = lower(text);
    if (value == "1" || value == "true") {
        return true;
    }
    if (value == "0" || value == "false") {
        return false;
    }
    return std::nullopt;
}

bool HostAnswers::setOverrides(const std::map<std::string, std::string>& overrides, std::string& error)
{
    // Values collect here and replace overrides_ only after the last one passes, so a rejected set
    // leaves the earlier overrides in force; an accepted one drops them all.
    std::map<std::string, engine::platform::HostValue> checked;
    for (const auto& [method, value] : overrides) {
        const std::optional<Kind> kind = kindOf(method);
        if (!kind) {
            std::string names;
            for (const Query& query : QUERIES) {
                names += names.empty() ? query.method : std::string(", ") + query.method;
            }
            error = "--host " + method + ": not a host query (" + names + ")";
            return false;
        }
        if (*kind == Kind::BOOLEAN) {
            const std::optional<bool> flag = parseBool(value);
            if (!flag) {
                error = "--host " + method + "=" + value + ": expected 1, 0, true or false";
                return false;
            }
            checked[method] = *flag;
        } else {
            checked[method] = value;
        }
    }
    overrides_ = std::move(checked);
    return true;
}

std::optional<engine::platform::HostValue> HostAnswers::answer(const std::string& method) const
{
    if (const auto found = overrides_.find(method); found != overrides_.end()) {
        return found->second;
    }
    const std::optional<Kind> kind = kindOf(method);
    if (!kind) {
        return std::nullopt;
    }
    return *kind == Kind::BOOLEAN ? engine::platform::HostValue{false} : engine::platform::HostValue{std::string()};
}

bool HostAnswers::answerBool(const std::string& method) const
{
    return engine::platform::hostValueOr(answer(method), false);
}

std::optional<std::string> HostAnswers::overriddenText(const std::string& method) const
{
    if (const auto found = overrides_.find(method); found != overrides_.end()) {
        // An override of a boolean query holds a bool, so get_if yields null and the result is
        // nullopt; a text overridden with an empty value still counts and comes back as "".
        if (const std::string* text = std::get_if<std::string>(&found->second)) {
            return *text;
        }
    }
    return std::nullopt;
}

} // namespace host
