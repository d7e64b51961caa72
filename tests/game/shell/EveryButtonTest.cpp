// Every button a child sees answers a tap, on each of the three screens the game is played on:
// every window the scene sequence shows (found through Config/UIPaths.json, so new stations are
// played as they arrive) is opened afresh for each of its buttons and tappable pictures, the thing
// is tapped at its middle, and within a second it must answer with a sound, a change of scene or
// a window opening or closing.
#include "engine/audio/audio.h"
#include "engine/core/core.h"
#include "game/platform/SoundManage.h"
#include "game/shell/SceneManager.h"
#include "game/shell/WindowsManager.h"
#include "game/util/DesignMetrics.h"
#include "tests/game/shell/TouchablesOnScreen.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/HeadlessGL.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using shell_test::Touchable;

constexpr int SETTLE_FRAMES = 90; // appearing buttons have landed
constexpr int ANSWER_FRAMES = 60; // a second to answer

// What a child notices of the game: the sounds played so far, the scene shown, the windows up.
struct Moment {
    int sounds = 0;
    int scene = -1;
    const engine::Scene* running = nullptr;
    std::vector<int> windows;
};

// A tap answers when, a second later, more sounds have played than the station plays by itself
// meanwhile, or the scene or the windows up are not what they would have been.
bool answered(const Moment& before, const Moment& after, int soundsOnItsOwn, const Moment& untouched)
{
    return after.sounds - before.sounds > soundsOnItsOwn || after.scene != untouched.scene ||
           after.running != before.running || after.windows != untouched.windows;
}

class EveryButtonTest : public ::testing::TestWithParam<engine::Size> {
protected:
    void TearDown() override { DesignMetrics::fromScreen(640, 960, 640, 960).apply(); }

    Moment now() const
    {
        Moment answer;
        answer.sounds = static_cast<int>(std::count_if(env.audioOps.begin(), env.audioOps.end(), [](const auto& op) {
            return op.op == engine::audio::AudioOperation::Op::PLAY;
        }));
        answer.scene = SceneManager::getInstance()->getCurScene();
        answer.running = engine::Director::getInstance().getRunningScene();
        for (const auto& [index, window] : shell_test::windowsOnScreen()) {
            answer.windows.push_back(index);
        }
        return answer;
    }

    // The scene as a child meets it, with the sound on (an earlier tap may have switched it off):
    // anything a tap opened (a mini-game) is left first.
    static void showFresh(test_support::HeadlessGL& gl, int scene)
    {
        SoundManage::getInstance()->setSoundOn(true);
        engine::Director& director = engine::Director::getInstance();
        while (director.getSceneCount() > 1) {
            director.popScene();
            gl.renderFrames(1);
        }
        SceneManager::getInstance()->showScene(scene);
        gl.renderFrames(1 + SETTLE_FRAMES);
    }

    static std::vector<Touchable> widgetsOnScreen()
    {
        std::vector<Touchable> found = shell_test::touchablesOnScreen();
        std::erase_if(found, [](const Touchable& t) { return !t.outline.vertices.empty(); });
        return found;
    }

    static void tap(const engine::Rect& rect)
    {
        engine::EventDispatcher& events = engine::Director::getInstance().getEventDispatcher();
        const engine::Vec2 middle{rect.getMidX(), rect.getMidY()};
        events.dispatchTouch(engine::TouchPhase::Began, 0, middle);
        events.dispatchTouch(engine::TouchPhase::Ended, 0, middle);
    }

    test_support::GameTestEnvironment env;
};

TEST_P(EveryButtonTest, EveryButtonOfEveryStationAnswersATap)
{
    const engine::Size frame = GetParam();
    const DesignMetrics metrics = DesignMetrics::fromScreen(frame.width, frame.height, frame.width, frame.height);
    metrics.apply();
    test_support::HeadlessGL gl(shell_test::drawnPixels(frame), {metrics.canvasW, metrics.canvasH});
    if (!gl.isReady()) {
        CAKESHOP_WITHOUT_GL("no headless GL ES 2.0 context");
    }
    shell_test::startAsTheGameDoes();
    gl.renderFrames(1);

    int tapped = 0;
    for (int scene = SCENE_MANAGER_SHOW_MAIN; scene <= SceneManager::LAST_SCENE; ++scene) {
        if (scene == SCENE_MANAGER_SHOW_SECOND_LOADING) {
            continue; // the loading bar moves on by itself and has nothing to tap
        }
        // The station left alone for the same second: what it does by itself.
        showFresh(gl, scene);
        const std::vector<Touchable> shown = widgetsOnScreen();
        const Moment start = now();
        gl.renderFrames(ANSWER_FRAMES);
        const Moment untouched = now();
        const int soundsOnItsOwn = untouched.sounds - start.sounds;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            showFresh(gl, scene);
            const std::vector<Touchable> again = widgetsOnScreen();
            ASSERT_EQ(again.size(), shown.size()) << "scene " << scene << " shows the same things each time";
            const Touchable& target = again[i];
            const Moment before = now();
            tap(target.rect);
            gl.renderFrames(ANSWER_FRAMES);
            EXPECT_TRUE(answered(before, now(), soundsOnItsOwn, untouched))
                << "scene " << scene << ": window " << target.window << " " << target.name << " at ("
                << target.rect.getMidX() << ", " << target.rect.getMidY()
                << ") gives no sound and changes no scene or window";
            ++tapped;
        }
    }
    // Every station has something to tap: the walk above did reach them.
    EXPECT_GT(tapped, 2 * SceneManager::LAST_SCENE);
    engine::Director::getInstance().reset();
    engine::AutoreleasePool::instance().drain();
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryButtonTest, ::testing::ValuesIn(shell_test::SCREENS),
                         [](const ::testing::TestParamInfo<engine::Size>& info) {
                             return shell_test::screenName(info.param);
                         });

} // namespace
