/*
 * Reads and writes typed settings in the engine's key/value store, with SaveMapping turning each
 * SAVE_ID into its key text. Getters pass the caller's default on to the store, and setters flush
 * after each write. The first-launch step is built on the bool getter and setter.
 */
#include "game/data/SaveManage.h"

#include "engine/platform/platform.h"

namespace {

engine::platform::KeyValueStore& store()
{
    return engine::platform::KeyValueStore::getInstance();
}

} // namespace

int SaveManage::getIntSave(SAVE_ID id, int defaultValue)
{
    return store().getIntegerForKey(SaveMapping::getSaveKey(id), defaultValue);
}

void SaveManage::setIntSave(SAVE_ID id, int value)
{
    store().setIntegerForKey(SaveMapping::getSaveKey(id), value);
    store().flush();
}

float SaveManage::getFloatSave(SAVE_ID id, float defaultValue)
{
    return store().getFloatForKey(SaveMapping::getSaveKey(id), defaultValue);
}

void SaveManage::setFloatSave(SAVE_ID id, float value)
{
    store().setFloatForKey(SaveMapping::getSaveKey(id), value);
    store().flush();
}

bool SaveManage::getBoolSave(SAVE_ID id, bool defaultValue)
{
    return store().getBoolForKey(SaveMapping::getSaveKey(id), defaultValue);
}

void SaveManage::setBoolSave(SAVE_ID id, bool value)
{
    store().setBoolForKey(SaveMapping::getSaveKey(id), value);
    store().flush();
}

bool SaveManage::checkFirstInstall()
{
    // The default of false makes an absent key count as a first launch; a stored true returns here
    // without a write.
    if (getBoolSave(SAVE_ID_BOOL_IS_FIRST_INSTALL, false)) {
        return true;
    }
    setBoolSave(SAVE_ID_BOOL_IS_FIRST_INSTALL, true);
    store().flush();
    return getBoolSave(SAVE_ID_BOOL_IS_FIRST_INSTALL, false);
}
