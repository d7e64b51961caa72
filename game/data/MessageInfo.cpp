/*
 * Builds a message row from its number and text columns.
 */
#include "game/data/MessageInfo.h"

#include "game/data/JsonTable.h"

MessageInfo::MessageInfo(const rapidjson::Value& object)
    : id_(qor::readInt(object, "MessageID")), messageString_(qor::readString(object, "MessageInfo"))
{
}
