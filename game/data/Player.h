#pragma once

#include "engine/base/base.h"
#include "game/data/DecorativeInfo.h"
#include "game/data/FruitInfo.h"
#include "game/util/Singleton.h"

#include <functional>
#include <string>
#include <vector>

// The cake being made: each station writes the choice made there and later stations draw the
// cake from it. Starts from fixed defaults at every launch and is never saved; each choice keeps
// its value until its station writes a new one. Picture names are paths under the resource folder.
class Player : public qor::Singleton<Player, engine::Ref> {
public:
    Player() = default;
    ~Player() override = default;

    // The fruit record, owned by the player; never null, valid for the player's life.
    virtual FruitInfo* getFruitInfo() { return &fruitInfo_; }
    // Copies the given record into the player's own.
    virtual void setFruitInfo(const FruitInfo& info) { fruitInfo_ = info; }
    virtual std::string getSelectBgName() const { return selectBgName_; }
    // The decoration list in its order; the records stay the player's (do not release them) and
    // live until the list is next replaced or cleared.
    virtual std::vector<DecorativeInfo*> getVecDecInfo() const;
    virtual int getSelectSaucerTag() const { return selectSaucerTag_; }
    virtual void setSelectSaucerTag(int tag) { selectSaucerTag_ = tag; }
    virtual int getSelectCakeMoldTag() const { return selectCakeMoldTag_; }
    virtual void setSelectCakeMoldTag(int tag) { selectCakeMoldTag_ = tag; }
    virtual std::string getSelectSaucerName() const { return selectSaucerName_; }
    virtual void setSelectSaucerName(const std::string& name) { selectSaucerName_ = name; }
    // The finished cake.
    virtual std::string getSelectCakeName() const { return selectCakeName_; }
    virtual void setSelectCakeName(const std::string& name) { selectCakeName_ = name; }
    virtual std::string getSelectCakeShadowName() const { return selectCakeShadowName_; }
    virtual void setSelectCakeShadowName(const std::string& name) { selectCakeShadowName_ = name; }
    // The cream base of the cake shape.
    virtual std::string getSelectCakeBottonName() const { return selectCakeBottonName_; }
    virtual void setSelectCakeBottonName(const std::string& name) { selectCakeBottonName_ = name; }
    // The transparent cream top of the cake shape.
    virtual std::string getSelectCakeTopName() const { return selectCakeTopName_; }
    virtual void setSelectCakeTopName(const std::string& name) { selectCakeTopName_ = name; }
    // The batter in the mould.
    virtual std::string getSelectCakePourName() const { return selectCakePourName_; }
    virtual void setSelectCakePourName(const std::string& name) { selectCakePourName_ = name; }
    virtual std::string getSelectCakeMoldName() const { return selectCakeMoldName_; }
    virtual void setSelectCakeMoldName(const std::string& name) { selectCakeMoldName_ = name; }
    virtual std::string getSelectCakeMoldShadowName() const { return selectCakeMoldShadowName_; }
    virtual void setSelectCakeMoldShadowName(const std::string& name) { selectCakeMoldShadowName_ = name; }
    virtual int getSelectCandleTag() const { return selectCandleTag_; }
    virtual void setSelectCandleTag(int tag) { selectCandleTag_ = tag; }
    virtual std::string getSelectCandleName() const { return selectCandleName_; }
    virtual void setSelectCandleName(const std::string& name) { selectCandleName_ = name; }
    // True while a mini-game started from a station runs, so the station flow carries on after it.
    virtual bool getMiniFlag() const { return miniFlag_; }
    virtual void setMiniFlag(bool flag) { miniFlag_ = flag; }

    // Stores "UI/Bg/" followed by the file name.
    void setSelectBgName(const std::string& fileName);
    // Records the fruit of that type (1 to 9) in the fruit record.
    void refreshFruitInfoByIndex(int index);
    // Replaces the decoration list by the given records, in their order, and retains them; the
    // records of the old list that are not in the new one are released. Null entries are dropped.
    void updateDecInfo(std::vector<DecorativeInfo*> list);
    // Empties the decoration list, then removes every piece from the decoration registry.
    void clearAllDecInfo();
    // What removes the pieces from the registry (installed by the game's assembly).
    static void setDecorationClearer(std::function<void()> clearer);

private:
    FruitInfo fruitInfo_;
    std::string selectBgName_ = "UI/Bg/paizhao_bg5.jpg";
    std::vector<engine::RefPtr<DecorativeInfo>> vecDecInfo_;
    int selectSaucerTag_ = 901;
    int selectCakeMoldTag_ = 301;
    std::string selectSaucerName_ = "UI/CakeMold/ani_item_tuopan_1.png";
    std::string selectCakeName_ = "UI/CakeMold/ani_item_wancheng_1.png";
    std::string selectCakeShadowName_ = "UI/CakeMold/ani_item_wancheng_1_sd.png";
    std::string selectCakeBottonName_ = "UI/CakeMold/ani_item_tangyi_dise_1.png";
    std::string selectCakeTopName_ = "UI/CakeMold/ani_item_tangyi_touming_1.png";
    std::string selectCakePourName_ = "UI/CakeMold/ani_item_muju_1_dao.png";
    std::string selectCakeMoldName_ = "UI/CakeMold/item_mojv_1.png";
    std::string selectCakeMoldShadowName_ = "UI/CakeMold/item_mojv_1_sd.png";
    int selectCandleTag_ = 1001;
    std::string selectCandleName_ = "UI/Candle/ani_item_lazhu_1.png";
    bool miniFlag_ = false;
};
