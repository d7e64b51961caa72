#include "engine/audio/detail/EffectPlayer.h"

#include "engine/audio/detail/MixerDevice.h"
#include "tests/engine/audio/SoundSamples.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::audio::EffectPlayer;
using engine::audio::MixerDevice;
using engine::testing::mixerDecoded;
using engine::testing::samplesOf;

// The effect player on the real mixer (SDL's dummy driver in tests), over copies of the game's
// effects that a test may replace or remove.
class EffectPlayerTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(device_.isOpen());
        for (const auto& file : engine::testing::generatedEffects()) {
            const std::string copy = folder_ / std::filesystem::path(file).filename().string();
            std::filesystem::copy_file(std::string(CAKESHOP_SOURCE_DIR) + "/Resources/" + file, copy);
            effects_.push_back(copy);
        }
        ASSERT_GT(effects_.size(), 10u);
    }

    // Puts another file in the path's place; what already has the old file open keeps reading it.
    void replace(const std::string& path, const std::string& by) const
    {
        const std::string fresh = folder_ / "fresh.ogg";
        std::filesystem::copy_file(by, fresh);
        std::filesystem::rename(fresh, path);
    }

    engine::testing::TempFolder folder_;
    MixerDevice device_;
    // After the device, so that it goes first, as in the engine.
    std::unique_ptr<EffectPlayer> player_ = std::make_unique<EffectPlayer>();
    std::vector<std::string> effects_;
};

TEST_F(EffectPlayerTest, PreloadingAnEffectTwiceReadsItsFileOnce)
{
    const std::string& effect = effects_.back();
    const std::vector<Uint8> expected = mixerDecoded(effect);
    for (const auto& file : effects_) {
        ASSERT_TRUE(player_->preload(file));
    }
    std::filesystem::remove(effect);
    EXPECT_TRUE(player_->preload(effect)) << "a second preload opened the file again";
    EXPECT_EQ(samplesOf(player_->load(effect)), expected);
}

TEST_F(EffectPlayerTest, UnloadingAnEffectStillDecodingForgetsItsSamples)
{
    for (const auto& file : effects_) {
        player_->preload(file);
    }
    // The first is likely on the worker by now, the last still waiting its turn.
    const std::string& other = effects_[effects_.size() / 2];
    for (const std::string& effect : {effects_.front(), effects_.back()}) {
        SCOPED_TRACE(effect);
        player_->unload(effect);
        replace(effect, other);
        EXPECT_EQ(samplesOf(player_->load(effect)), mixerDecoded(other));
    }
    // The player goes with the others decoding or decoded: the sanitizer build watches.
}

} // namespace
