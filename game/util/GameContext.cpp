#include "game/util/GameContext.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace qor {

namespace {

GameContext* currentContext = nullptr;

} // namespace

GameContext::GameContext() : previous_(currentContext)
{
    currentContext = this;
}

GameContext::~GameContext()
{
    std::stable_sort(members_.begin(), members_.end(),
                     [this](const Member& a, const Member& b) { return rankOf(a.key) < rankOf(b.key); });
    // The last member dies first. It stays findable while it dies, and a member that its
    // destructor makes anew is appended and dies next.
    while (!members_.empty()) {
        const Member dying = members_.back();
        dying.end(dying.object);
        members_.erase(std::find_if(members_.begin(), members_.end(),
                                    [&dying](const Member& member) { return member.object == dying.object; }));
    }
    if (currentContext == this) {
        currentContext = previous_;
    }
}

GameContext& GameContext::current()
{
    if (currentContext == nullptr) {
        // Nothing sensible can be made up here: a member made now would belong to no game.
        std::fputs("game context: a game manager was asked for while no game runs\n", stderr);
        std::abort();
    }
    return *currentContext;
}

GameContext* GameContext::currentOrNull()
{
    return currentContext;
}

void GameContext::setDeathOrder(std::vector<Key> order)
{
    deathOrder_ = std::move(order);
}

void* GameContext::adopt(Member member)
{
    members_.push_back(member);
    return member.object;
}

void* GameContext::lookup(Key key) const
{
    for (const Member& member : members_) {
        if (member.key == key) {
            return member.object;
        }
    }
    return nullptr;
}

std::size_t GameContext::rankOf(Key key) const
{
    const auto listed = std::find(deathOrder_.begin(), deathOrder_.end(), key);
    // Unlisted kinds sort after every listed one, so they die first.
    return listed == deathOrder_.end() ? deathOrder_.size() : static_cast<std::size_t>(listed - deathOrder_.begin());
}

} // namespace qor
