#include "game/data/JsonTable.h"

#include "game/data/AdsTbl.h"
#include "game/data/CandleTbl.h"
#include "game/data/ConfigManager.h"
#include "game/data/CreamShellTbl.h"
#include "game/data/JsonReader.h"
#include "game/data/MessageTbl.h"
#include "game/data/SkMaterialTbl.h"
#include "game/data/WindowsPathTbl.h"
#include "tests/support/GameTestEnvironment.h"
#include "tests/support/LogCapture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// A row with one column of every kind.
class TestInfo {
public:
    // The row reads its own cells from the JSON object. id_ is separate from the key the table
    // files the row under, which comes from the member named in loadRows.
    explicit TestInfo(const rapidjson::Value& object)
        : id_(qor::readInt(object, "ID")), name_(qor::readString(object, "Name")),
          scale_(qor::readDouble(object, "Scale")), lit_(qor::readBool(object, "Lit"))
    {
    }
    virtual ~TestInfo() = default;
    virtual int getID() const { return id_; }
    virtual const std::string& getName() const { return name_; }
    virtual double getScale() const { return scale_; }
    virtual bool getLit() const { return lit_; }

private:
    int id_;
    std::string name_;
    double scale_;
    bool lit_;
};

class JsonTableTest : public ::testing::Test {
protected:
    test_support::GameTestEnvironment env{test_support::GameTestEnvironment::fixtureFolder(), {}};
    JsonTable<TestInfo> table;
};

TEST_F(JsonTableTest, RowsAreKeyedByIdWithEveryCellReadByItsType)
{
    // The capture has to begin before the load, or the messages about skipped elements would be
    // missed.
    const engine::testing::LogCapture log;
    table.loadRows("rows.json", "ID");

    struct Row {
        int key;
        const char* name;
        double scale;
        bool lit;
    };
    // A missing, non-integer or real ID is key 0, so the last of those rows holds key 0; a later
    // duplicate replaces the earlier row; cells of the wrong type read as empty.
    const Row expected[] = {
        {0, "a real id", 0.0, false},
        {1, "candle_star", 1.5, true},
        {2, "second two", 0.25, false},
        {3, "members in any order", -4.0, true},
        {4, "", 0.0, false},
        {7, "first name wins", 0.0, false},
        {8, "", 0.0, false},
    };
    // The size check and the lookups together pin down the exact key set: seven rows, with each of
    // the seven expected keys present.
    ASSERT_EQ(table.getRows().size(), std::size(expected));
    for (const Row& row : expected) {
        const TestInfo* info = table.findRow(row.key);
        ASSERT_NE(info, nullptr) << row.key;
        EXPECT_EQ(info->getName(), row.name) << row.key;
        EXPECT_DOUBLE_EQ(info->getScale(), row.scale) << row.key;
        EXPECT_EQ(info->getLit(), row.lit) << row.key;
    }
    EXPECT_EQ(table.findRow(5), nullptr);
    EXPECT_EQ(table.findRow(42), nullptr);
    // The two elements that are not objects are skipped and named in the log.
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.contains("rows.json"));
}

TEST_F(JsonTableTest, FilesWithoutRowsLeaveTheTableEmpty)
{
    for (const char* path : {"object_root.json", "empty_array.json", "broken.json", "no_such_file.json"}) {
        // The good file is loaded first in each pass so that the table has rows to lose. A fresh
        // table would be empty whether or not the failed load cleared it.
        table.loadRows("rows.json", "ID");
        ASSERT_FALSE(table.getRows().empty());
        table.loadRows(path, "ID");
        EXPECT_TRUE(table.getRows().empty()) << path;
    }
    table.loadRows("rows.json", "ID");
    table.clearRows();
    EXPECT_EQ(table.findRow(1), nullptr);
}

TEST_F(JsonTableTest, ReadersGiveTheMissingValueForAnythingButAnObjectWithTheMember)
{
    rapidjson::Document document;
    document.Parse(R"({"n": 3000000000, "big": -3, "d": 2, "t": true, "s": "x"})");
    // The largest signed 32-bit integer is 2147483647, so 3000000000 reads as the missing value
    // instead of a wrapped number.
    EXPECT_EQ(qor::readInt(document, "n"), 0); // beyond 32 bits
    EXPECT_EQ(qor::readInt(document, "big"), -3);
    EXPECT_DOUBLE_EQ(qor::readDouble(document, "d"), 2.0);
    EXPECT_TRUE(qor::readBool(document, "t"));
    // A number is accepted as a yes/no cell: -3 is not zero, so it reads as true.
    EXPECT_TRUE(qor::readBool(document, "big"));
    EXPECT_EQ(qor::readString(document, "s"), "x");
    EXPECT_EQ(qor::readString(document, "S"), ""); // names are case-sensitive
    // A value that is not an object must be turned away before any member is looked up, because
    // RapidJSON's member search asserts that it runs on an object.
    const rapidjson::Value number(5);
    EXPECT_EQ(qor::readInt(number, "n"), 0);
    EXPECT_EQ(qor::readString(number, "s"), "");
    EXPECT_EQ(qor::readInt(document, nullptr), 0);
}

