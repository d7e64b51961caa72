#pragma once

#include <rapidjson/document.h>
#include <string>

// One row of "Config/messageBox.json": the text of one message box.
class MessageInfo {
public:
    MessageInfo() = default;
    // From one element of the table; absent or wrong-typed members read as 0 / "".
    explicit MessageInfo(const rapidjson::Value& object);
    virtual ~MessageInfo() = default;

    // The message number ("MessageID").
    virtual int getID() const { return id_; }
    // UTF-8, byte for byte as in the file.
    virtual const std::string& getMessageString() const { return messageString_; }

private:
    int id_ = 0;
    std::string messageString_;
};
