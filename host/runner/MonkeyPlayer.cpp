#include "host/runner/MonkeyPlayer.h"

#include "host/runner/Script.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace host {

namespace {

// Counted in frames, not in time: the run fails on the 121st windowless frame in a row.
constexpr int FRAMES_WITHOUT_WINDOW_ALLOWED = 120;
constexpr auto HANG_TIME = std::chrono::seconds(10);

std::string joined(const std::set<int>& numbers)
{
    std::string text;
    for (const int n : numbers) {
        text += (text.empty() ? "" : ",") + std::to_string(n);
    }
    return text.empty() ? "none" : text;
}

} // namespace

// events_ is built from setup_, not from the parameter, which has been moved from by then; setup_
// must therefore stay declared before events_.
MonkeyPlayer::MonkeyPlayer(Setup setup, ScriptWorld& world)
    : setup_(std::move(setup)), world_(world), events_(setup_.seed, setup_.canvas, setup_.lastScene)
{
}

MonkeyPlayer::~MonkeyPlayer()
{
    if (watchdog_.joinable()) {
        {
            // The flag is set under the mutex so that the watchdog cannot check it, miss the
            // change and then sleep through the notification. The join must end before the members
            // the thread reads are destroyed.
            std::lock_guard lock(watchMutex_);
            watchStop_ = true;
        }
        watchWake_.notify_all();
        watchdog_.join();
    }
}

bool MonkeyPlayer::open()
{
    script_.open(setup_.scriptPath, std::ios::out | std::ios::trunc);
    if (!script_) {
        error_ = "cannot write the monkey's script " + setup_.scriptPath;
        exitCode_ = 1;
        return false;
    }
    script_ << "# monkey, seed " << setup_.seed << ", " << setup_.events << " events; replay with\n# "
            << setup_.replayCommand << '\n';
    script_.flush();
    std::fprintf(stderr, "monkey: seed %u, %ld events, script %s\n", setup_.seed, setup_.events,
                 setup_.scriptPath.c_str());
    watchdog_ = std::thread([this] { watch(); });
    return true;
}

// Compares the heartbeat once every ten seconds, so a hang is seen ten to twenty seconds after the
// last step: a beat 1 s after a check still counts at 10 s, and the process ends at 20 s.
void MonkeyPlayer::watch()
{
    std::unique_lock lock(watchMutex_);
    std::uint64_t seen = heartbeat_.load();
    while (!watchWake_.wait_for(lock, HANG_TIME, [this] { return watchStop_; })) {
        const std::uint64_t now = heartbeat_.load();
        if (now == seen) {
            // The main thread is stuck: nothing can be written through it any more.
            std::fprintf(stderr, "monkey: hang, no frame for %lld s (seed %u, event %ld); replay: %s\n",
                         static_cast<long long>(HANG_TIME.count()), setup_.seed, played_.load(),
                         setup_.replayCommand.c_str());
            // Leaves without running destructors or exit handlers, which could wait for the stuck
            // main thread.
            std::_Exit(1);
        }
        seen = now;
    }
}

bool MonkeyPlayer::startNextEvent()
{
    if (played_ >= setup_.events) {
        return false;
    }
    const std::string text = events_.next(MonkeyEvents::touchTargets(), MonkeyEvents::inPushedScene());
    ++played_;
    script_ << "# event " << played_.load() << '\n' << text;
    script_.flush();
    ScriptResult parsed = parseScript(text);
    ScriptWorld& noting = *this;
    player_ = std::make_unique<ScriptPlayer>(parsed.commands.value_or(std::vector<ScriptCommand>{}), noting);
    return true;
}

ScriptPlayer::Status MonkeyPlayer::step()
{
    heartbeat_.fetch_add(1);
    if (!error_.empty()) {
        return ScriptPlayer::Status::Failed;
    }
    // When one event is finished the next starts within the same call, so no extra frame slips in
    // between events.
    while (true) {
        if (!player_ && !startNextEvent()) {
            return ScriptPlayer::Status::Done;
        }
        const ScriptPlayer::Status status = player_->step();
        if (status == ScriptPlayer::Status::Running) {
            return status;
        }
        if (status == ScriptPlayer::Status::Failed) {
            return fail(player_->getError());
        }
        player_.reset();
    }
}

bool MonkeyPlayer::gotoScene(int scene)
{
    jumped_ = true;
    return world_.gotoScene(scene);
}

void MonkeyPlayer::afterFrame()
{
    ++frames_;
    const int scene = world_.currentScene().value_or(-1);
    if (scene != lastScene_) {
        lastScene_ = scene;
        // jumped_ is cleared at the end of each frame, so a scene counts as reached by a jump only
        // if it has changed by the end of the jump's own frame.
        reachedByJump_ = jumped_;
        framesWithoutWindow_ = 0;
        scenesReached_.insert(scene);
    }
    jumped_ = false;
    // Without a windowCount function the check is off.
    if (!setup_.windowCount || setup_.windowCount() > 0) {
        framesWithoutWindow_ = 0;
        return;
    }
    if (reachedByJump_) {
        // A jump straight to a step whose station is not there: noted, not a fault of play.
        scenesWithoutWindow_.insert(scene);
        return;
    }
    if (++framesWithoutWindow_ > FRAMES_WITHOUT_WINDOW_ALLOWED) {
        fail("scene " + std::to_string(scene) + " shows no window");
    }
}

ScriptPlayer::Status MonkeyPlayer::fail(const std::string& reason)
{
    // The first failure is kept; later ones change neither the message nor the script.
    if (error_.empty()) {
        error_ = "monkey: " + reason + " (seed " + std::to_string(setup_.seed) + ", event " +
                 std::to_string(played_.load()) + "); replay: " + setup_.replayCommand;
        exitCode_ = 1;
        script_ << "# the run failed here: " << reason << '\n';
        script_.flush();
    }
    return ScriptPlayer::Status::Failed;
}

std::string MonkeyPlayer::summary() const
{
    return "monkey: seed " + std::to_string(setup_.seed) + ": " + std::to_string(played_.load()) + " events, " +
           std::to_string(frames_) + " frames; scenes reached " + joined(scenesReached_) +
           "; scenes jumped to that show no window " + joined(scenesWithoutWindow_);
}

} // namespace host
