#include "engine/platform/FileUtils.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace engine::platform {
namespace {

// Two search folders under a resource root, and a writable folder, all temporary.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old settings must be read before the first setter runs; the values follow the field
        // order of saved_.
        saved_ = {files().getResourceRoot(), files().getSearchPaths(), files().getWritablePath()};
        files().setResourceRoot(root_.path());
        files().setSearchPaths({"hd", "common"});
        files().setWritablePath(writable_.path());
        root_.write("hd/both.png", "hd");
        root_.write("common/both.png", "common");
        root_.write("common/only.png", "only");
        root_.write("common/UI/menu.json", "{}");
        // This file lies in the root but in neither search folder, so only a name that climbs out
        // of them could reach it.
        root_.write("secret.txt", "outside");
    }
    void TearDown() override
    {
        files().setResourceRoot(saved_.root);
        files().setSearchPaths(saved_.searchPaths);
        files().setWritablePath(saved_.writable);
    }
    static FileUtils& files() { return FileUtils::getInstance(); }

    testing::TempFolder root_;
    testing::TempFolder writable_;
    struct {
        std::string root;
        std::vector<std::string> searchPaths;
        std::string writable;
    } saved_;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrder)
{
    EXPECT_EQ(files().fullPathForFilename("both.png"), root_ / "hd/both.png");
    EXPECT_EQ(files().fullPathForFilename("only.png"), root_ / "common/only.png");
    EXPECT_EQ(files().fullPathForFilename("missing.png"), "");
    // An empty name must not resolve to the search folder itself.
    EXPECT_EQ(files().fullPathForFilename(""), "");

    // The flag puts the folder at the front, so common now wins over hd although it was already in
    // the list.
    files().addSearchPath("common", true);
    EXPECT_EQ(files().fullPathForFilename("both.png"), root_ / "common/both.png");
    // With no search folders the root itself is searched, which brings secret.txt within reach.
    files().setSearchPaths({});
    EXPECT_EQ(files().fullPathForFilename("secret.txt"), root_ / "secret.txt");
}

TEST_F(FileUtilsTest, AbsoluteNamesPassThroughWhenTheyExist)
{
    EXPECT_EQ(files().fullPathForFilename(root_ / "secret.txt"), root_ / "secret.txt");
    // An absolute name skips the search folders but still has to exist.
    EXPECT_EQ(files().fullPathForFilename(root_ / "nothing.txt"), "");
}

TEST_F(FileUtilsTest, NamesThatClimbOutOfTheSearchPathAreRefused)
{
    struct Case {
        const char* name;
        const char* expected; // relative to the root; "" refused or missing
    };
    // What counts is whether the path goes above its starting folder at any point.
    // UI/../../secret.txt goes one down, back to zero, then to minus one, and is refused;
    // UI/../only.png stops at zero and is found. Accepted names are joined as written, without
    // removing the dots or double slashes.
    const Case cases[] = {
        {"../secret.txt", ""},
        {"UI/../../secret.txt", ""},
        {"./../secret.txt", ""},
        {"UI/../only.png", "common/UI/../only.png"},
        {"./only.png", "common/./only.png"},
        {"UI//menu.json", "common/UI//menu.json"},
    };
    for (const Case& c : cases) {
        testing::LogCapture capture;
        const std::string expected = *c.expected ? root_ / c.expected : "";
        EXPECT_EQ(files().fullPathForFilename(c.name), expected) << c.name;
        // Each expected empty result here must come from a refusal, not from a file that was
        // simply not found.
        EXPECT_EQ(capture.contains("refused"), !*c.expected) << c.name;
    }
    // From hd or common this path leads to a real file, so the reading methods have to apply the
    // same rule.
    EXPECT_EQ(files().getStringFromFile("../secret.txt"), "");
    EXPECT_FALSE(files().isFileExist("../secret.txt"));
}

