#include "game/data/ConfigManager.h"

#include "game/shell/WindowsPathTbl.h"

void ConfigManager::loadConfig()
{
    WindowsPathTbl::getInstance()->loadTbl();
    // The ingredient and content tables take these places, in this order, as they are written.
    // TABLE SLOT: SkMaterialTbl::getInstance()->loadTbl();
    // TABLE SLOT: MessageTbl::getInstance()->loadTbl();
    // TABLE SLOT: AdsTbl::getInstance()->loadTbl();
    // TABLE SLOT: CandleTbl::getInstance()->loadTbl();
    // TABLE SLOT: CreamShellTbl::getInstance()->loadTbl();
}

void ConfigManager::clearConfig()
{
    WindowsPathTbl::getInstance()->clearTbl();
    // TABLE SLOT: SkMaterialTbl::getInstance()->clearTbl();
    // TABLE SLOT: MessageTbl::getInstance()->clearTbl();
    // TABLE SLOT: AdsTbl::getInstance()->clearTbl();
    // TABLE SLOT: CandleTbl::getInstance()->clearTbl();
    // TABLE SLOT: CreamShellTbl::getInstance()->clearTbl();
}
