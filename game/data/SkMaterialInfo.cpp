/*
 * Builds one ingredient row by reading each column by name from a JSON object.
 */
#include "game/data/SkMaterialInfo.h"

#include "game/data/JsonTable.h"

// An absent animation column is stored as "", which differs from NO_ANIMATION, so the file has to
// spell out "null". The bowl position must be whole numbers: 12.5 would read as 0.
SkMaterialInfo::SkMaterialInfo(const rapidjson::Value& object)
    : id_(qor::readInt(object, "ID")), soundID_(qor::readInt(object, "SoundID")),
      jsonName_(qor::readString(object, "JsonName")), atlasName_(qor::readString(object, "AtlasName")),
      aniIdle_(qor::readString(object, "AniIdle")), aniTakeUp_(qor::readString(object, "AniTakeUp")),
      aniPour_(qor::readString(object, "AniPour")), aniRemindTakeUp_(qor::readString(object, "AniRemindTakeUp")),
      aniRemindPour_(qor::readString(object, "AniRemindPour")),
      aniRemindOnBowl_(qor::readString(object, "AniRemindOnBowl")),
      aniEffectTakeUp_(qor::readString(object, "AniEffectTakeUp")),
      aniEffectPutDown_(qor::readString(object, "AniEffectPutDown")),
      aniEffectOnBowl_(qor::readString(object, "AniEffectOnBowl")), onBowlPosX_(qor::readInt(object, "OnBowlPosX")),
      onBowlPosY_(qor::readInt(object, "OnBowlPosY"))
{
}
