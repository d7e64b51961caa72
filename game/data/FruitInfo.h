#pragma once

#include "game/data/FruitType.h"

#include <string>

// The pictures and the stirring animation of the chosen fruit; empty names and type 0 until a
// fruit is chosen.
class FruitInfo {
public:
    FruitInfo() = default;
    virtual ~FruitInfo() = default;

    virtual EFRUIT_TYPE getFruitType() const { return fruitType_; }
    virtual void setFruitType(EFRUIT_TYPE type) { fruitType_ = type; }
    // The whole fruit on the chopping board.
    virtual std::string getFruitImgName() const { return fruitImgName_; }
    virtual void setFruitImgName(const std::string& name) { fruitImgName_ = name; }
    // The three pieces the fruit falls into when cut.
    virtual std::string getFruitLeftImgName() const { return fruitLeftImgName_; }
    virtual void setFruitLeftImgName(const std::string& name) { fruitLeftImgName_ = name; }
    virtual std::string getFruitMiddleImgName() const { return fruitMiddleImgName_; }
    virtual void setFruitMiddleImgName(const std::string& name) { fruitMiddleImgName_ = name; }
    virtual std::string getFruitRightImgName() const { return fruitRightImgName_; }
    virtual void setFruitRightImgName(const std::string& name) { fruitRightImgName_ = name; }
    // The cut fruit dropping into the bowl.
    virtual std::string getFruitCutImgName() const { return fruitCutImgName_; }
    virtual void setFruitCutImgName(const std::string& name) { fruitCutImgName_ = name; }
    // The fruit lying on the batter.
    virtual std::string getFruitDropImgName() const { return fruitDropImgName_; }
    virtual void setFruitDropImgName(const std::string& name) { fruitDropImgName_ = name; }
    // The stirring window's batter animation that shows this fruit.
    virtual std::string getFruitStirAniName() const { return fruitStirAniName_; }
    virtual void setFruitStirAniName(const std::string& name) { fruitStirAniName_ = name; }

    // Stores the type; for types 1 to 9 also sets every name from the fruit table, for any other
    // value the names keep what they were.
    void refreschFruitInfoByType(EFRUIT_TYPE type);

private:
    EFRUIT_TYPE fruitType_ = EFRUIT_TYPE_NONE;
    std::string fruitImgName_;
    std::string fruitLeftImgName_;
    std::string fruitMiddleImgName_;
    std::string fruitRightImgName_;
    std::string fruitCutImgName_;
    std::string fruitDropImgName_;
    std::string fruitStirAniName_;
};
