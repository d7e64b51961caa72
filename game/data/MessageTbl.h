#pragma once

#include "engine/base/base.h"
#include "game/data/JsonTable.h"
#include "game/data/MessageInfo.h"
#include "game/util/Singleton.h"

#include <string>

// The texts of the message boxes, by message number.
class MessageTbl : public qor::Singleton<MessageTbl, engine::Ref> {
public:
    static constexpr const char* FILE_PATH = "Config/messageBox.json";

    MessageTbl() = default;

    // Empties the table, then reads FILE_PATH; a missing or malformed file leaves it empty.
    void loadTbl();
    void clearTbl();

    // The row of that message number, or null. Owned by the table; valid until the next load or clear.
    const MessageInfo* getMessageInfoByID(int id) const;
    // A copy of the message's text; "" when there is no such message.
    std::string getStringByID(int id) const;

private:
    JsonTable<MessageInfo> table_;
};
