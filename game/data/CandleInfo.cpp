/*
 * Reads one candle's row; the position stays in whole numbers until CandleTbl converts it to
 * float.
 */
#include "game/data/CandleInfo.h"

#include "game/data/JsonTable.h"

CandleInfo::CandleInfo(const rapidjson::Value& object)
    : id_(qor::readInt(object, "ID")), candleName_(qor::readString(object, "Name")),
      candleTag_(qor::readInt(object, "Tag")), posX_(qor::readInt(object, "PosX")), posY_(qor::readInt(object, "PosY"))
{
}
