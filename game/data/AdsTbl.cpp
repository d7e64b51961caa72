/*
 * Answers ad questions by window index from rows held in memory, so loadTbl has to run before the
 * first lookup.
 */
#include "game/data/AdsTbl.h"

void AdsTbl::loadTbl()
{
    table_.loadRows(FILE_PATH, "ID");
}

void AdsTbl::clearTbl()
{
    table_.clearRows();
}

const AdInfo* AdsTbl::getAdInfoByWindowType(int window) const
{
    return table_.findRow(window);
}

bool AdsTbl::checkNeedPlayAdByWindowType(int window) const
{
    const AdInfo* info = getAdInfoByWindowType(window);
    // The null test comes first: && stops there for a window without a row.
    return info != nullptr && info->getPlayAd();
}

float AdsTbl::getPlayAdDelayTimeByWindowType(int window) const
{
    const AdInfo* info = getAdInfoByWindowType(window);
    return info ? static_cast<float>(info->getAdDelayTime()) : 0.0f;
}