TEST_F(FileUtilsTest, ReadsTextAndBytes)
{
    // The length is given because the text begins with a zero byte, which would otherwise end it
    // at once.
    root_.write("common/bytes.bin", std::string("\0\1\2\xff", 4));
    EXPECT_EQ(files().getStringFromFile("only.png"), "only");
    EXPECT_EQ(files().getDataFromFile("bytes.bin"), (std::vector<std::uint8_t>{0, 1, 2, 255}));
    EXPECT_TRUE(files().isFileExist("UI/menu.json"));
    // A folder does not count as a file, and reading one as data gives an empty result.
    EXPECT_FALSE(files().isFileExist("UI"));
    EXPECT_TRUE(files().isDirectoryExist("UI"));

    testing::LogCapture capture;
    // A missing file reads as empty text, so the log is what tells it apart from an empty file.
    EXPECT_EQ(files().getStringFromFile("missing.json"), "");
    EXPECT_TRUE(files().getDataFromFile("UI").empty());
    EXPECT_TRUE(capture.contains("missing.json"));
}

TEST_F(FileUtilsTest, WritesReplaceWholeFilesAndCreateTheirFolders)
{
    EXPECT_EQ(files().getWritablePath(), writable_.path() + "/");
    const std::string photo = files().getWritablePath() + "photos/p.txt";
    ASSERT_TRUE(files().writeStringToFile("first", photo));
    ASSERT_TRUE(files().writeStringToFile("second", photo));
    EXPECT_EQ(writable_.read("photos/p.txt"), "second");
    EXPECT_FALSE(writable_.exists(std::string("photos/p.txt") + FileUtils::TEMPORARY_SUFFIX));
    // A report, not waited for on the disk, replaces the file whole all the same.
    ASSERT_TRUE(files().writeReportToFile("report", photo));
    EXPECT_EQ(writable_.read("photos/p.txt"), "report");
    EXPECT_FALSE(writable_.exists(std::string("photos/p.txt") + FileUtils::TEMPORARY_SUFFIX));

    ASSERT_TRUE(files().writeDataToFile({1, 2, 3}, writable_ / "abs.bin"));
    EXPECT_EQ(writable_.read("abs.bin"), "\x01\x02\x03");
    EXPECT_TRUE(files().removeFile(writable_ / "abs.bin"));
    EXPECT_FALSE(writable_.exists("abs.bin"));

    EXPECT_TRUE(files().createDirectory(writable_ / "a/b/c"));
    EXPECT_TRUE(std::filesystem::is_directory(writable_ / "a/b/c"));
}

// Other programs read the folders the game writes in (the photos): a write killed at any moment
// leaves the folder with whole files under their own names and nothing else.
TEST_F(FileUtilsTest, AWriteKilledAtAnyMomentLeavesOnlyWholeFiles)
{
    const std::string folder = writable_ / "Pictures";
    ASSERT_TRUE(files().createDirectory(folder));
    const std::vector<std::uint8_t> picture(8u << 20, 'p');
    for (int round = 0; round < 4; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            for (int i = 0;; ++i) {
                files().writeDataToFile(picture, folder + "/cake-" + std::to_string(i % 3) + ".jpg");
                if (i == 0) {
                    [[maybe_unused]] const auto told = ::write(ready[1], "w", 1);
                }
            }
        }
        ::close(ready[1]);
        char told = 0;
        ASSERT_EQ(::read(ready[0], &told, 1), 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + 5 * round));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name.size() == 10 && name.starts_with("cake-") && name.ends_with(".jpg")) << name;
            EXPECT_EQ(entry.file_size(), picture.size()) << name;
        }
    }
}

TEST_F(FileUtilsTest, AFailedWriteReportsFalseAndLeavesTheOldFile)
{
    writable_.write("keep.txt", "old");
    // A folder where the temporary file should go makes the write fail half way.
    std::filesystem::create_directories(writable_ / (std::string("keep.txt") + FileUtils::TEMPORARY_SUFFIX));
    testing::LogCapture capture;
    EXPECT_FALSE(files().writeStringToFile("new", writable_ / "keep.txt"));
    EXPECT_FALSE(files().writeReportToFile("new", writable_ / "keep.txt"));
    EXPECT_EQ(writable_.read("keep.txt"), "old");
    EXPECT_TRUE(capture.contains("cannot write"));

    // A parent that is a file.
    EXPECT_FALSE(files().writeStringToFile("x", writable_ / "keep.txt/inner.txt"));
    EXPECT_FALSE(files().writeStringToFile("x", ""));
}

} // namespace
} // namespace engine::platform
