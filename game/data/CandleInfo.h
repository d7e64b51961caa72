#pragma once

#include <rapidjson/document.h>
#include <string>

// One row of "Config/Candle.json": where the flame sits on one candle picture.
class CandleInfo {
public:
    CandleInfo() = default;
    // From one element of the table; absent or wrong-typed members read as 0 / "".
    explicit CandleInfo(const rapidjson::Value& object);
    virtual ~CandleInfo() = default;

    // The candle's number: its tag modulo 100.
    virtual int getID() const { return id_; }
    virtual const std::string& getCandleName() const { return candleName_; }
    // The full tag of the candle picture (1001 and up).
    virtual int getCandleTag() const { return candleTag_; }
    // The wick tip, in the candle picture's own coordinates.
    virtual int getPosX() const { return posX_; }
    virtual int getPosY() const { return posY_; }

private:
    int id_ = 0;
    std::string candleName_;
    int candleTag_ = 0;
    int posX_ = 0;
    int posY_ = 0;
};
