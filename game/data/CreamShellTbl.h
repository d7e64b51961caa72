#pragma once

#include "engine/base/base.h"
#include "game/data/CreamShellInfo.h"
#include "game/data/JsonTable.h"
#include "game/util/Singleton.h"

// The cake-shape table: where the cream shell, the candle and the batter bowl go for each
// cake shape. Every lookup takes a tag and reads the row numbered by the tag modulo 100, so
// mould 303 and cream shell 403 share row 3; an absent row gives (0, 0).
class CreamShellTbl : public qor::Singleton<CreamShellTbl, engine::Ref> {
public:
    static constexpr const char* FILE_PATH = "Config/CreamShell.json";

    CreamShellTbl() = default;

    // Empties the table, then reads FILE_PATH; a missing or malformed file leaves it empty.
    void loadTbl();
    void clearTbl();

    // The row of item number id, or null. Owned by the table; valid until the next load or clear.
    const CreamShellInfo* getCreamShellInfoByID(int id) const;
    // Offset of the cream shell from the centre of the decoration window's cake picture.
    engine::Vec2 getCreamShellPosByTag(int creamShellTag) const;
    // Offset of the candle on a cake baked in the mould of that tag (the player's mould tag).
    engine::Vec2 getCandlePosByCreamShellTag(int cakeMoldTag) const;
    // Position of the batter bowl in the baking window for the mould of that tag.
    engine::Vec2 getBowlPosBySelectCakeTag(int cakeMoldTag) const;

private:
    const CreamShellInfo* getInfoByTag(int tag) const;

    JsonTable<CreamShellInfo> table_;
};
