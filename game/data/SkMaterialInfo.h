#pragma once

#include <rapidjson/document.h>
#include <string>

// One row of "Config/SkMaterial.json": the skeleton, animation names and bowl place of one
// ingredient kind. An animation name "null" means the ingredient has no such animation.
class SkMaterialInfo {
public:
    static constexpr const char* NO_ANIMATION = "null";

    SkMaterialInfo() = default;
    // From one element of the table; absent or wrong-typed members read as 0 / "".
    explicit SkMaterialInfo(const rapidjson::Value& object);
    virtual ~SkMaterialInfo() = default;

    // The ingredient kind (ESKMATERIAL_TYPE).
    virtual int getID() const { return id_; }
    // Kept with the row; the stations take their sounds from the skeleton's events.
    virtual int getSoundID() const { return soundID_; }
    // Spine JSON skeleton and its atlas, paths under the resource folder.
    virtual const std::string& getJsonName() const { return jsonName_; }
    virtual const std::string& getAtlasName() const { return atlasName_; }
    virtual const std::string& getAniIdle() const { return aniIdle_; }
    virtual const std::string& getAniTakeUp() const { return aniTakeUp_; }
    virtual const std::string& getAniPour() const { return aniPour_; }
    virtual const std::string& getAniRemindTakeUp() const { return aniRemindTakeUp_; }
    virtual const std::string& getAniRemindPour() const { return aniRemindPour_; }
    virtual const std::string& getAniRemindOnBowl() const { return aniRemindOnBowl_; }
    virtual const std::string& getAniEffectTakeUp() const { return aniEffectTakeUp_; }
    virtual const std::string& getAniEffectPutDown() const { return aniEffectPutDown_; }
    virtual const std::string& getAniEffectOnBowl() const { return aniEffectOnBowl_; }
    // The resting place on the bowl, design units of the selection window's root layout.
    virtual int getOnBowlPosX() const { return onBowlPosX_; }
    virtual int getOnBowlPosY() const { return onBowlPosY_; }

private:
    int id_ = 0;
    int soundID_ = 0;
    std::string jsonName_;
    std::string atlasName_;
    std::string aniIdle_;
    std::string aniTakeUp_;
    std::string aniPour_;
    std::string aniRemindTakeUp_;
    std::string aniRemindPour_;
    std::string aniRemindOnBowl_;
    std::string aniEffectTakeUp_;
    std::string aniEffectPutDown_;
    std::string aniEffectOnBowl_;
    int onBowlPosX_ = 0;
    int onBowlPosY_ = 0;
};
