/*
 * Fills and empties the six configuration tables through their shared instances, so lookups
 * elsewhere see what was loaded here. Both passes name the same tables; a table added to one
 * belongs in the other.
 */
#include "game/data/ConfigManager.h"

#include "game/data/AdsTbl.h"
#include "game/data/CandleTbl.h"
#include "game/data/CreamShellTbl.h"
#include "game/data/MessageTbl.h"
#include "game/data/SkMaterialTbl.h"
#include "game/data/WindowsPathTbl.h"

void ConfigManager::loadConfig()
{
    WindowsPathTbl::getInstance()->loadTbl();
    SkMaterialTbl::getInstance()->loadTbl();
    MessageTbl::getInstance()->loadTbl();
    AdsTbl::getInstance()->loadTbl();
    CandleTbl::getInstance()->loadTbl();
    CreamShellTbl::getInstance()->loadTbl();
}

// Row pointers obtained earlier, such as from getAdInfoByWindowType, must not be used after this.
void ConfigManager::clearConfig()
{
    WindowsPathTbl::getInstance()->clearTbl();
    SkMaterialTbl::getInstance()->clearTbl();
    MessageTbl::getInstance()->clearTbl();
    AdsTbl::getInstance()->clearTbl();
    CandleTbl::getInstance()->clearTbl();
    CreamShellTbl::getInstance()->clearTbl();
}
