#include "game/data/SaveManage.h"

#include "engine/platform/platform.h"
#include "tests/support/GameTestEnvironment.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The app's store in the environment's fresh folder; env.reopenStore() forgets what is in memory,
// as a new process would.
class SaveManageTest : public ::testing::Test {
protected:
    std::string file() const { return env.storeFile(); }
    // The file's inode: an atomic save replaces the file, so a new inode means it was written.
    ino_t fileIdentity() const
    {
        struct stat status {};
        return ::stat(file().c_str(), &status) == 0 ? status.st_ino : 0;
    }

    test_support::GameTestEnvironment env;
    SaveManage& saves = *SaveManage::getInstance();
};

TEST_F(SaveManageTest, KeysAreTheEnumeratorNames)
{
    EXPECT_STREQ(SaveMapping::getSaveKey(IS_SOUND_ON), "IS_SOUND_ON");
    EXPECT_STREQ(SaveMapping::getSaveKey(SAVE_ID_BOOL_IS_FIRST_INSTALL), "SAVE_ID_BOOL_IS_FIRST_INSTALL");
    EXPECT_STREQ(SaveMapping::getSaveKey(static_cast<SAVE_ID>(SAVE_ID_COUNT)), "");
}

TEST_F(SaveManageTest, FirstLaunchStoresTheFlagAndLaterLaunchesWriteNothing)
{
    EXPECT_TRUE(saves.getBoolSave(IS_SOUND_ON, true));
    EXPECT_FALSE(env.folder.exists("UserDefault.json"));

    EXPECT_TRUE(saves.checkFirstInstall());
    ASSERT_TRUE(env.folder.exists("UserDefault.json"));
    EXPECT_NE(env.folder.read("UserDefault.json").find("\"SAVE_ID_BOOL_IS_FIRST_INSTALL\""), std::string::npos);

    const ino_t written = fileIdentity();
    const std::string content = env.folder.read("UserDefault.json");
    env.reopenStore();
    EXPECT_TRUE(saves.checkFirstInstall());
    EXPECT_EQ(fileIdentity(), written);
    EXPECT_EQ(env.folder.read("UserDefault.json"), content);
}

TEST_F(SaveManageTest, EveryValueIsOnDiskAsSoonAsItIsSet)
{
    saves.setBoolSave(IS_SOUND_ON, false);
    saves.setIntSave(SAVE_ID_BOOL_IS_FIRST_INSTALL, 7);
    env.reopenStore();
    EXPECT_FALSE(saves.getBoolSave(IS_SOUND_ON, true));
    EXPECT_EQ(saves.getIntSave(SAVE_ID_BOOL_IS_FIRST_INSTALL, 0), 7);

    saves.setFloatSave(IS_SOUND_ON, 0.5f);
    env.reopenStore();
    EXPECT_FLOAT_EQ(saves.getFloatSave(IS_SOUND_ON, 0.0f), 0.5f);
    // A value of another type reads as the caller's default.
    EXPECT_TRUE(saves.getBoolSave(IS_SOUND_ON, true));
    EXPECT_EQ(saves.getIntSave(IS_SOUND_ON, -1), -1);
}

} // namespace
