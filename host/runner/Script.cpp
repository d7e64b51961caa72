#include "host/runner/Script.h"

#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>

namespace host {

namespace {

std::vector<std::string> splitWords(const std::string& line)
{
    // Any run of whitespace separates words, and a trailing '\r' counts as whitespace, so lines
    // ending in CRLF give the same words.
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// A node tag (#12), or a node path that starts with one (#4/#9).
bool isTagWord(const std::string& word)
{
    // Without a slash, find gives npos and the whole word is kept. Only the part before the first
    // slash is judged, so "#4/#9" passes because of "#4".
    const std::string first = word.substr(0, word.find('/'));
    // The size test comes first because a word such as "/x" leaves an empty part with no first
    // character to read.
    return first.size() > 1 && first[0] == '#' && first.find_first_not_of("0123456789", 1) == std::string::npos;
}

// A word starting with '#' starts a comment, except a node tag (#12) where a node is expected.
std::vector<std::string> withoutComment(std::vector<std::string> words)
{
    const bool takesNodes = !words.empty() && (words[0] == "tap-node" || words[0] == "drag-node");
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Word 2 is looked at only when i is 3, so it exists. In "drag-node #12 to #14 #2" the
        // words 1 and 3 are node slots and stay, while "#2" starts a comment and four words
        // remain.
        const bool nodeSlot = takesNodes && (i == 1 || (i == 3 && words[2] == "to"));
        if (words[i][0] == '#' && !(nodeSlot && isTagWord(words[i]))) {
            words.resize(i);
            break;
        }
    }
    return words;
}

bool toFloat(const std::string& text, float& out)
{
    // A stream in the classic locale, not std::from_chars: the web build's libc++ 13 has no
    // floating from_chars. Like from_chars, no sign '+' and nothing after the number.
    if (text.empty() || text[0] == '+') {
        return false;
    }
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    return in >> out && in.get() == std::char_traits<char>::eof() && std::isfinite(out);
}

// A number too large for an int sets ec, and "2.0" stops at the dot, so both are refused.
bool toInt(const std::string& text, int& out)
{
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

// Parses one non-empty, comment-free line; returns a reason on failure.
std::string parseLine(const std::vector<std::string>& w, ScriptCommand& c)
{
    using Kind = ScriptCommand::Kind;
    const std::string& verb = w[0];
    const std::size_t n = w.size();
    auto point = [&](std::size_t i, engine::Vec2& p) { return toFloat(w[i], p.x) && toFloat(w[i + 1], p.y); };
    auto seconds = [&](std::size_t i, float fallback) {
        c.seconds = fallback;
        return n <= i || (toFloat(w[i], c.seconds) && c.seconds >= 0.0f && c.seconds <= MAX_SECONDS);
    };

    if (verb == "wait") {
        c.kind = Kind::Wait;
        return n == 2 && seconds(1, 0.0f) ? "" : "wait takes SECONDS (0 to a day)";
    }
    if (verb == "frames") {
        c.kind = Kind::Frames;
        return n == 2 && toInt(w[1], c.count) && c.count >= 0 && c.count <= MAX_FRAMES
                   ? ""
                   : "frames takes a count (0 to a day of frames)";
    }
    if (verb == "tap") {
        c.kind = Kind::Tap;
        return n == 3 && point(1, c.at) ? "" : "tap takes X Y";
    }
    if (verb == "down" || verb == "move" || verb == "up") {
        c.kind = verb == "down" ? Kind::Down : verb == "move" ? Kind::Move : Kind::Up;
        const bool fingerOk = n == 3 || (toInt(w[3], c.finger) && c.finger >= 0 && c.finger <= MAX_FINGER);
        return (n == 3 || n == 4) && point(1, c.at) && fingerOk
                   ? ""
                   : verb + " takes X Y [FINGER 0-" + std::to_string(MAX_FINGER) + "]";
    }
    if (verb == "drag") {
        c.kind = Kind::Drag;
        return (n == 5 || n == 6) && point(1, c.at) && point(3, c.to) && seconds(5, DEFAULT_DRAG_SECONDS)
                   ? ""
                   : "drag takes X1 Y1 X2 Y2 [SECONDS]";
    }
    if (verb == "tap-node") {
        c.kind = Kind::TapNode;
        c.node = n == 2 ? w[1] : "";
        return n == 2 ? "" : "tap-node takes NODE (a name or #TAG)";
    }
    if (verb == "drag-node") {
        c.kind = Kind::DragNode;
        if (n >= 3) {
            c.node = w[1];
        }
        if (n >= 4 && w[2] == "to") {
            c.targetNode = w[3];
            return (n == 4 || n == 5) && seconds(4, DEFAULT_DRAG_SECONDS) ? "" : "drag-node NODE to NODE2 [SECONDS]";
        }
        return (n == 4 || n == 5) && point(2, c.to) && seconds(4, DEFAULT_DRAG_SECONDS)
                   ? ""
                   : "drag-node takes NODE X Y [SECONDS] or NODE to NODE2 [SECONDS]";
    }
    if (verb == "key") {
        c.kind = Kind::KeyBack;
        return n == 2 && w[1] == "back" ? "" : "key takes back";
    }
    if (verb == "background" || verb == "foreground" || verb == "quit") {
        c.kind = verb == "background" ? Kind::Background : verb == "foreground" ? Kind::Foreground : Kind::Quit;
        return n == 1 ? "" : verb + " takes nothing";
    }
    if (verb == "shot") {
        c.kind = Kind::Shot;
        c.path = n == 2 ? w[1] : "";
        return n == 2 && c.path.size() > 4 && c.path.ends_with(".png") ? "" : "shot takes FILE.png";
    }
    if (verb == "goto-scene") {
        c.kind = Kind::GotoScene;
        return n == 2 && toInt(w[1], c.scene) ? "" : "goto-scene takes a scene number";
    }
    if (verb == "wait-scene") {
        c.kind = Kind::WaitScene;
        return (n == 2 || n == 3) && toInt(w[1], c.scene) && seconds(2, DEFAULT_WAIT_SCENE_SECONDS)
                   ? ""
                   : "wait-scene takes a scene number and [MAX_SECONDS]";
    }
    return "unknown command '" + shortenedForMessage(verb) + "'";
}

} // namespace

std::string shortenedForMessage(const std::string& text)
{
    constexpr std::size_t LONGEST = 60;
    if (text.size() <= LONGEST) {
        return text;
    }
    return text.substr(0, LONGEST) + "... (" + std::to_string(text.size()) + " bytes)";
}

ScriptResult readScript(std::istream& in)
{
    std::string text;
    std::size_t lineStart = 0;
    int lineNumber = 1;
    char chunk[16 * 1024];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        const std::size_t scanFrom = text.size();
        text.append(chunk, static_cast<std::size_t>(in.gcount()));
        for (std::size_t end = text.find('\n', scanFrom); end != std::string::npos; end = text.find('\n', end + 1)) {
            if (end - lineStart > MAX_LINE_BYTES) {
                break;
            }
            lineStart = end + 1;
            ++lineNumber;
        }
        if (text.size() - lineStart > MAX_LINE_BYTES) {
            return {std::nullopt, "line " + std::to_string(lineNumber) + " is longer than " +
                                      std::to_string(MAX_LINE_BYTES / 1024) + " KB"};
        }
        if (text.size() > MAX_SCRIPT_BYTES) {
            return {std::nullopt, "longer than " + std::to_string(MAX_SCRIPT_BYTES >> 20) + " MB"};
        }
    }
    if (in.bad()) {
        return {std::nullopt, "cannot be read"};
    }
    return parseScript(text);
}

ScriptResult parseScript(const std::string& text)
{
    std::vector<ScriptCommand> commands;
    std::istringstream in(text);
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines are counted too, so the number in an error matches the line in
        // the text.
        ++lineNumber;
        const std::vector<std::string> words = withoutComment(splitWords(line));
        if (words.empty()) {
            continue;
        }
        ScriptCommand command;
        command.line = lineNumber;
        if (const std::string reason = parseLine(words, command); !reason.empty()) {
            return {std::nullopt, "line " + std::to_string(lineNumber) + ": " + reason};
        }
        commands.push_back(command);
    }
    // A script with no commands still gives a list, an empty one; only a failure leaves commands
    // unset.
    return {commands, {}};
}

} // namespace host
