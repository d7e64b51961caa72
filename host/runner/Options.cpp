#include "host/runner/Options.h"

#include <charconv>
#include <vector>

namespace host {

namespace {

// The whole text must be digits: an empty text, a sign, a space or a number too large for unsigned
// fails. With "12a" the result is false although out already holds 12, so callers must go by the
// result.
bool parseUnsigned(const std::string& text, unsigned& out)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

bool parseFrameSize(const std::string& text, int& width, int& height)
{
    // Splits at the first x: "1080x1920" gives 1080 and 1920, while "10x20x30" fails because
    // "20x30" is not a number. Width and height are written only when both pass, and the upper
    // limit keeps the casts to int in range.
    const auto x = text.find('x');
    unsigned w = 0, h = 0;
    if (x == std::string::npos || !parseUnsigned(text.substr(0, x), w) || !parseUnsigned(text.substr(x + 1), h) ||
        w == 0 || h == 0 || w > 16384 || h > 16384) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

} // namespace

std::string usageText()
{
    return "usage: cakeshop [--headless] [--script FILE|-] [--trace FILE] [--data-dir DIR] [--resources DIR]\n"
           "                [--size WxH] [--seed N] [--host METHOD=VALUE]... [--fullscreen] [--record FILE]\n"
           "                [--gallery] [--verbose] [--stats] [--monkey N] [--no-quit]";
}

OptionsResult parseOptions(int argc, const char* const* argv)
{
    Options options;
    const std::vector<std::string> args(argv + 1, argv + argc);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--fullscreen") {
            options.fullscreen = true;
        } else if (arg == "--gallery") {
            options.gallery = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--no-quit") {
            options.noQuit = true;
        } else if (arg == "--stats") {
            options.stats = true;
        } else if (arg == "--script" || arg == "--trace" || arg == "--data-dir" || arg == "--resources" ||
                   arg == "--record") {
            if (!value(text)) {
                return {std::nullopt, arg + " needs a value"};
            }
            if (arg == "--script")
                options.scriptPath = text;
            if (arg == "--trace")
                options.tracePath = text;
            if (arg == "--data-dir")
                options.dataDir = text;
            if (arg == "--resources" && text.empty())
                return {std::nullopt, "--resources needs a folder"};
            if (arg == "--resources")
                options.resourcesDir = text;
            if (arg == "--record")
                options.recordPath = text;
        } else if (arg == "--size") {
            if (!value(text) || !parseFrameSize(text, options.frameWidth, options.frameHeight)) {
                return {std::nullopt, "--size needs WIDTHxHEIGHT in pixels, e.g. 1080x1920"};
            }
        } else if (arg == "--monkey") {
            unsigned events = 0;
            if (!value(text) || !parseUnsigned(text, events) || events == 0) {
                return {std::nullopt, "--monkey needs a number of events, e.g. 3000"};
            }
            options.monkeyEvents = events;
            options.noQuit = true;
        } else if (arg == "--seed") {
            if (!value(text) || !parseUnsigned(text, options.seed)) {
                return {std::nullopt, "--seed needs a whole number"};
            }
        } else if (arg == "--host") {
            const auto eq = value(text) ? text.find('=') : std::string::npos;
            if (eq == std::string::npos || eq == 0) {
                return {std::nullopt, "--host needs METHOD=VALUE, e.g. isNativeLoaded=1"};
            }
            options.hostAnswers[text.substr(0, eq)] = text.substr(eq + 1);
        } else {
            return {std::nullopt, "unknown option " + arg};
        }
    }
    if (options.monkeyEvents > 0 && (!options.headless || !options.scriptPath.empty())) {
        return {std::nullopt, "--monkey plays headless, without a script"};
    }
    return {options, {}};
}

} // namespace host
