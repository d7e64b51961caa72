#include "game/decoration/DecorativeManager.h"

#include "game/data/Player.h"
#include "game/decoration/Decorative.h"

#include <algorithm>

DecorativeManager::~DecorativeManager()
{
    clearAllDec();
}

void DecorativeManager::push(Decorative* piece)
{
    if (!piece) {
        return;
    }
    hideAllDecChange();
    vecDec_.push_back(piece);
    piece->setListing({[this] { hideAllDecChange(); }, [this](Decorative& leaving) { removeInVecDecByObj(&leaving); },
                       [this] { return getVecDec(); }});
}

void DecorativeManager::removeByObj(Decorative* piece)
{
    if (!piece) {
        return;
    }
    removeInVecDecByObj(piece);
    piece->removeFromParent();
}

void DecorativeManager::removeInVecDecByObj(Decorative* piece)
{
    vecDec_.erase(std::remove(vecDec_.begin(), vecDec_.end(), piece), vecDec_.end());
}

void DecorativeManager::clearAllDec()
{
    // Emptied before the loop because removeFromParent may destroy a piece, whose destructor
    // erases from vecDec_ and would break an iteration over it.
    const std::vector<Decorative*> pieces = std::exchange(vecDec_, {});
    for (Decorative* piece : pieces) {
        piece->removeFromParent();
    }
    saved_.clear();
}

void DecorativeManager::hideAllDecChange()
{
    // A handler of the ring's notification may change the list.
    for (Decorative* piece : getVecDec()) {
        piece->hideImgChange();
    }
}

void DecorativeManager::saveAllDec()
{
    for (Decorative* piece : vecDec_) {
        // The reference comes first; otherwise detaching could destroy the piece and change
        // vecDec_ during this loop.
        saved_.emplace_back(piece);
        piece->removeFromParent();
    }
}

bool DecorativeManager::DecorativeIsTouching() const
{
    return std::any_of(vecDec_.begin(), vecDec_.end(), [](const Decorative* piece) { return piece->getIsTouching(); });
}

void DecorativeManager::recordDecorativeInfo() const
{
    std::vector<DecorativeInfo*> records;
    for (Decorative* piece : vecDec_) {
        DecorativeInfo* info = DecorativeInfo::create();
        info->setDecorativeType(piece->getDecorativeType());
        info->setImgName(piece->getStrFileName());
        info->setPos(piece->getPosition());
        info->setfScale(piece->getScale());
        info->setfRotate(piece->getRotation());
        info->setnColorTag(piece->getColorTag());
        if (piece->getDecorativeType() == EDECORATIVE_TYPE_CREAM_SHELL) {
            records.insert(records.begin(), info);
        } else {
            records.push_back(info);
        }
    }
    Player::getInstance()->updateDecInfo(records);
}
