// A folder, a device or a file of absurd size where a file of the game should be: every reader
// answers as for a damaged file (nothing loaded, one warning naming it) and allocates nothing by
// the size it was told.
#include "tests/support/UnreadableFile.h"

#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/audio.h"
#include "engine/base/base.h"
#include "engine/platform/platform.h"
#include "engine/render/Plist.h"
#include "engine/skeleton/SkeletonLoader.h"
#include "engine/ui/ui.h"
#include "tests/support/TempFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::testing::Unreadable;

struct Reader {
    const char* name;
    const char* file;
    // Reads the file by its resource name; true when something was loaded.
    std::function<bool(const std::string& file)> read;
};

const Reader READERS[] = {
    {"bytes", "Data/table.bin",
     [](const std::string& f) { return !engine::platform::FileUtils::getInstance().getDataFromFile(f).empty(); }},
    {"text", "Config/table.json",
     [](const std::string& f) { return !engine::platform::FileUtils::getInstance().getStringFromFile(f).empty(); }},
    {"plist", "UI/sheet.plist", [](const std::string& f) { return engine::render::parsePlistFile(f).ok(); }},
    {"atlas", "Ani/cat.atlas",
     [](const std::string& f) { return engine::skeleton::SkeletonLoader::loadAtlas(f) != nullptr; }},
    {"skeleton", "Ani/cat.json",
     [](const std::string& f) {
         return engine::skeleton::SkeletonLoader::load(f, "gallery/skeleton/cupcake.atlas").has_value();
     }},
    {"armature", "Ani/show.json",
     [](const std::string& f) { return engine::armature::ArmatureDataManager::getInstance().addArmatureFileInfo(f); }},
    {"layout", "UI/window.json", [](const std::string& f) { return engine::ui::LayoutReader::readFile(f).ok(); }},
    {"effect", "Sound/pop.ogg",
     [](const std::string& f) {
         engine::audio::AudioEngine::getInstance().preloadEffect(f);
         return engine::audio::AudioEngine::getInstance().playEffect(f) != 0;
     }},
    {"music", "Sound/song.ogg",
     [](const std::string& f) {
         engine::audio::AudioEngine::getInstance().playBackgroundMusic(f);
         return engine::audio::AudioEngine::getInstance().isBackgroundMusicPlaying();
     }},
};

class UnreadableFileTest : public ::testing::TestWithParam<std::tuple<Reader, Unreadable>> {
protected:
    void SetUp() override
    {
        auto& files = engine::platform::FileUtils::getInstance();
        files.setResourceRoot(folder_.path());
        files.setSearchPaths({"", std::string(CAKESHOP_SOURCE_DIR) + "/Resources"});
        previous_ = engine::platform::Log::setLevelSink(
            [this](engine::platform::LogLevel level, std::string_view, std::string_view text) {
                if (level == engine::platform::LogLevel::WARNING) {
                    warnings_.emplace_back(text);
                }
            });
    }
    void TearDown() override
    {
        engine::audio::AudioEngine::getInstance().end();
        engine::platform::Log::setLevelSink(previous_);
        engine::platform::FileUtils::getInstance().setSearchPaths({});
    }

    engine::testing::TempFolder folder_;
    std::vector<std::string> warnings_;

private:
    engine::platform::Log::LevelSink previous_;
};

TEST_P(UnreadableFileTest, IsReadAsDamagedWithOneWarningNamingIt)
{
    const auto& [reader, kind] = GetParam();
    engine::testing::placeUnreadable(kind, folder_ / reader.file);
    EXPECT_FALSE(reader.read(reader.file));
    ASSERT_EQ(warnings_.size(), 1u) << ::testing::PrintToString(warnings_);
    EXPECT_NE(warnings_[0].find(reader.file), std::string::npos) << warnings_[0];
    engine::AutoreleasePool::instance().drain();
}

INSTANTIATE_TEST_SUITE_P(Readers, UnreadableFileTest,
                         ::testing::Combine(::testing::ValuesIn(READERS),
                                            ::testing::Values(Unreadable::FOLDER, Unreadable::DEVICE,
                                                              Unreadable::HUGE)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    engine::testing::nameOf(std::get<1>(info.param));
                         });

// Its kind, and its size when it is a file.
std::string describe(const std::filesystem::path& path)
{
    const auto status = std::filesystem::symlink_status(path);
    return std::to_string(static_cast<int>(status.type())) +
           (status.type() == std::filesystem::file_type::regular
                ? " " + std::to_string(std::filesystem::file_size(path))
                : "");
}

TEST(UnreadableSettingsTest, AreLeftUntouchedWithOneWarning)
{
    for (const Unreadable kind : {Unreadable::FOLDER, Unreadable::DEVICE, Unreadable::HUGE}) {
        SCOPED_TRACE(engine::testing::nameOf(kind));
        engine::testing::TempFolder folder;
        const std::string path = folder / "UserDefault.json";
        engine::testing::placeUnreadable(kind, path);
        const std::string before = describe(path);
        std::vector<std::string> warnings;
        const auto previous = engine::platform::Log::setLevelSink(
            [&](engine::platform::LogLevel level, std::string_view, std::string_view text) {
                if (level == engine::platform::LogLevel::WARNING) {
                    warnings.emplace_back(text);
                }
            });
        auto& store = engine::platform::KeyValueStore::getInstance();
        store.setFilePath(path);
        EXPECT_TRUE(store.getBoolForKey("IS_SOUND_ON", true));
        store.setBoolForKey("IS_SOUND_ON", false);
        store.flush();
        store.setFilePath("");
        engine::platform::Log::setLevelSink(previous);
        ASSERT_FALSE(warnings.empty());
        EXPECT_NE(warnings[0].find(path), std::string::npos) << warnings[0];
        EXPECT_EQ(describe(path), before) << "the file in the way is left as it was";
    }
}

} // namespace
