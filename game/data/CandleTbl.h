#pragma once

#include "engine/base/base.h"
#include "game/data/CandleInfo.h"
#include "game/data/JsonTable.h"
#include "game/util/Singleton.h"

// The candle table: where the flame is lit on each candle picture.
class CandleTbl : public qor::Singleton<CandleTbl, engine::Ref> {
public:
    static constexpr const char* FILE_PATH = "Config/Candle.json";

    CandleTbl() = default;

    // Empties the table, then reads FILE_PATH; a missing or malformed file leaves it empty.
    void loadTbl();
    void clearTbl();

    // The row of candle number id, or null. Owned by the table; valid until the next load or clear.
    const CandleInfo* getCandleInfoByID(int id) const;
    // The wick tip of the candle whose tag is candleTag (its row is the tag modulo 100), in the
    // candle picture's coordinates; (0, 0) when there is no such row.
    engine::Vec2 getFirePosByCandleTag(int candleTag) const;

private:
    JsonTable<CandleInfo> table_;
};
