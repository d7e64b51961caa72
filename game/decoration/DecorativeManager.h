#pragma once

#include "engine/base/base.h"
#include "game/decoration/Decorative.h"
#include "game/util/Singleton.h"

#include <vector>

// The pieces on the cake, in creation order. The list does not own them (the scene tree does);
// a piece leaves the list when it is destroyed.
class DecorativeManager : public qor::Singleton<DecorativeManager, engine::Ref> {
public:
    DecorativeManager() = default;
    ~DecorativeManager() override;

    // Hides the listed pieces' rings, then lists the piece and gives it its Listing.
    void push(Decorative* piece);
    // Takes the piece out of the list (if listed) and out of its parent.
    void removeByObj(Decorative* piece);
    // Takes the piece out of the list only: it stays on screen and is never recorded.
    void removeInVecDecByObj(Decorative* piece);
    // Removes every listed piece from its parent and empties the list.
    void clearAllDec();
    void hideAllDecChange();
    // Keeps every listed piece alive, detached from its parent, until clearAllDec.
    void saveAllDec();
    std::vector<Decorative*> getVecDec() const { return vecDec_; }
    bool DecorativeIsTouching() const;
    // Writes the listed pieces into Player, cream shells first.
    void recordDecorativeInfo() const;

private:
    std::vector<Decorative*> vecDec_;
    std::vector<engine::RefPtr<Decorative>> saved_;
};
