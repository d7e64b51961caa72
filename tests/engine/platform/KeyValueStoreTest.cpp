/*
 * Checks that the key-value store keeps typed values in a JSON file and survives damage to that
 * file. Setters change only memory; flush() writes everything to a temporary file and then puts it
 * in place of the old one. The file is read at the first access after setFilePath(), not by
 * setFilePath() itself, so a test can prepare the file or start a LogCapture after reopen() and
 * still catch the load. Each value is stored with its type, and a getter of an unfitting type
 * returns its default.
 */
#include "engine/platform/KeyValueStore.h"

#include "engine/platform/FileUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace engine::platform {
namespace {

// Built from the store's own constants, so the tests follow if the names change.
const std::string TEMPORARY = std::string(KeyValueStore::FILE_NAME) + FileUtils::TEMPORARY_SUFFIX;
const std::string CORRUPT = std::string(KeyValueStore::FILE_NAME) + KeyValueStore::CORRUPT_SUFFIX;

// The store's file in a temporary folder; reopen() starts the store over from that file, as a
// new launch of the game would.
class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override { reopen(); }
    // The store outlives the test, so it is pointed back to its default file before the temporary
    // folder goes away.
    void TearDown() override { store().setFilePath(""); }

    static KeyValueStore& store() { return KeyValueStore::getInstance(); }
    std::string file() const { return folder_ / KeyValueStore::FILE_NAME; }
    // Setting the path again, even to the same file, drops the values in memory together with
    // changes not yet flushed.
    void reopen() { store().setFilePath(file()); }

    testing::TempFolder folder_;
};

TEST_F(KeyValueStoreTest, ValuesRoundTripThroughTheFile)
{
    const float inf = std::numeric_limits<float>::infinity();
    store().setBoolForKey("IS_SOUND_ON", false);
    // The smallest int, written as a difference because 2147483648 does not fit an int before the
    // minus is applied.
    store().setIntegerForKey("coins", -2147483647 - 1);
    store().setFloatForKey("volume", 0.1f);
    // JSON has no number for infinity, so the store needs its own way to write it.
    store().setFloatForKey("far", inf);
    store().setDoubleForKey("pi", 3.141592653589793);
    // Quotes, a line break and UTF-8 characters of two and three bytes all have to pass through
    // JSON escaping unchanged.
    store().setStringForKey("name", "Ann \"the baker\"\n\xc3\xa9\xe2\x9c\x93");
    store().setStringForKey("", "empty key");
    ASSERT_TRUE(store().flush());

    reopen();
    // The default is the opposite of the stored value, so a lost entry cannot pass for a loaded
    // one.
    EXPECT_FALSE(store().getBoolForKey("IS_SOUND_ON", true));
    EXPECT_EQ(store().getIntegerForKey("coins"), -2147483647 - 1);
    // Exact equality: the text in the file must hold enough digits to give back the same float.
    EXPECT_EQ(store().getFloatForKey("volume"), 0.1f);
    EXPECT_EQ(store().getFloatForKey("far"), inf);
    EXPECT_EQ(store().getDoubleForKey("pi"), 3.141592653589793);
    EXPECT_EQ(store().getStringForKey("name"), "Ann \"the baker\"\n\xc3\xa9\xe2\x9c\x93");
    EXPECT_EQ(store().getStringForKey(""), "empty key");
    // Readable text, one value a line.
    EXPECT_NE(folder_.read(KeyValueStore::FILE_NAME).find("\"IS_SOUND_ON\":{\"bool\":false}"), std::string::npos);
}

TEST_F(KeyValueStoreTest, OnlyFlushedValuesReachTheFile)
{
    store().setIntegerForKey("kept", 1);
    ASSERT_TRUE(store().flush());
    store().setIntegerForKey("kept", 2);
    store().setIntegerForKey("pending", 3);
    store().deleteValueForKey("kept");
    // A deleted key reads as absent at once, before a flush.
    EXPECT_EQ(store().getIntegerForKey("kept", -1), -1);

    // Were the game killed now, the file would still hold the last flush.
    const std::string content = folder_.read(KeyValueStore::FILE_NAME);
    // Neither the change to 2 nor the deletion has reached the file.
    EXPECT_NE(content.find("\"kept\":{\"int\":1}"), std::string::npos);
    EXPECT_EQ(content.find("pending"), std::string::npos);
    EXPECT_EQ(store().getIntegerForKey("pending"), 3);
}

