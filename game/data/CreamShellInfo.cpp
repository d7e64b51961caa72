/*
 * Reads one cake shape's row, in which three x/y pairs share a single ID.
 */
#include "game/data/CreamShellInfo.h"

#include "game/data/JsonTable.h"

// Members are read independently: a row lacking only "BowlPosY" gets 0 there and keeps its other
// values.
CreamShellInfo::CreamShellInfo(const rapidjson::Value& object)
    : id_(qor::readInt(object, "ID")), candleName_(qor::readString(object, "Name")),
      candleTag_(qor::readInt(object, "Tag")), posX_(qor::readInt(object, "PosX")), posY_(qor::readInt(object, "PosY")),
      candlePosX_(qor::readInt(object, "CandlePosX")), candlePosY_(qor::readInt(object, "CandlePosY")),
      bowlPosX_(qor::readInt(object, "BowlPosX")), bowlPosY_(qor::readInt(object, "BowlPosY"))
{
}
