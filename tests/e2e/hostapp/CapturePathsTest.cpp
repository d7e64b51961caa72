#include "host/app/CapturePaths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using host::CapturePaths;

class CapturePathsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test's name is part of the path, so tests of this fixture running at the same time
        // in separate processes do not share a folder.
        pictures_ =
            fs::temp_directory_path() /
            ("cakeshop-pictures-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short may have left pictures behind, and these would shift the
        // expected numbers.
        fs::remove_all(pictures_);
    }
    void TearDown() override { fs::remove_all(pictures_); }

    void touch(const fs::path& path)
    {
        // An ofstream does not create missing folders.
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "x";
    }

    fs::path folder() const { return pictures_ / CapturePaths::FOLDER_NAME; }

    fs::path pictures_;
};

TEST_F(CapturePathsTest, FirstPathIsNumberOneInANewFolder)
{
    CapturePaths paths(pictures_.string());
    EXPECT_EQ(paths.nextPath(), (folder() / "cake-0001.jpg").string());
    EXPECT_TRUE(fs::is_directory(folder()));
}

TEST_F(CapturePathsTest, EveryCallGivesANewPathEvenBeforeTheFileIsWritten)
{
    CapturePaths paths(pictures_.string());
    // No file is written between the two calls, so the second number cannot come from looking at
    // the folder alone.
    const std::string first = paths.nextPath();
    const std::string second = paths.nextPath();
    EXPECT_NE(first, second);
    EXPECT_EQ(second, (folder() / "cake-0002.jpg").string());
}

TEST_F(CapturePathsTest, NumbersGoPastTheHighestPictureAlreadyThere)
{
    // The higher number is written first: counting the files would give 3, following the latest
    // would give 8, and only the highest leads to 42.
    touch(folder() / "cake-0041.jpg");
    touch(folder() / "cake-0007.jpg");
    // Not ours: other names, other extensions, other numbers.
    touch(folder() / "cake-9999.png");
    // The number has to fill the whole place between the dash and the extension, so "12x" does not
    // count.
    touch(folder() / "cake-12x.jpg");
    touch(folder() / "holiday-0500.jpg");
    CapturePaths paths(pictures_.string());
    EXPECT_EQ(paths.nextPath(), (folder() / "cake-0042.jpg").string());
}

TEST_F(CapturePathsTest, SavesCutShortByEarlierVersionsAreRemovedAndNothingElse)
{
    touch(folder() / "cake-0003.jpg");
    touch(folder() / "cake-0004.jpg.tmp");
    touch(folder() / "holiday-0500.jpg.tmp");
    touch(folder() / "notes.tmp");
    CapturePaths paths(pictures_.string());
    EXPECT_EQ(paths.nextPath(), (folder() / "cake-0004.jpg").string());
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder())) {
        left.insert(entry.path().filename().string());
    }
    EXPECT_EQ(left, (std::set<std::string>{"cake-0003.jpg", "holiday-0500.jpg.tmp", "notes.tmp"}));
}

TEST_F(CapturePathsTest, AFolderThatCannotBeMadeGivesNoPath)
{
    // touch() makes the pictures folder as the parent, so only the last folder, whose name a plain
    // file now holds, cannot be made.
    touch(folder()); // a file where the folder should be
    CapturePaths paths(pictures_.string());
    EXPECT_EQ(paths.nextPath(), "");
}

class PicturesDirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        save("XDG_PICTURES_DIR", xdg_);
        save("HOME", home_);
    }
    void TearDown() override
    {
        restore("XDG_PICTURES_DIR", xdg_);
        restore("HOME", home_);
    }

private:
    static void save(const char* name, std::optional<std::string>& slot)
    {
        // The value is copied into a string because a later setenv may invalidate the pointer. A
        // variable that was not set leaves the slot empty, which restore() tells apart from a set
        // but empty one.
        if (const char* value = std::getenv(name)) {
            slot = value;
        }
    }
    static void restore(const char* name, const std::optional<std::string>& slot)
    {
        if (slot) {
            setenv(name, slot->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    std::optional<std::string> xdg_, home_;
};

TEST_F(PicturesDirTest, AbsoluteXdgFolderWinsElseHomePictures)
{
    // Only an absolute path is taken from the variable. A relative, unset or empty one falls back
    // to Pictures under HOME, which is fixed below so that the result does not depend on the
    // machine.
    const struct {
        const char* xdg;
        const char* expected;
    } cases[] = {{"/data/Photos", "/data/Photos"},
                 {"Photos", "/home/child/Pictures"},
                 {nullptr, "/home/child/Pictures"},
                 {"", "/home/child/Pictures"}};
    setenv("HOME", "/home/child", 1);
    for (const auto& c : cases) {
        // setenv needs a string, so the unset case has to remove the variable instead.
        if (c.xdg) {
            setenv("XDG_PICTURES_DIR", c.xdg, 1);
        } else {
            unsetenv("XDG_PICTURES_DIR");
        }
        EXPECT_EQ(CapturePaths::defaultPicturesDir(), c.expected) << (c.xdg ? c.xdg : "(unset)");
    }
}

} // namespace
