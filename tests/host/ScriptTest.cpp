#include "host/runner/Script.h"

#include "host/runner/Options.h"
#include "host/runner/ScriptPlayer.h"
#include "host/runner/TraceEvent.h"

#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace host {
namespace {

// Records what the script did, one line per call, each prefixed with the frame it happened in.
class RecordingWorld : public ScriptWorld {
public:
    // play() uses this as its loop counter, so a call made during a step is stamped with that
    // step's frame.
    int frame = 0;
    std::vector<std::string> calls;
    // Keys are spelled as the script spells them, so a tag keeps its hash, as in "#4".
    std::map<std::string, engine::Vec2> visibleNodes;
    // Only nodes that are to be found while not visible need an entry, since findAnyNode falls
    // back on visibleNodes. An entry here wins over a visible one of the same name.
    std::map<std::string, engine::Vec2> anyNodes;
    // Empty stands for a program without a scene sequence, which makes gotoScene answer false.
    std::optional<int> scene;
    // A negative value switches the timed change off. Otherwise currentScene answers sceneAfter
    // from this frame on, provided scene has a value.
    int sceneReachedAtFrame = -1;
    int sceneAfter = 0;
    bool screenshotsWork = true;

    void touch(TouchPhase phase, engine::Vec2 at, int finger) override
    {
        const char* name = phase == TouchPhase::Down ? "down" : phase == TouchPhase::Move ? "move" : "up";
        std::ostringstream line;
        // Default stream precision is six significant digits, so a whole coordinate prints as "10"
        // and a tiny rounding error in a drag step does not show.
        line << frame << " " << name << " " << at.x << " " << at.y;
        // Finger 0 is left out, so scripts with one finger compare against plain lines such as "30
        // down 1 2".
        if (finger != 0) {
            line << " finger " << finger;
        }
        calls.push_back(line.str());
    }
    void backKey() override { calls.push_back(std::to_string(frame) + " back"); }
    void background() override { calls.push_back(std::to_string(frame) + " background"); }
    void foreground() override { calls.push_back(std::to_string(frame) + " foreground"); }
    bool screenshot(const std::string& path) override
    {
        calls.push_back(std::to_string(frame) + " shot " + path);
        return screenshotsWork;
    }
    std::optional<engine::Vec2> findVisibleNode(const std::string& node) override
    {
        const auto it = visibleNodes.find(node);
        return it == visibleNodes.end() ? std::nullopt : std::optional(it->second);
    }
    std::optional<engine::Vec2> findAnyNode(const std::string& node) override
    {
        const auto it = anyNodes.find(node);
        return it == anyNodes.end() ? findVisibleNode(node) : std::optional(it->second);
    }
    bool gotoScene(int index) override
    {
        // The call is recorded even when the answer is false. The scene does not change here; its
        // arrival is timed by sceneReachedAtFrame.
        calls.push_back(std::to_string(frame) + " goto " + std::to_string(index));
        return scene.has_value();
    }
    std::optional<int> currentScene() override
    {
        if (scene && sceneReachedAtFrame >= 0 && frame >= sceneReachedAtFrame) {
            return sceneAfter;
        }
        return scene;
    }
};

struct PlayResult {
    ScriptPlayer::Status status;
    // Index of the frame whose step ended the script, which is also the number of frames that
    // passed before it.
    int framesRun;
    int exitCode;
    std::string error;
};

// Runs the script to its end, one step per frame.
PlayResult play(const std::string& text, RecordingWorld& world, int maxFrames = 10000)
{
    ScriptResult parsed = parseScript(text);
    EXPECT_TRUE(parsed.commands) << parsed.error;
    ScriptPlayer player(*parsed.commands, world);
    for (world.frame = 0; world.frame < maxFrames; ++world.frame) {
        const ScriptPlayer::Status status = player.step();
        if (status != ScriptPlayer::Status::Running) {
            return {status, world.frame, player.getExitCode(), player.getError()};
        }
    }
    // Reached when the script has not ended within maxFrames. The status stays Running, so a test
    // that expects Done or Failed reports it instead of hanging.
    return {ScriptPlayer::Status::Running, maxFrames, 0, ""};
}

TEST(ScriptParse, RejectsBadLinesWithTheirNumber)
{
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"wait", "line 1: wait takes SECONDS (0 to a day)"},
        {"# fine\nwait -1", "line 2: wait takes SECONDS (0 to a day)"},
        {"frames 1.5", "line 1: frames takes a count (0 to a day of frames)"},
        {"tap 1", "line 1: tap takes X Y"},
        {"tap 1 y", "line 1: tap takes X Y"},
        {"drag 1 2 3", "line 1: drag takes X1 Y1 X2 Y2 [SECONDS]"},
        {"drag-node Egg to", "line 1: drag-node takes NODE X Y [SECONDS] or NODE to NODE2 [SECONDS]"},
        {"key home", "line 1: key takes back"},
        {"shot picture.jpg", "line 1: shot takes FILE.png"},
        {"\n\njump 3", "line 3: unknown command 'jump'"},
        {"quit now", "line 1: quit takes nothing"},
        {"down 1 2 10", "line 1: down takes X Y [FINGER 0-9]"},
        {"up 1 2 -1", "line 1: up takes X Y [FINGER 0-9]"},
        {"tap 1 2 1", "line 1: tap takes X Y"},
    };
    for (const auto& c : cases) {
        const ScriptResult result = parseScript(c.text);
        EXPECT_FALSE(result.commands) << c.text;
        EXPECT_EQ(result.error, c.error) << c.text;
    }
}

