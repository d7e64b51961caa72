#pragma once

#include "engine/base/base.h"
#include "game/data/SaveMapping.h"
#include "game/util/Singleton.h"

// Typed access to the persistent settings in the engine's key/value store. Nothing is cached:
// every read goes to the store, every write is flushed to disk at once (so call the setters on
// rare player actions only, never per frame).
class SaveManage : public qor::Singleton<SaveManage, engine::Ref> {
public:
    SaveManage() = default;

    // The stored value, or defaultValue when the key is absent.
    int getIntSave(SAVE_ID id, int defaultValue);
    void setIntSave(SAVE_ID id, int value);
    float getFloatSave(SAVE_ID id, float defaultValue);
    void setFloatSave(SAVE_ID id, float value);
    bool getBoolSave(SAVE_ID id, bool defaultValue);
    void setBoolSave(SAVE_ID id, bool value);

    // The first-launch step of start-up: on the first launch stores the first-install flag and
    // flushes; later launches write nothing. Reports the flag as stored afterwards (true).
    bool checkFirstInstall();
};
