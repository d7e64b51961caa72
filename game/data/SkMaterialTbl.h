#pragma once

#include "engine/base/base.h"
#include "game/data/JsonTable.h"
#include "game/data/SkMaterialInfo.h"
#include "game/data/SkMaterialType.h"
#include "game/util/Singleton.h"

// The ingredient table: one row per ingredient kind.
class SkMaterialTbl : public qor::Singleton<SkMaterialTbl, engine::Ref> {
public:
    static constexpr const char* FILE_PATH = "Config/SkMaterial.json";

    SkMaterialTbl() = default;

    // Empties the table, then reads FILE_PATH; a missing or malformed file leaves it empty.
    void loadTbl();
    void clearTbl();

    // The row of that kind, or null. Owned by the table, which lives for the whole run; the
    // pointer stays valid until the next load or clear.
    const SkMaterialInfo* getMaterialInfoByID(ESKMATERIAL_TYPE type) const;

private:
    JsonTable<SkMaterialInfo> table_;
};
