#pragma once

#include <rapidjson/document.h>
#include <string>

// One row of "Config/CreamShell.json", one per cake shape: row n serves cream shell n (tag 400 + n)
// and mould n (tag 300 + n). Positions are in design units.
class CreamShellInfo {
public:
    CreamShellInfo() = default;
    // From one element of the table; absent or wrong-typed members read as 0 / "".
    explicit CreamShellInfo(const rapidjson::Value& object);
    virtual ~CreamShellInfo() = default;

    // The item number: a tag modulo 100.
    virtual int getID() const { return id_; }
    // The row's "Name" and "Tag" (named like the candle table's columns).
    virtual const std::string& getCandleName() const { return candleName_; }
    virtual int getCandleTag() const { return candleTag_; }
    // The cream shell's offset from the centre of the decoration window's cake picture.
    virtual int getPosX() const { return posX_; }
    virtual int getPosY() const { return posY_; }
    // Where the candle stands on a cake baked in this mould: an offset added to the candle
    // picture's layout position.
    virtual int getCandlePosX() const { return candlePosX_; }
    virtual int getCandlePosY() const { return candlePosY_; }
    // Where the batter bowl stands over this mould in the baking window's root layout.
    virtual int getBowlPosX() const { return bowlPosX_; }
    virtual int getBowlPosY() const { return bowlPosY_; }

private:
    int id_ = 0;
    std::string candleName_;
    int candleTag_ = 0;
    int posX_ = 0;
    int posY_ = 0;
    int candlePosX_ = 0;
    int candlePosY_ = 0;
    int bowlPosX_ = 0;
    int bowlPosY_ = 0;
};
