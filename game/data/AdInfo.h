#pragma once

#include <rapidjson/document.h>
#include <string>

// One row of "Config/Ads.json": whether reaching a window asks for a full-screen ad.
class AdInfo {
public:
    AdInfo() = default;
    // From one element of the table; absent or wrong-typed members read as 0 / false / "".
    explicit AdInfo(const rapidjson::Value& object);
    virtual ~AdInfo() = default;

    // A window index (EWINDOW_INDEX).
    virtual int getID() const { return id_; }
    // For the file's readers only.
    virtual const std::string& getWindowName() const { return windowName_; }
    virtual bool getPlayAd() const { return playAd_; }
    // Seconds before the ad.
    virtual double getAdDelayTime() const { return adDelayTime_; }

private:
    int id_ = 0;
    std::string windowName_;
    bool playAd_ = false;
    double adDelayTime_ = 0.0;
};
