/*
 * Checks how a picture path becomes a mail composer's command line without starting a process. The
 * fixture's composer() gives MailComposer a launcher that stores the arguments in started and
 * returns a process id chosen by the test, while a log sink collects messages in logLines. Tests
 * call compose() and then read those two lists.
 */
#include "host/app/MailComposer.h"

#include "engine/platform/platform.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using host::MailComposer;

// Records what would be started and the log lines, in a folder holding one picture.
class MailComposerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        picture = folder / "-cake 0001.jpg";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a test looks for it.
        std::ofstream(picture) << "jpeg";
        savedSink = engine::platform::Log::setSink([this](std::string_view tag, std::string_view text) {
            logLines.push_back(std::string(tag) + ": " + std::string(text));
        });
    }
    // The sink captures the fixture, so it has to be replaced before the fixture is destroyed.
    void TearDown() override { engine::platform::Log::setSink(savedSink); }

    // The answer plays the launcher's process id; a test passes -1 to play a launch that failed.
    MailComposer composer(bool mayLaunch, pid_t answer = 4242)
    {
        return MailComposer(mayLaunch, [this, answer](const std::vector<std::string>& arguments) {
            started.push_back(arguments);
            return answer;
        });
    }
    bool logged(const std::string& text) const
    {
        for (const std::string& line : logLines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    engine::testing::TempFolder folder;
    std::string picture;
    std::vector<std::vector<std::string>> started;
    std::vector<std::string> logLines;
    engine::platform::Log::Sink savedSink;
};

TEST_F(MailComposerTest, ThePictureIsAttachedAsOneAbsoluteArgumentWhateverItsName)
{
    // Run from the picture's folder, its bare name starts with '-', as an option would.
    const fs::path before = fs::current_path();
    fs::current_path(folder.path());
    composer(true).compose("-cake 0001.jpg");
    // The working directory belongs to the whole process, so it is restored before the ASSERT
    // below, which could leave the test early.
    fs::current_path(before);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], MailComposer::commandFor(picture));
    EXPECT_EQ(started[0].front(), MailComposer::PROGRAM);
    EXPECT_EQ(started[0].back(), picture);
    EXPECT_EQ(started[0][started[0].size() - 2], "--attach");
}

TEST_F(MailComposerTest, WithoutAFileTheComposerOpensWithoutAnAttachment)
{
    // An empty path and a path to no file are treated alike: the composer still opens, with
    // nothing attached.
    for (const std::string& path : {std::string(), folder / "missing.jpg"}) {
        started.clear();
        composer(true).compose(path);
        ASSERT_EQ(started.size(), 1u) << path;
        for (const std::string& argument : started[0]) {
            EXPECT_NE(argument, "--attach") << path;
        }
    }
}

TEST_F(MailComposerTest, WhereNoComposerMayOrCanOpenTheLogSaysWhereThePictureIs)
{
    composer(false).compose(picture);
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(logged("the picture is at " + picture));
    // Cleared so that the first composer's message cannot satisfy the second check.
    logLines.clear();
    composer(true, -1).compose(picture);
    EXPECT_EQ(started.size(), 1u);
    EXPECT_TRUE(logged("the picture is at " + picture));
}

} // namespace
