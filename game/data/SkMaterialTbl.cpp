/*
 * Fills the ingredient table from its JSON file and finds rows by kind.
 */
#include "game/data/SkMaterialTbl.h"

void SkMaterialTbl::loadTbl()
{
    table_.loadRows(FILE_PATH, "ID");
}

void SkMaterialTbl::clearTbl()
{
    table_.clearRows();
}

const SkMaterialInfo* SkMaterialTbl::getMaterialInfoByID(ESKMATERIAL_TYPE type) const
{
    return table_.findRow(type);
}
