#include "engine/audio/detail/AlsaMessages.h"

#include "tests/support/LogCapture.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <string>

namespace {

// ALSA's snd_pcm_open: asked for a device that does not exist, the library complains through its
// error printer ("ALSA lib pcm.c:...: Unknown PCM no-such-device").
using PcmOpen = int (*)(void** pcm, const char* name, int stream, int mode);

class AlsaMessagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        library = dlopen("libasound.so.2", RTLD_LAZY);
        open = library != nullptr ? reinterpret_cast<PcmOpen>(dlsym(library, "snd_pcm_open")) : nullptr;
        if (open == nullptr) {
            GTEST_SKIP() << "no ALSA library on this machine";
        }
    }
    void TearDown() override
    {
        if (library != nullptr) {
            dlclose(library);
        }
    }
    // What the library printed on the terminal while opening a device that is not there.
    std::string openMissingDevice() const
    {
        ::testing::internal::CaptureStderr();
        void* pcm = nullptr;
        EXPECT_LT(open(&pcm, "no-such-device", 0, 0), 0);
        return ::testing::internal::GetCapturedStderr();
    }

    void* library = nullptr;
    PcmOpen open = nullptr;
};

TEST_F(AlsaMessagesTest, WhileOneLivesTheLibrarysComplaintsGoToTheLogAndAfterwardsToTheTerminalAgain)
{
    engine::testing::LogCapture log;
    {
        const engine::audio::AlsaMessages quiet;
        EXPECT_EQ(openMissingDevice(), "");
    }
    EXPECT_TRUE(log.contains("[alsa] ")) << (log.lines().empty() ? "" : log.lines().front());
    EXPECT_TRUE(log.contains("no-such-device"));
    const std::size_t logged = log.lines().size();
    EXPECT_NE(openMissingDevice().find("no-such-device"), std::string::npos);
    EXPECT_EQ(log.lines().size(), logged);
}

} // namespace
