/*
 * Turns one JSON row into a read-only record, field by field, as it is constructed.
 */
#include "game/data/AdInfo.h"

#include "game/data/JsonTable.h"

AdInfo::AdInfo(const rapidjson::Value& object)
    : id_(qor::readInt(object, "ID")), windowName_(qor::readString(object, "WindowName")),
      playAd_(qor::readBool(object, "PlayAd")), adDelayTime_(qor::readDouble(object, "DelayTime"))
{
}
