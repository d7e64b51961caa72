#pragma once

#include "engine/base/Vec2.h"

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace host {

// One line of a script. Coordinates are design units of the running scene, origin bottom left.
struct ScriptCommand {
    enum class Kind {
        Wait,     // seconds
        Frames,   // count
        Tap,      // at
        Down,     // at, finger
        Move,     // at, finger
        Up,       // at, finger
        Drag,     // at -> to over seconds
        TapNode,  // node
        DragNode, // node -> to (or node -> targetNode) over seconds
        KeyBack,
        Background,
        Foreground,
        Shot,      // path
        GotoScene, // scene
        WaitScene, // scene, seconds = the most to wait
        Quit,
    };

    Kind kind = Kind::Frames;
    int line = 0;
    float seconds = 0.0f;
    int count = 0;
    engine::Vec2 at;
    engine::Vec2 to;
    int finger = 0;         // down, move, up: 0 .. MAX_FINGER
    std::string node;       // a node name, or "#TAG"
    std::string targetNode; // drag-node ... to NODE2
    std::string path;
    int scene = 0;
};

struct ScriptResult {
    std::optional<std::vector<ScriptCommand>> commands;
    std::string error; // "line N: reason", when commands is empty
};

// The highest finger number of down, move and up.
inline constexpr int MAX_FINGER = 9;
// The default length of a drag, seconds.
inline constexpr float DEFAULT_DRAG_SECONDS = 0.5f;
// The default longest wait-scene, seconds.
inline constexpr float DEFAULT_WAIT_SCENE_SECONDS = 60.0f;

// The longest line of a script, and the most a script may hold: a file with no line ends (a
// device, a damaged file) is refused instead of read on without end.
inline constexpr std::size_t MAX_LINE_BYTES = 64 * 1024;
inline constexpr std::size_t MAX_SCRIPT_BYTES = 64 * 1024 * 1024;
// The longest wait, drag or wait-scene, and the most frames of one frames line: a day.
inline constexpr float MAX_SECONDS = 24.0f * 60.0f * 60.0f;
inline constexpr int MAX_FRAMES = 24 * 60 * 60 * 60;

ScriptResult parseScript(const std::string& text);
// Reads the script to its end and parses it; a stream that breaks a limit above, or that cannot
// be read, gives the reason.
ScriptResult readScript(std::istream& in);

// A name or word as messages quote it: a long one cut, with its length.
std::string shortenedForMessage(const std::string& text);

} // namespace host
