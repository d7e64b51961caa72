#pragma once

#include "engine/audio/audio.h"
#include "engine/core/core.h"
#include "game/minigames/MiniGTools.h"
#include "game/minigames/MiniRandom.h"
#include "tests/support/ShellFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace minigames_test {

// A mini-game test: seeded randomness, sound on unless a case turns it off, trip results kept.
class MiniGameFixture : public shell_test::ShellFixture {
protected:
    using AudioOp = engine::audio::AudioOperation;

    void SetUp() override
    {
        ShellFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        MiniRandom::seed(3);
        MiniGTools* tools = MiniGTools::getInstance();
        tools->soundEnabledCallback = [this] { return soundOn; };
        tools->SetResultCallback([this](int result) { results.push_back(result); });
    }

    // A game scene run on its own (its count-down still to come).
    template <class Game> Game* startGame()
    {
        engine::Director::getInstance().pushScene(Game::createScene());
        // Lets the push take effect first. The game layer is the scene's first child, and the cast
        // gives null for another type.
        frames(2);
        return dynamic_cast<Game*>(runningScene()->getChildren().front());
    }

    int countPlays(const std::string& stem) const
    {
        int count = 0;
        for (const auto& op : env.audioOps) {
            // A match adds one, so this counts the plays since the log was last cleared.
            count += op.op == AudioOp::Op::PLAY && op.file == "Minigames/Sound/" + stem + ".ogg";
        }
        return count;
    }

    // Read at each query, so a test may flip it midway.
    bool soundOn = true;
    std::vector<int> results;
};

} // namespace minigames_test
