#pragma once

#include "engine/audio/audio.h"
#include "engine/platform/platform.h"
#include "game/app/GameAssembly.h"
#include "game/data/JsonReader.h"
#include "game/platform/QorJni.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

// What every game test stands on, for its lifetime: the file search over the source tree (or a
// folder the test names), a fresh temporary folder that is also the writable path and holds the
// key/value store's file, no host methods, and recordings of host calls, audio operations and
// log lines. Everything is put back, and the folder removed, on destruction. The game's managers
// (the JSON cache among them) are the test's own: every game test runs in a fresh game context.
// Header-only: only game tests include it, and the engine tests share the support objects.
class GameTestEnvironment {
public:
    // root: the resource root; searchPaths: relative to it (or absolute), searched in order.
    explicit GameTestEnvironment(std::string root = CAKESHOP_SOURCE_DIR,
                                 std::vector<std::string> searchPaths = {"Resources"})
        : savedRoot_(files().getResourceRoot()), savedSearchPaths_(files().getSearchPaths()),
          savedWritable_(files().getWritablePath())
    {
        GameAssembly::install();
        useResources(std::move(root), std::move(searchPaths));
        files().setWritablePath(folder.path() + "/");
        store().setFilePath(storeFile());
        savedSink_ = engine::platform::Log::setSink([this](std::string_view tag, std::string_view text) {
            logLines.push_back(std::string(tag) + ": " + std::string(text));
        });
        hosts().unregisterAll();
        savedCallObserver_ =
            hosts().setCallObserver([this](const engine::platform::HostCall& call) { hostCalls.push_back(call); });
        engine::audio::AudioEngine::getInstance().setObserver(
            [this](const engine::audio::AudioOperation& op) { audioOps.push_back(op); });
    }

    ~GameTestEnvironment()
    {
        engine::audio::AudioEngine::getInstance().setObserver({});
        hosts().setCallObserver(savedCallObserver_);
        hosts().unregisterAll();
        engine::platform::Log::setSink(savedSink_);
        // Unsaved values go to the file while the folder is still there.
        store().setFilePath("");
        files().setResourceRoot(savedRoot_);
        files().setSearchPaths(savedSearchPaths_);
        files().setWritablePath(savedWritable_);
    }

    GameTestEnvironment(const GameTestEnvironment&) = delete;
    GameTestEnvironment& operator=(const GameTestEnvironment&) = delete;

    // Points the file search elsewhere and empties the JSON cache, so tables read the new files.
    static void useResources(std::string root, std::vector<std::string> searchPaths)
    {
        files().setResourceRoot(std::move(root));
        files().setSearchPaths(std::move(searchPaths));
        JsonReader::getInstance()->purgeAll();
    }
    // The game's fixture content under tests/data/game.
    static std::string fixtureFolder() { return CAKESHOP_TEST_DATA_DIR "/game"; }

    // The key/value store's file, in the temporary folder.
    std::string storeFile() const { return folder / "UserDefault.json"; }
    // Reads the store again from its file, as a new process would.
    void reopenStore() const { store().setFilePath(storeFile()); }

    // The host activity answers `method` with `answer`.
    static void offer(const std::string& method, const std::string& signature, engine::platform::HostValue answer)
    {
        hosts().registerMethod(QorJni::HOST_ACTIVITY_CLASS, method, signature,
                               [answer](const std::vector<engine::platform::HostValue>&) { return answer; });
    }

    // The only host call recorded, or an empty call after a failed expectation.
    engine::platform::HostCall singleHostCall() const
    {
        EXPECT_EQ(hostCalls.size(), 1u);
        return hostCalls.size() == 1 ? hostCalls.front() : engine::platform::HostCall{};
    }
    int countHostCalls(const std::string& method) const
    {
        int count = 0;
        for (const auto& call : hostCalls) {
            count += call.methodName == method ? 1 : 0;
        }
        return count;
    }
    // Effects played, looping or not, whose file name contains `stem`.
    int countEffectPlays(const std::string& stem) const
    {
        int count = 0;
        for (const auto& op : audioOps) {
            const bool play = op.kind == engine::audio::AudioOperation::Kind::EFFECT &&
                              op.op == engine::audio::AudioOperation::Op::PLAY;
            count += play && op.file.find(stem) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    // Effect operations of a kind, looping or not, whose file name contains `stem`.
    int countEffects(engine::audio::AudioOperation::Op op, const std::string& stem, bool loop = false) const
    {
        int count = 0;
        for (const auto& recorded : audioOps) {
            count += recorded.kind == engine::audio::AudioOperation::Kind::EFFECT && recorded.op == op &&
                             recorded.loop == loop && recorded.file.find(stem) != std::string::npos
                         ? 1
                         : 0;
        }
        return count;
    }
    int countEffectStops() const
    {
        int count = 0;
        for (const auto& recorded : audioOps) {
            count += recorded.kind == engine::audio::AudioOperation::Kind::EFFECT &&
                             recorded.op == engine::audio::AudioOperation::Op::STOP
                         ? 1
                         : 0;
        }
        return count;
    }
    // A log line ("tag: text") contains `text`.
    bool logged(const std::string& text) const
    {
        for (const auto& line : logLines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    void clearRecords()
    {
        hostCalls.clear();
        audioOps.clear();
        logLines.clear();
    }

    static engine::platform::FileUtils& files() { return engine::platform::FileUtils::getInstance(); }
    static engine::platform::KeyValueStore& store() { return engine::platform::KeyValueStore::getInstance(); }
    static engine::platform::HostMethodRegistry& hosts() { return engine::platform::HostMethodRegistry::getInstance(); }

    engine::testing::TempFolder folder;
    std::vector<engine::platform::HostCall> hostCalls;
    std::vector<engine::audio::AudioOperation> audioOps;
    std::vector<std::string> logLines;

private:
    std::string savedRoot_;
    std::vector<std::string> savedSearchPaths_;
    std::string savedWritable_;
    engine::platform::Log::Sink savedSink_;
    engine::platform::HostMethodRegistry::CallObserver savedCallObserver_;
};

// Integer arguments of a host call, as recorded.
inline std::vector<engine::platform::HostValue> ints(std::initializer_list<int> values)
{
    return {values.begin(), values.end()};
}

} // namespace test_support
