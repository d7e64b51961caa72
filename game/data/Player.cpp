#include "game/data/Player.h"

#include <utility>

namespace {

std::function<void()>& decorationClearer()
{
    static std::function<void()> clearer;
    return clearer;
}

} // namespace

std::vector<DecorativeInfo*> Player::getVecDecInfo() const
{
    std::vector<DecorativeInfo*> list;
    list.reserve(vecDecInfo_.size());
    for (const engine::RefPtr<DecorativeInfo>& info : vecDecInfo_) {
        list.push_back(info.get());
    }
    return list;
}

void Player::setSelectBgName(const std::string& fileName)
{
    selectBgName_ = "UI/Bg/" + fileName;
}

void Player::refreshFruitInfoByIndex(int index)
{
    fruitInfo_.refreschFruitInfoByType(static_cast<EFRUIT_TYPE>(index));
}

void Player::updateDecInfo(std::vector<DecorativeInfo*> list)
{
    // The new records are retained before the old ones are released, so passing the list held
    // now (or one sharing records with it) keeps every record alive.
    std::vector<engine::RefPtr<DecorativeInfo>> kept;
    kept.reserve(list.size());
    for (DecorativeInfo* info : list) {
        if (info != nullptr) {
            kept.emplace_back(info);
        }
    }
    vecDecInfo_ = std::move(kept);
}

void Player::clearAllDecInfo()
{
    vecDecInfo_.clear();
    if (decorationClearer()) {
        decorationClearer()();
    }
}

void Player::setDecorationClearer(std::function<void()> clearer)
{
    decorationClearer() = std::move(clearer);
}
