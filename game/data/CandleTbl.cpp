/*
 * Finds a candle's flame position from its picture tag, through rows keyed by the "ID" column.
 */
#include "game/data/CandleTbl.h"

void CandleTbl::loadTbl()
{
    table_.loadRows(FILE_PATH, "ID");
}

void CandleTbl::clearTbl()
{
    table_.clearRows();
}

const CandleInfo* CandleTbl::getCandleInfoByID(int id) const
{
    return table_.findRow(id);
}

engine::Vec2 CandleTbl::getFirePosByCandleTag(int candleTag) const
{
    // A tag numbers its item in its last two digits.
    const CandleInfo* info = getCandleInfoByID(candleTag % 100);
    // Tag 1003 has searched for row 3 here. Callers cannot tell this fallback from a row that
    // really holds (0, 0).
    if (info == nullptr) {
        return engine::Vec2::zero();
    }
    return {static_cast<float>(info->getPosX()), static_cast<float>(info->getPosY())};
}
