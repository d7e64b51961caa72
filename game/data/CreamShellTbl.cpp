#include "game/data/CreamShellTbl.h"

#include "game/data/ItemTag.h"

namespace {

engine::Vec2 toPoint(int x, int y)
{
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace

void CreamShellTbl::loadTbl()
{
    table_.loadRows(FILE_PATH, "ID");
}

void CreamShellTbl::clearTbl()
{
    table_.clearRows();
}

const CreamShellInfo* CreamShellTbl::getCreamShellInfoByID(int id) const
{
    return table_.findRow(id);
}

const CreamShellInfo* CreamShellTbl::getInfoByTag(int tag) const
{
    return getCreamShellInfoByID(ItemTag::numberOf(tag));
}

engine::Vec2 CreamShellTbl::getCreamShellPosByTag(int creamShellTag) const
{
    const CreamShellInfo* info = getInfoByTag(creamShellTag);
    return info ? toPoint(info->getPosX(), info->getPosY()) : engine::Vec2::zero();
}

engine::Vec2 CreamShellTbl::getCandlePosByCreamShellTag(int cakeMoldTag) const
{
    const CreamShellInfo* info = getInfoByTag(cakeMoldTag);
    return info ? toPoint(info->getCandlePosX(), info->getCandlePosY()) : engine::Vec2::zero();
}

// This pair is a position, not an offset: the (0, 0) fallback means the layout's origin here, but
// no shift in the two lookups above.
engine::Vec2 CreamShellTbl::getBowlPosBySelectCakeTag(int cakeMoldTag) const
{
    const CreamShellInfo* info = getInfoByTag(cakeMoldTag);
    return info ? toPoint(info->getBowlPosX(), info->getBowlPosY()) : engine::Vec2::zero();
}
