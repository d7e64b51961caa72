/*
 * Builds one window row from a JSON object.
 */
#include "game/data/WindowInfo.h"

#include "game/data/JsonTable.h"

// windowIndex_ copies id_, which relies on id_ being declared first.
WindowInfo::WindowInfo(const rapidjson::Value& object)
    : id_(qor::readInt(object, "ID")), windowIndex_(id_), uiPath_(qor::readString(object, "File")),
      imgPath_(qor::readString(object, "ImgPath")), plistPath_(qor::readString(object, "PlistPath"))
{
}
