#include "game/data/CandleTbl.h"

#include "game/data/ItemTag.h"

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
    const CandleInfo* info = getCandleInfoByID(ItemTag::numberOf(candleTag));
    if (info == nullptr) {
        return engine::Vec2::zero();
    }
    return {static_cast<float>(info->getPosX()), static_cast<float>(info->getPosY())};
}
