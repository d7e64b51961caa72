#pragma once

#include <map>
#include <optional>
#include <string>

namespace host {

// The command line of the host program; the game itself has no options.
struct Options {
    bool headless = false;
    std::string scriptPath; // "-" reads the script from standard input
    std::string tracePath;
    std::string dataDir; // the writable folder
    std::string resourcesDir;
    int frameWidth = 1080; // device pixels
    int frameHeight = 1920;
    unsigned seed = 1;
    std::map<std::string, std::string> hostAnswers; // host-method name -> answer
    bool fullscreen = false;
    std::string recordPath;
    bool gallery = false;
    bool verbose = false;  // every log line on stderr, not only the warnings
    long monkeyEvents = 0; // --monkey N: N seeded random events instead of a script
    bool noQuit = false;   // the game's requests to quit are ignored (implied by --monkey)
    bool stats = false;    // "stats" trace events; a window also shows them in a corner
};

struct OptionsResult {
    std::optional<Options> options;
    std::string error; // one line, when options is empty
};

OptionsResult parseOptions(int argc, const char* const* argv);
std::string usageText();

} // namespace host