// Scripts made to hurt: each is refused with one short reason, read no further than a limit.
TEST(ScriptParse, HostileScriptsAreRefusedShortly)
{
    const std::string longName(100'000, 'N');
    const struct {
        const char* name;
        std::string text;
        const char* error;
    } cases[] = {
        {"no line end", std::string(200'000, '\0'), "line 1 is longer than 64 KB"},
        {"a long line late", "wait 1\n\n" + std::string(70'000, ' ') + "\n", "line 3 is longer than 64 KB"},
        {"a long node name", "tap-node " + longName + "\n", "line 1 is longer than 64 KB"},
        {"wait 1e30", "wait 1e30\n", "line 1: wait takes SECONDS (0 to a day)"},
        {"wait over a day", "wait 86401\n", "line 1: wait takes SECONDS (0 to a day)"},
        {"a drag of 1e9 s", "drag 1 2 3 4 1e9\n", "line 1: drag takes X1 Y1 X2 Y2 [SECONDS]"},
        {"a node drag of 1e9 s", "drag-node A to B 1e9\n", "line 1: drag-node NODE to NODE2 [SECONDS]"},
        {"wait-scene 1e9 s", "wait-scene 3 1e9\n", "line 1: wait-scene takes a scene number and [MAX_SECONDS]"},
        {"frames for years", "frames 2000000000\n", "line 1: frames takes a count (0 to a day of frames)"},
        {"a long unknown word", std::string(1000, 'x') + "\n",
         "line 1: unknown command 'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx... (1000 bytes)'"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        const ScriptResult result = readScript(in);
        EXPECT_FALSE(result.commands) << c.name;
        EXPECT_EQ(result.error, c.error) << c.name;
    }
    std::istringstream whole("wait 86400\nframes 5184000\ndrag 1 2 3 4 86400\n" + std::string(60'000, ' ') + "\n");
    const ScriptResult longest = readScript(whole);
    ASSERT_TRUE(longest.commands) << longest.error;
    EXPECT_EQ(longest.commands->size(), 3u);
}

TEST(ScriptParse, CommentsBlankLinesAndTags)
{
    const ScriptResult result = parseScript("# a comment\n\n  tap 10 20   # tap the egg\ntap-node #12 # by tag\n"
                                            "drag-node Flour to #7 0.25\n");
    ASSERT_TRUE(result.commands) << result.error;
    const auto& commands = *result.commands;
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(commands[0].at, engine::Vec2(10, 20));
    EXPECT_EQ(commands[1].node, "#12");
    EXPECT_EQ(commands[2].node, "Flour");
    EXPECT_EQ(commands[2].targetNode, "#7");
    EXPECT_FLOAT_EQ(commands[2].seconds, 0.25f);
}

TEST(ScriptPlayer, FrameUseOfEveryInputCommand)
{
    RecordingWorld world;
    const PlayResult result = play("wait 0.5\ntap 1 2\nframes 3\ndown 5 5\nmove 6 6\nup 6 6\nkey back\n"
                                   "drag 0 0 30 60 0.05\nbackground\nforeground\nshot a.png\n",
                                   world);
    EXPECT_EQ(result.status, ScriptPlayer::Status::Done);
    const std::vector<std::string> expected = {
        "30 down 1 2", // wait 0.5 s = frames 0..29
        "31 up 1 2",   // a tap holds for one frame
        "35 down 5 5", // frames 3 = frames 32..34; instant commands join the next frame-taking one
        "35 move 6 6",   "35 up 6 6",     "35 back",
        "35 down 0 0", // a 0.05 s drag = 3 steps of equal length
        "36 move 10 20", "37 move 20 40", "38 move 30 60", "39 up 30 60",
        "40 background", "40 foreground", "40 shot a.png",
    };
    EXPECT_EQ(world.calls, expected);
    // The last three commands take no frame, so the step of frame 40 runs them and also returns
    // Done. The drag's release had used up frame 39.
    EXPECT_EQ(result.framesRun, 40);
}

TEST(ScriptPlayer, ASecondFingerTouchesBesideTheFirst)
{
    RecordingWorld world;
    // Both presses fall in frame 0 because down takes no frame; only each "frames 1" ends a step.
    // Finger 0 lifts in frame 1 while finger 1 stays down until frame 2, so the two touches must
    // be kept apart.
    play("down 1 1\ndown 5 5 1\nframes 1\nmove 6 6 1\nup 2 2\nframes 1\nup 6 6 1\nframes 1\n", world);
    const std::vector<std::string> expected = {"0 down 1 1", "0 down 5 5 finger 1", "1 move 6 6 finger 1", "1 up 2 2",
                                               "2 up 6 6 finger 1"};
    EXPECT_EQ(world.calls, expected);
}

TEST(ScriptPlayer, NodeGesturesUseTheNodesCentres)
{
    RecordingWorld world;
    world.visibleNodes = {{"Flour", {100, 200}}, {"#4", {10, 10}}};
    world.anyNodes = {{"Bowl", {300, 400}}};
    // 0.0167 s is about 1.002 frames and gives a single move, so each drag takes three frames:
    // press, move, release. Bowl is missing from visibleNodes, so the drag succeeds only if its
    // target is looked up with findAnyNode.
    play("tap-node #4\ndrag-node Flour to Bowl 0.0167\ndrag-node Flour 0 0 0.0167\n", world);
    const std::vector<std::string> expected = {
        "0 down 10 10", "1 up 10 10",     "2 down 100 200", "3 move 300 400",
        "4 up 300 400", "5 down 100 200", "6 move 0 0",     "7 up 0 0",
    };
    EXPECT_EQ(world.calls, expected);
}

TEST(ScriptPlayer, FailuresGiveTheirExitCodes)
{
    const struct {
        const char* text;
        bool hasScenes;
        int exitCode;
        const char* error;
    } cases[] = {
        {"wait 0.1\ntap-node Missing", true, 2, "line 2: no visible node Missing"},
        {"drag-node Flour to Nowhere", true, 2, "line 1: no node Nowhere"},
        {"tap-node "
         "Missing_xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
         true, 2,
         "line 1: no visible node Missing_xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx... (100 bytes)"},
        {"wait-scene 3 0.5", true, 3, "line 1: scene 3 not reached (still 0)"},
        {"goto-scene 3", false, 1, "line 1: this program has no scene sequence"},
    };
    for (const auto& c : cases) {
        RecordingWorld world;
        world.visibleNodes = {{"Flour", {1, 1}}};
        if (c.hasScenes) {
            world.scene = 0;
        }
        const PlayResult result = play(c.text, world);
        EXPECT_EQ(result.status, ScriptPlayer::Status::Failed) << c.text;
        EXPECT_EQ(result.exitCode, c.exitCode) << c.text;
        EXPECT_EQ(result.error, c.error) << c.text;
    }
}

TEST(ScriptPlayer, WaitSceneEndsWhenTheSceneIsCurrent)
{
    RecordingWorld world;
    world.scene = 0;
    world.sceneReachedAtFrame = 42;
    world.sceneAfter = 3;
    // The limit of 1 s is 60 frames, so the arrival in frame 42 is in time. Once the scene
    // matches, wait-scene takes no further frame, and the tap presses in that same step.
    const PlayResult result = play("goto-scene 3\nwait-scene 3 1\ntap 0 0", world);
    EXPECT_EQ(result.status, ScriptPlayer::Status::Done);
    EXPECT_EQ(world.calls.front(), "0 goto 3");
    EXPECT_EQ(world.calls[1], "42 down 0 0");
}

TEST(ScriptPlayer, QuitStopsTheScript)
{
    RecordingWorld world;
    // 0.1 s covers frames 0 to 5, so quit runs in frame 6. It counts as Done, not as a failure,
    // and the tap after it never reaches the world.
    const PlayResult result = play("wait 0.1\nquit\ntap 1 1", world);
    EXPECT_EQ(result.status, ScriptPlayer::Status::Done);
    EXPECT_TRUE(world.calls.empty());
    EXPECT_EQ(result.framesRun, 6);
}

TEST(Options, ParsesTheContractAndRejectsNonsense)
{
    // The first element is the program name, as in main's argv. A --host pair splits at its first
    // equals sign, so the value "/tmp/p=q.jpg" keeps its own.
    const char* good[] = {"cakeshop", "--headless",       "--script", "-",
                          "--size",   "640x960",          "--seed",   "7",
                          "--host",   "isNativeLoaded=1", "--host",   "getCaptureImgPath=/tmp/p=q.jpg"};
    const OptionsResult parsed = parseOptions(std::size(good), good);
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_TRUE(parsed.options->headless);
    EXPECT_EQ(parsed.options->scriptPath, "-");
    EXPECT_EQ(parsed.options->frameWidth, 640);
    EXPECT_EQ(parsed.options->frameHeight, 960);
    EXPECT_EQ(parsed.options->seed, 7u);
    EXPECT_EQ(parsed.options->hostAnswers.at("isNativeLoaded"), "1");
    EXPECT_EQ(parsed.options->hostAnswers.at("getCaptureImgPath"), "/tmp/p=q.jpg");

    const char* monkey[] = {"cakeshop", "--headless", "--monkey", "3000", "--seed", "4"};
    const OptionsResult monkeyParsed = parseOptions(std::size(monkey), monkey);
    ASSERT_TRUE(monkeyParsed.options) << monkeyParsed.error;
    EXPECT_EQ(monkeyParsed.options->monkeyEvents, 3000);
    EXPECT_TRUE(monkeyParsed.options->noQuit) << "the monkey plays on when the game asks to quit";

    // The last two lists show that --monkey needs --headless and cannot be combined with --script.
    // The size "0x10" has a width of zero.
    const std::vector<std::vector<const char*>> bad = {
        {"cakeshop", "--size", "640"},
        {"cakeshop", "--size", "0x10"},
        {"cakeshop", "--seed", "-1"},
        {"cakeshop", "--host", "=1"},
        {"cakeshop", "--script"},
        {"cakeshop", "--wobble"},
        {"cakeshop", "--headless", "--monkey", "0"},
        {"cakeshop", "--monkey", "10"},
        {"cakeshop", "--headless", "--monkey", "10", "--script", "a.txt"},
    };
    for (const auto& args : bad) {
        const OptionsResult result = parseOptions(static_cast<int>(args.size()), args.data());
        EXPECT_FALSE(result.options) << args[1];
        EXPECT_FALSE(result.error.empty());
    }
}

TEST(TraceEvent, WritesOneJsonObjectWithEscapes)
{
    TraceEvent event("log");
    // 0.5 is exact in binary, so it prints without stray digits. RawJson goes in unquoted, which
    // is why the state appears as a nested object and not as an escaped string.
    event.set("text", std::string("say \"hi\"\n\x01"))
        .set("n", 3)
        .set("v", 0.5f)
        .set("on", true)
        .set("state", RawJson{"{\"a\":1}"});
    // The frame number is given only here, yet it comes first in the object; the fields follow in
    // the order they were set.
    EXPECT_EQ(event.toJson(12),
              R"({"frame":12,"event":"log","text":"say \"hi\"\n\u0001","n":3,"v":0.5,"on":true,"state":{"a":1}})");
}

TEST(TraceEvent, TextThatIsNotUtf8IsReplacedAndTheRestKept)
{
    // EF BF BD is U+FFFD, the replacement character. Each rejected byte gets its own, so the
    // two-byte overlong form yields two and the four-byte one yields four. The literal after \xFF
    // is split because a hex escape would otherwise swallow the following b as another digit.
    const struct {
        std::string text;
        std::string quoted;
    } cases[] = {
        {"cr\xC3\xA8me \xE2\x9C\x93 \xF0\x9F\x8E\x82", "\"cr\xC3\xA8me \xE2\x9C\x93 \xF0\x9F\x8E\x82\""},
        {"a\xFF"
         "b",
         "\"a\xEF\xBF\xBD"
         "b\""},                                                                      // a byte that starts nothing
        {"\xC3", "\"\xEF\xBF\xBD\""},                                                 // cut short at the end
        {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                                 // an overlong '/'
        {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},                 // a surrogate
        {"\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""}, // past U+10FFFF
    };
    for (const auto& c : cases) {
        EXPECT_EQ(jsonQuote(c.text), c.quoted);
    }
}

} // namespace
} // namespace host