TEST_F(JsonTableTest, EveryTableLoadsAndClearsThroughTheConfigManager)
{
    // Each table answers for the one row of its fixture file while loaded, and nothing after.
    const auto rowsAnswered = [] {
        // The tables are queried afresh on each call, so one lambda serves both before and after
        // clearing. Message 3 has a usable text under this fixture root, unlike in the tables
        // fixture.
        return std::vector<bool>{
            WindowsPathTbl::getInstance()->getWindowPath(EWINDOW_MAIN) == "UI/MainWindow.json",
            SkMaterialTbl::getInstance()->getMaterialInfoByID(ESKMATERIAL_EGG) != nullptr,
            MessageTbl::getInstance()->getStringByID(3) == "Go back to the title?",
            AdsTbl::getInstance()->getAdInfoByWindowType(9) != nullptr,
            CandleTbl::getInstance()->getCandleInfoByID(2) != nullptr,
            CreamShellTbl::getInstance()->getCreamShellInfoByID(1) != nullptr,
        };
    };
    ConfigManager::getInstance()->loadConfig();
    // The 6 is the number of entries in rowsAnswered, so adding a table there means changing both
    // counts. On a failure, the position of the wrong value in the vector tells which table it is.
    EXPECT_EQ(rowsAnswered(), std::vector<bool>(6, true));
    ConfigManager::getInstance()->clearConfig();
    EXPECT_EQ(rowsAnswered(), std::vector<bool>(6, false));
}

class JsonReaderTest : public ::testing::Test {
protected:
    // Files written through env.folder are found by relative path once the resource root points at
    // that folder.
    void SetUp() override { env.useResources(env.folder.path(), {}); }

    test_support::GameTestEnvironment env;
    JsonReader& reader = *JsonReader::getInstance();
};

TEST_F(JsonReaderTest, ADocumentIsReadOnceAndReturnedUntilPurged)
{
    env.folder.write("Config/Candle.json", R"([{"ID": 1}])");
    JsonDocument* first = reader.open("Config/Candle.json");
    ASSERT_NE(first, nullptr);

    env.folder.write("Config/Candle.json", R"([{"ID": 1}, {"ID": 2}])");
    JsonTable<TestInfo> table;
    // Neither load may purge or reread the document: the pointer stays the same, and the table has
    // one row although the file now holds two.
    table.loadRows("Config/Candle.json", "ID");
    table.loadRows("Config/Candle.json", "ID");
    EXPECT_EQ(reader.open("Config/Candle.json"), first);
    EXPECT_EQ(table.getRows().size(), 1u) << "the cached document, not the changed file";

    EXPECT_EQ(reader.purge("Config/Never.json"), 0);
    EXPECT_EQ(reader.open("Config/Candle.json"), first);
    // purge reports 1 when it drops a cached document and 0 when the path is not cached. The
    // pointer in first is not used after this point; the new document is reached through reread.
    EXPECT_EQ(reader.purge("Config/Candle.json"), 1);
    EXPECT_EQ(reader.purge("Config/Candle.json"), 0);
    JsonDocument* reread = reader.open("Config/Candle.json");
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->Size(), 2u);
}

TEST_F(JsonReaderTest, AFileThatFailsToParseIsTriedAgainNextTime)
{
    for (const char* content : {"", "[{\"ID\": 1},", "{\"ID\": 1} trailing"}) {
        env.folder.write("Config/Ads.json", content);
        // A failure is not cached: nothing is purged between these attempts, yet the repaired file
        // opens below. The third text is a complete object followed by other characters, and that
        // is refused too.
        EXPECT_EQ(reader.open("Config/Ads.json"), nullptr) << content;
    }
    EXPECT_EQ(reader.open("Config/Missing.json"), nullptr);

    env.folder.write("Config/Ads.json", "[{\"ID\": 1}]");
    JsonDocument* fixed = reader.open("Config/Ads.json");
    ASSERT_NE(fixed, nullptr);
    EXPECT_TRUE(fixed->IsArray());

    reader.purgeAll();
    EXPECT_NE(reader.open("Config/Ads.json"), nullptr);
}

TEST_F(JsonReaderTest, AFailedTableIsOneWarningWithItsFileAndThePlace)
{
    reader.purgeAll();
    const std::string deep = std::string(150000, '[') + std::string(150000, ']') + "x";
    const struct {
        const char* path;
        std::string content;
        const char* why;
    } cases[] = {
        {"Config/Empty.json", "", "[JsonReader] Config/Empty.json: empty"},
        {"Config/Cut.json", "[{\"ID\": 1},", "[JsonReader] Config/Cut.json: not JSON at line 1, column 12: "},
        {"Config/UIPaths.json", "{\n  \"Main\": \"UI/Main.json\",\n  \"Me",
         "[JsonReader] Config/UIPaths.json: not JSON at line 3, column 6: "},
        {"Config/Deep.json", deep, "[JsonReader] Config/Deep.json: not JSON at line 1, column 300001: "},
        {"Config/Folder.json", "", "[JsonReader] Config/Folder.json: cannot be read (a folder)"},
    };
    for (const auto& c : cases) {
        if (std::string(c.path) == "Config/Folder.json") {
            std::filesystem::create_directories(env.folder / c.path);
        } else {
            env.folder.write(c.path, c.content);
        }
        std::vector<std::string> warnings;
        const auto previous = engine::platform::Log::setLevelSink(
            [&](engine::platform::LogLevel level, std::string_view tag, std::string_view text) {
                if (level == engine::platform::LogLevel::WARNING) {
                    warnings.push_back("[" + std::string(tag) + "] " + std::string(text));
                }
            });
        EXPECT_EQ(reader.open(c.path), nullptr) << c.path;
        EXPECT_EQ(reader.open(c.path), nullptr) << c.path;
        engine::platform::Log::setLevelSink(previous);
        ASSERT_EQ(warnings.size(), 1u) << c.path << ": " << ::testing::PrintToString(warnings);
        EXPECT_EQ(warnings[0].rfind(c.why, 0), 0u) << warnings[0];
    }
    // Nested that deep but whole, a document parses without exhausting the stack.
    env.folder.write("Config/DeepWhole.json", deep.substr(0, deep.size() - 1));
    EXPECT_NE(reader.open("Config/DeepWhole.json"), nullptr);
}

} // namespace
