/*
 * Turns a JSON array file into typed table rows. forEachJsonRow gets the document from the shared
 * JsonReader cache, checks its shape and hands each object element with its integer key to a
 * callback, while the read functions fetch single columns for row constructors. They share
 * findMember, which folds a non-object, a null name and an absent member into one null result.
 */
#include "game/data/JsonTable.h"

#include "engine/platform/platform.h"
#include "game/data/JsonReader.h"

namespace qor {
namespace {

// The first member of that name, or null (also for a value that is not an object).
const rapidjson::Value* findMember(const rapidjson::Value& object, const char* name)
{
    // RapidJSON's FindMember asserts on a value that is not an object, so this test has to come
    // first.
    if (!object.IsObject() || name == nullptr) {
        return nullptr;
    }
    const auto member = object.FindMember(name);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

} // namespace

int readInt(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = findMember(object, name);
    // IsInt holds only for whole numbers that fit 32 bits: 7 reads as 7, but 7.0 and 3000000000
    // read as 0.
    return value != nullptr && value->IsInt() ? value->GetInt() : 0;
}

bool readBool(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = findMember(object, name);
    if (value == nullptr) {
        return false;
    }
    if (value->IsBool()) {
        return value->GetBool();
    }
    return value->IsInt() && value->GetInt() != 0;
}

double readDouble(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = findMember(object, name);
    return value != nullptr && value->IsNumber() ? value->GetDouble() : 0.0;
}

std::string readString(const rapidjson::Value& object, const char* name)
{
    const rapidjson::Value* value = findMember(object, name);
    // The explicit length keeps text after an embedded zero character.
    return value != nullptr && value->IsString() ? std::string(value->GetString(), value->GetStringLength())
                                                 : std::string();
}

bool forEachJsonRow(const std::string& path, const char* keyName,
                    const std::function<void(int key, const rapidjson::Value& element)>& addRow)
{
    const JsonDocument* document = JsonReader::getInstance()->open(path);
    if (document == nullptr || !document->IsArray() || document->Empty()) {
        return false;
    }
    for (const rapidjson::Value& element : document->GetArray()) {
        if (!element.IsObject()) {
            engine::platform::warnf("JsonTable", "%s: an element that is not an object is skipped", path.c_str());
            continue;
        }
        // An element without an integer under keyName still reaches addRow, with key 0.
        addRow(readInt(element, keyName), element);
    }
    return true;
}

} // namespace qor
