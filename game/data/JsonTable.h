#pragma once

#include <functional>
#include <map>
#include <memory>
#include <rapidjson/document.h>
#include <string>

namespace qor {

// Column readers for the rows of the configuration tables. Each takes the first member of that
// exact, case-sensitive name. A missing member, a member of another JSON type, or an element that
// is not an object reads as the column's missing value (0, false, 0.0, ""), so a typo in a
// designer's file leaves one cell empty instead of stopping the game.
int readInt(const rapidjson::Value& object, const char* name);
// An integer, true when non-zero; a JSON true or false is taken as it stands.
bool readBool(const rapidjson::Value& object, const char* name);
// Any JSON number.
double readDouble(const rapidjson::Value& object, const char* name);
std::string readString(const rapidjson::Value& object, const char* name);

// Walks the root array of the JSON file at path (opened through JsonReader, so it stays cached):
// addRow(key, element) for every object element in array order, the key read with readInt from
// the member keyName. Elements that are not objects are skipped with one log line. False when
// the file is missing, unparsable, not an array or empty.
bool forEachJsonRow(const std::string& path, const char* keyName,
                    const std::function<void(int key, const rapidjson::Value& element)>& addRow);

} // namespace qor

// The row map every configuration table owns: ordered by the integer key, one immutable Info row
// per key. Info is built from one JSON object (by default with Info(const rapidjson::Value&)).
template <class Info> class JsonTable {
public:
    using MakeRow = std::function<std::unique_ptr<Info>(const rapidjson::Value& object)>;
    using RowMap = std::map<int, std::unique_ptr<Info>>;

    // Empties the table, then fills it from the file; a later row with a key already present
    // replaces the earlier one. A missing or malformed file leaves the table empty.
    void loadRows(const std::string& path, const char* keyName, const MakeRow& makeRow = makeDefaultRow)
    {
        m_rows.clear();
        qor::forEachJsonRow(path, keyName, [&](int key, const rapidjson::Value& element) {
            std::unique_ptr<Info> row = makeRow(element);
            if (row) {
                m_rows[key] = std::move(row);
            }
        });
    }

    void clearRows() { m_rows.clear(); }

    // The row under that key, or null. Owned by the table; valid until the next load or clear.
    Info* findRow(int key) const
    {
        const auto found = m_rows.find(key);
        return found == m_rows.end() ? nullptr : found->second.get();
    }

    const RowMap& getRows() const { return m_rows; }

    static std::unique_ptr<Info> makeDefaultRow(const rapidjson::Value& object)
    {
        return std::make_unique<Info>(object);
    }

private:
    RowMap m_rows;
};
