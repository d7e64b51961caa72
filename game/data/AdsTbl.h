#pragma once

#include "engine/base/base.h"
#include "game/data/AdInfo.h"
#include "game/data/JsonTable.h"
#include "game/util/Singleton.h"

// Per-window advertising settings, keyed by window index (EWINDOW_INDEX).
class AdsTbl : public qor::Singleton<AdsTbl, engine::Ref> {
public:
    static constexpr const char* FILE_PATH = "Config/Ads.json";

    AdsTbl() = default;

    // Empties the table, then reads FILE_PATH; a missing or malformed file leaves it empty.
    void loadTbl();
    void clearTbl();

    // The row of that window, or null. Owned by the table; valid until the next load or clear.
    const AdInfo* getAdInfoByWindowType(int window) const;
    // Whether reaching the window wants a full-screen ad; false without a row.
    bool checkNeedPlayAdByWindowType(int window) const;
    // Seconds before that ad; 0 without a row.
    float getPlayAdDelayTimeByWindowType(int window) const;

private:
    JsonTable<AdInfo> table_;
};
