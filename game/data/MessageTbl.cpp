/*
 * Loads the message rows keyed by MessageID and looks them up by number, turning an unknown number
 * into an empty text.
 */
#include "game/data/MessageTbl.h"

void MessageTbl::loadTbl()
{
    table_.loadRows(FILE_PATH, "MessageID");
}

void MessageTbl::clearTbl()
{
    table_.clearRows();
}

const MessageInfo* MessageTbl::getMessageInfoByID(int id) const
{
    return table_.findRow(id);
}

std::string MessageTbl::getStringByID(int id) const
{
    const MessageInfo* info = getMessageInfoByID(id);
    return info ? info->getMessageString() : std::string();
}