TEST_F(KeyValueStoreTest, AMismatchedTypeReadsTheDefault)
{
    store().setBoolForKey("b", true);
    store().setIntegerForKey("i", 7);
    store().setFloatForKey("f", 1.5f);
    store().setDoubleForKey("d", 2.5);
    store().setStringForKey("s", "1");
    ASSERT_TRUE(store().flush());
    // Reading after a reopen shows that the types are kept in the file too, not just in memory.
    reopen();

    struct Case {
        const char* key;
        bool asBool;
        int asInt;
        float asFloat;
        double asDouble;
        const char* asString;
    };
    // Defaults: false/true -> -1, -1.0f, -1.0, "default".
    const Case cases[] = {
        {"b", true, -1, -1.0f, -1.0, "default"}, {"i", false, 7, -1.0f, -1.0, "default"},
        {"f", false, -1, 1.5f, 1.5, "default"},  {"d", false, -1, 2.5f, 2.5, "default"},
        {"s", false, -1, -1.0f, -1.0, "1"},      {"absent", false, -1, -1.0f, -1.0, "default"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(store().getBoolForKey(c.key, false), c.asBool) << c.key;
        EXPECT_EQ(store().getIntegerForKey(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(store().getFloatForKey(c.key, -1.0f), c.asFloat) << c.key;
        EXPECT_EQ(store().getDoubleForKey(c.key, -1.0), c.asDouble) << c.key;
        EXPECT_EQ(store().getStringForKey(c.key, "default"), c.asString) << c.key;
    }
}

TEST_F(KeyValueStoreTest, ACorruptFileIsKeptAsideUnderANewNumberAndTheStoreStartsEmpty)
{
    // In turn: text cut off in the middle, a list instead of an object, an empty file, no values,
    // and a format that is not a number. The order matters, since each row leaves a copy behind
    // and so pushes the next one to a higher number.
    const struct {
        const char* content;
        std::string keptAs;
    } cases[] = {
        {"{\"format\":1,\"values\":{\"IS_SOUND_ON\":{\"bool\":fal", CORRUPT},
        {"[1, 2, 3]", CORRUPT + ".2"},
        {"", CORRUPT + ".3"},
        {"{\"format\":1}", CORRUPT + ".4"},
        {"{\"format\":\"one\",\"values\":{}}", CORRUPT + ".5"},
    };
    for (const auto& c : cases) {
        folder_.write(KeyValueStore::FILE_NAME, c.content);
        reopen();
        testing::LogCapture capture;
        // This read triggers the load. The value false was cut off in the first row, so the
        // default must be returned.
        EXPECT_TRUE(store().getBoolForKey("IS_SOUND_ON", true)) << c.content;
        EXPECT_EQ(folder_.read(c.keptAs), c.content);
        // The bad file was moved, not copied, which leaves the name free for the next flush.
        EXPECT_FALSE(folder_.exists(KeyValueStore::FILE_NAME));
        EXPECT_EQ(capture.lines().size(), 1u) << c.content;

        // The game carries on and saves again.
        store().setBoolForKey("IS_SOUND_ON", false);
        ASSERT_TRUE(store().flush());
        reopen();
        EXPECT_FALSE(store().getBoolForKey("IS_SOUND_ON", true));
    }
    // No earlier copy was written over.
    EXPECT_EQ(folder_.read(CORRUPT), cases[0].content);
}

TEST_F(KeyValueStoreTest, DeeplyNestedBracketsAreCorruptNotACrash)
{
    // A parser that calls itself for each bracket without a limit would run out of stack at 150000
    // levels.
    const std::string deep = std::string(150000, '[') + std::string(150000, ']');
    // The brackets stand once as the whole file and once inside a value, so the depth limit has to
    // hold in both places.
    for (const std::string& content : {deep, "{\"format\":1,\"values\":{\"k\":" + deep + "}}"}) {
        folder_.write(KeyValueStore::FILE_NAME, content);
        reopen();
        EXPECT_EQ(store().getIntegerForKey("k", 5), 5);
    }
}

TEST_F(KeyValueStoreTest, AFileItCannotReadOrANewerFormatIsLeftUntouched)
{
    // Its format number is higher than the 1 that the store writes, and it carries a field the
    // store does not know.
    const std::string newer = R"({"format":2,"values":{"IS_SOUND_ON":{"bool":false}},"more":1})";
    const struct {
        const char* what;
        std::function<void()> prepare;
    } cases[] = {
        {"a folder in its place", [&] { std::filesystem::create_directory(file()); }},
        {"a newer format", [&] { folder_.write(KeyValueStore::FILE_NAME, newer); }},
    };
    for (const auto& c : cases) {
        // The first row leaves a folder at this path, which must go before a file can be written
        // there.
        std::filesystem::remove_all(file());
        c.prepare();
        reopen();
        testing::LogCapture capture;
        // Nothing from the newer file is used: it holds false, yet the default true is returned.
        EXPECT_TRUE(store().getBoolForKey("IS_SOUND_ON", true)) << c.what;
        EXPECT_EQ(capture.lines().size(), 1u) << c.what;
        store().setBoolForKey("IS_SOUND_ON", true);
        // Writing now would destroy data the store could not understand or reach, so flush()
        // refuses, and the file is not moved aside as corrupt either.
        EXPECT_FALSE(store().flush()) << c.what;
        EXPECT_FALSE(folder_.exists(CORRUPT)) << c.what;
    }
    EXPECT_EQ(folder_.read(KeyValueStore::FILE_NAME), newer);
}

TEST_F(KeyValueStoreTest, MalformedEntriesAreSkippedAndTheRestLoads)
{
    // No reopen is needed, because nothing has read the store since SetUp set its path.
    folder_.write(KeyValueStore::FILE_NAME, R"({"format":1,"values":{
        "good":{"int":4}, "noType":5, "wrongType":{"int":"x"}, "unknown":{"colour":1}, "two":{"int":1,"bool":true}}})");
    testing::LogCapture capture;
    EXPECT_EQ(store().getIntegerForKey("good"), 4);
    EXPECT_EQ(store().getIntegerForKey("wrongType", -1), -1);
    // The four are noType, wrongType, unknown and two. An entry must hold exactly one known type
    // with a fitting value; a bad one costs only itself, not the whole file.
    EXPECT_TRUE(capture.contains("skipped 4"));
    EXPECT_FALSE(folder_.exists(CORRUPT));
}

TEST_F(KeyValueStoreTest, ACrashBetweenWriteAndRenameKeepsTheOldValues)
{
    store().setIntegerForKey("level", 3);
    ASSERT_TRUE(store().flush());
    // The next flush died after writing its temporary file.
    folder_.write(TEMPORARY, R"({"format":1,"values":{"level":{"int":4}}})");
    reopen();
    testing::LogCapture capture;
    // The temporary file holds 4, but only the main file counts, so the last completed flush wins.
    EXPECT_EQ(store().getIntegerForKey("level"), 3);
    EXPECT_FALSE(folder_.exists(TEMPORARY));
    EXPECT_TRUE(capture.contains("unfinished"));
}

TEST_F(KeyValueStoreTest, ALeftoverTemporaryWithoutAMainFileGivesAnEmptyStore)
{
    folder_.write(TEMPORARY, R"({"format":1,"values":{"level":{"int":4}}})");
    reopen();
    // Even a complete temporary file is not taken as the save when the main one is absent; it is
    // removed and the default is returned.
    EXPECT_EQ(store().getIntegerForKey("level", -1), -1);
    EXPECT_FALSE(folder_.exists(TEMPORARY));
}

TEST_F(KeyValueStoreTest, AFailedFlushKeepsTheChangesPending)
{
    // A file where the store's folder should be.
    folder_.write("saves", "");
    // saves is a file, so no folder of that name can be made for the store to write into.
    store().setFilePath(folder_ / "saves/UserDefault.json");
    store().setIntegerForKey("x", 1);
    testing::LogCapture capture;
    EXPECT_FALSE(store().flush());
    EXPECT_EQ(store().getIntegerForKey("x"), 1);
    EXPECT_TRUE(capture.contains("cannot write"));

    std::filesystem::remove(folder_ / "saves");
    // No setter ran in between: the failed flush left the change marked as unsaved, so trying
    // again is enough. This time the folder is created as well.
    EXPECT_TRUE(store().flush());
    EXPECT_NE(folder_.read("saves/UserDefault.json").find("\"x\":{\"int\":1}"), std::string::npos);
}

TEST_F(KeyValueStoreTest, TheDefaultFileLivesInTheWritableFolder)
{
    const std::string saved = FileUtils::getInstance().getWritablePath();
    FileUtils::getInstance().setWritablePath(folder_.path());
    // An empty path stands for FILE_NAME in the writable folder, here the one set just before.
    store().setFilePath("");
    EXPECT_EQ(store().getFilePath(), folder_ / KeyValueStore::FILE_NAME);
    store().setBoolForKey("SAVE_ID_BOOL_IS_FIRST_INSTALL", true);
    ASSERT_TRUE(store().flush());
    EXPECT_TRUE(folder_.exists(KeyValueStore::FILE_NAME));
    // The writable path belongs to another singleton that TearDown does not reset, so it is put
    // back here.
    FileUtils::getInstance().setWritablePath(saved);
}

} // namespace
} // namespace engine::platform
