#pragma once

#include "game/util/GameContext.h"

namespace qor {

// Base of the singletons that need nothing from the engine.
class SingletonBase {
public:
    virtual ~SingletonBase() = default;
};

// The one instance of T in the running game: made with T's default constructor on first use and
// destroyed with the game context (qor::GameContext), so a new game starts without it. B is
// engine::Ref or SingletonBase. Main thread only; callers ask getInstance() at each use instead
// of keeping the pointer, which dies with the game.
template <class T, class B = SingletonBase> class Singleton : public B {
public:
    static T* getInstance() { return GameContext::current().instance<T>(); }
    // The instance if the running game made it, else null; never makes one. For code that may
    // run while the game ends.
    static T* findInstance()
    {
        GameContext* context = GameContext::currentOrNull();
        return context != nullptr ? context->find<T>() : nullptr;
    }

protected:
    Singleton() = default;
};

} // namespace qor
