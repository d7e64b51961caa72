#include "host/runner/MonkeyEvents.h"
#include "host/runner/MonkeyPlayer.h"
#include "host/runner/Script.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace host {
namespace {

constexpr int LAST_SCENE = 12;
const engine::Size CANVAS{640, 960};

std::string stream(unsigned seed, int events, const std::vector<engine::Vec2>& targets, bool pushed = false)
{
    MonkeyEvents monkey(seed, CANVAS, LAST_SCENE);
    std::string text;
    for (int i = 0; i < events; ++i) {
        text += monkey.next(targets, pushed);
    }
    return text;
}

// Events of each kind in a stream, and the taps on the first target.
struct Tally {
    int taps = 0, onTarget = 0, leaving = 0, waits = 0;
};

Tally tally(const std::string& text, const std::vector<engine::Vec2>& targets)
{
    const ScriptResult parsed = parseScript(text);
    EXPECT_TRUE(parsed.commands) << parsed.error;
    Tally counted;
    for (const ScriptCommand& c : parsed.commands.value_or(std::vector<ScriptCommand>{})) {
        using Kind = ScriptCommand::Kind;
        counted.taps += c.kind == Kind::Tap ? 1 : 0;
        counted.onTarget += c.kind == Kind::Tap && !targets.empty() && c.at == targets[0] ? 1 : 0;
        counted.leaving += c.kind == Kind::KeyBack || c.kind == Kind::GotoScene ? 1 : 0;
        counted.waits += c.kind == Kind::Wait ? 1 : 0;
    }
    return counted;
}

// 2000 events are enough for this seed to produce each command kind listed below. Taps may land up
// to 64 units beside the 640 wide canvas, hence -64 to 704, and scene numbers may miss the valid
// range by one at either end.
TEST(MonkeyEvents, ASeedGivesOneStreamOfValidScriptLines)
{
    const std::vector<engine::Vec2> targets = {{100, 200}, {320, 480}};
    const std::string text = stream(7, 2000, targets);
    EXPECT_EQ(text, stream(7, 2000, targets));
    EXPECT_NE(text, stream(8, 2000, targets));

    const ScriptResult parsed = parseScript(text);
    ASSERT_TRUE(parsed.commands) << parsed.error;
    std::set<ScriptCommand::Kind> kinds;
    bool outside = false, secondFinger = false, onTarget = false;
    for (const ScriptCommand& c : *parsed.commands) {
        kinds.insert(c.kind);
        if (c.kind == ScriptCommand::Kind::GotoScene) {
            EXPECT_GE(c.scene, -1);
            EXPECT_LE(c.scene, LAST_SCENE + 1);
        }
        if (c.kind == ScriptCommand::Kind::Tap || c.kind == ScriptCommand::Kind::Down) {
            EXPECT_GE(c.at.x, -64.0f);
            EXPECT_LE(c.at.x, 704.0f);
            outside = outside || c.at.x < 0 || c.at.y < 0 || c.at.x > CANVAS.width || c.at.y > CANVAS.height;
            // Exact comparison of floats works because a target's position is used unchanged.
            onTarget = onTarget || c.at == targets[1];
        }
        secondFinger = secondFinger || c.finger == 1;
    }
    using Kind = ScriptCommand::Kind;
    for (const Kind kind : {Kind::Tap, Kind::Drag, Kind::Down, Kind::Move, Kind::Up, Kind::KeyBack, Kind::Background,
                            Kind::Foreground, Kind::GotoScene, Kind::Wait, Kind::Frames}) {
        EXPECT_TRUE(kinds.count(kind)) << "kind " << static_cast<int>(kind);
    }
    EXPECT_TRUE(outside && secondFinger && onTarget);
}

// In the mini-game area (a pushed scene) the child came to play: it taps what is there and seldom
// leaves, and waits through a screen with nothing to touch instead of jumping away from it.
TEST(MonkeyEvents, InAPushedSceneTouchesAreOnItsTargetsAndLeavingIsRare)
{
    const std::vector<engine::Vec2> targets = {{100, 200}, {320, 480}, {500, 800}};
    const Tally step = tally(stream(3, 2000, targets), targets);
    const Tally area = tally(stream(3, 2000, targets, true), targets);
    EXPECT_GT(area.taps, step.taps * 11 / 10);
    EXPECT_GT(area.onTarget, step.onTarget * 13 / 10);
    EXPECT_LT(area.leaving, step.leaving * 2 / 3);
    EXPECT_GT(area.leaving, 0) << "the back key and the jumps out are still played";

    const Tally emptyStep = tally(stream(3, 500, {}), {});
    const Tally emptyArea = tally(stream(3, 500, {}, true), {});
    EXPECT_GT(emptyStep.leaving, 150);
    EXPECT_LT(emptyArea.leaving, 25);
    EXPECT_GT(emptyArea.waits, 400);
}

// A program whose scene changes by itself and shows no window.
class EmptyWorld : public ScriptWorld {
public:
    void touch(TouchPhase, engine::Vec2, int) override {}
    void backKey() override {}
    void background() override {}
    void foreground() override {}
    bool screenshot(const std::string&) override { return true; }
    std::optional<engine::Vec2> findVisibleNode(const std::string&) override { return std::nullopt; }
    std::optional<engine::Vec2> findAnyNode(const std::string&) override { return std::nullopt; }
    bool gotoScene(int) override { return true; }
    std::optional<int> currentScene() override { return 5; }
};

TEST(MonkeyPlayer, AStepReachedByPlayWithoutAWindowFailsWithTheSeedAndTheScriptKeepsTheRun)
{
    // The folder and the world are declared before the player so that they outlive it.
    engine::testing::TempFolder folder;
    EmptyWorld world;
    MonkeyPlayer::Setup setup;
    setup.seed = 7;
    // Far more events than the run can use, so it ends through the missing window and not by
    // running out.
    setup.events = 100000;
    setup.scriptPath = folder.path() + "/monkey.script";
    setup.replayCommand = "replay me";
    setup.canvas = CANVAS;
    setup.lastScene = LAST_SCENE;
    setup.windowCount = [] { return 0; };
    MonkeyPlayer monkey(setup, world);
    ASSERT_TRUE(monkey.open());

    int frames = 0;
    // The limit of 1000 frames keeps the test from hanging if the player never fails.
    while (monkey.step() == ScriptPlayer::Status::Running && frames < 1000) {
        monkey.afterFrame();
        ++frames;
    }
    // Failure is final: a further step still reports it.
    EXPECT_EQ(monkey.step(), ScriptPlayer::Status::Failed);
    // At 60 frames a second two seconds are 120 frames. The 121st goes past that, and the next
    // step no longer returns Running.
    EXPECT_EQ(frames, 121) << "two seconds without a window are allowed";
    EXPECT_EQ(monkey.getExitCode(), 1);
    EXPECT_NE(monkey.getError().find("scene 5 shows no window (seed 7"), std::string::npos) << monkey.getError();
    EXPECT_NE(monkey.getError().find("replay me"), std::string::npos);
    // The player is still alive here, so the script must already be on disk when the run fails.
    const std::string script = folder.read("monkey.script");
    EXPECT_NE(script.find("# the run failed here"), std::string::npos);
    EXPECT_TRUE(parseScript(script).commands) << "what was played replays";
}

} // namespace
} // namespace host
