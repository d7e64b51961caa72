#pragma once

#include <rapidjson/document.h>
#include <string>

// One row of "Config/UIPaths.json": the layout file that builds a window and its sprite sheet.
// "null" as an image or plist path means the window has no sheet of its own.
class WindowInfo {
public:
    static constexpr const char* NO_SHEET = "null";

    WindowInfo() = default;
    // From one element of the table; absent keys read as 0 / "".
    explicit WindowInfo(const rapidjson::Value& object);
    virtual ~WindowInfo() = default;

    virtual int getID() const { return id_; }
    virtual int getWindowIndex() const { return windowIndex_; }
    virtual const std::string& getUIPath() const { return uiPath_; }
    virtual const std::string& getImgPath() const { return imgPath_; }
    virtual const std::string& getPlistPath() const { return plistPath_; }

    bool hasSheet() const { return plistPath_ != NO_SHEET; }

private:
    int id_ = 0;
    int windowIndex_ = 0;
    std::string uiPath_;
    std::string imgPath_;
    std::string plistPath_;
};
