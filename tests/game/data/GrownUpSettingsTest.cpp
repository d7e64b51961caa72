#include "game/data/GrownUpSettings.h"

#include "engine/platform/platform.h"
#include "tests/support/GameTestEnvironment.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

engine::platform::KeyValueStore& store()
{
    return engine::platform::KeyValueStore::getInstance();
}

TEST(GrownUpSettingsTest, ChoicesAreKeptAcrossARestart)
{
    test_support::GameTestEnvironment env;
    GrownUpSettings::setMusicVolume(35);
    GrownUpSettings::setEffectsVolume(140); // clamped
    GrownUpSettings::setMiniGames(GrownUpSettings::MiniGames::EASIER);
    GrownUpSettings::setPlayTimeMinutes(45);
    GrownUpSettings::setPlayTimeMinutes(20); // not a choice: refused
    GrownUpSettings::setPlayedSeconds(20270103, 125.5f);
    env.reopenStore();

    EXPECT_EQ(GrownUpSettings::getMusicVolume(), 35);
    EXPECT_EQ(GrownUpSettings::getEffectsVolume(), 100);
    EXPECT_EQ(GrownUpSettings::getMiniGames(), GrownUpSettings::MiniGames::EASIER);
    EXPECT_EQ(GrownUpSettings::getPlayTimeMinutes(), 45);
    EXPECT_FLOAT_EQ(GrownUpSettings::getPlayedSeconds(20270103), 125.5f);
    EXPECT_FLOAT_EQ(GrownUpSettings::getPlayedSeconds(20270104), 0.0f) << "a new day starts from nothing";
}

// Each damaged value reads as its default and is logged once, however often it is read.
TEST(GrownUpSettingsTest, ADamagedValueFallsBackToItsDefaultWithOneLogLine)
{
    test_support::GameTestEnvironment env;
    struct Case {
        const char* key;
        std::function<void()> damage;
        std::function<bool()> readsDefault;
    };
    const Case cases[] = {
        {"MUSIC_VOLUME", [] { store().setStringForKey("MUSIC_VOLUME", "loud"); },
         [] { return GrownUpSettings::getMusicVolume() == GrownUpSettings::DEFAULT_VOLUME; }},
        {"EFFECTS_VOLUME", [] { store().setIntegerForKey("EFFECTS_VOLUME", 250); },
         [] { return GrownUpSettings::getEffectsVolume() == GrownUpSettings::DEFAULT_VOLUME; }},
        {"MINI_GAMES", [] { store().setIntegerForKey("MINI_GAMES", 7); },
         [] { return GrownUpSettings::getMiniGames() == GrownUpSettings::MiniGames::AS_DESIGNED; }},
        {"PLAY_TIME_MINUTES", [] { store().setIntegerForKey("PLAY_TIME_MINUTES", 20); },
         [] { return GrownUpSettings::getPlayTimeMinutes() == 0; }},
        {"PLAY_TIME_PLAYED_SECONDS",
         [] {
             store().setIntegerForKey("PLAY_TIME_DAY", 20270103);
             store().setFloatForKey("PLAY_TIME_PLAYED_SECONDS", -5.0f);
         },
         [] { return GrownUpSettings::getPlayedSeconds(20270103) == 0.0f; }},
    };
    for (const Case& c : cases) {
        c.damage();
    }
    store().flush();
    env.reopenStore();
    for (const Case& c : cases) {
        EXPECT_TRUE(c.readsDefault()) << c.key;
        EXPECT_TRUE(c.readsDefault()) << c.key;
        const auto lines = std::count_if(env.logLines.begin(), env.logLines.end(), [&](const std::string& line) {
            return line.find(std::string("\"") + c.key + "\" is damaged") != std::string::npos;
        });
        EXPECT_EQ(lines, 1) << c.key;
    }
}

} // namespace
