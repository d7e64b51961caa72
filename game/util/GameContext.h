#pragma once

#include "engine/base/base.h"

#include <type_traits>
#include <vector>

namespace qor {

// What the game's managers, tables and bridges live in for one game: each is made on first use
// through getInstance() and destroyed with the context, so nothing of one game survives into the
// next (a test, a new launch). The game's assembly makes the context and gives it the order its
// members must die in; the context that exists last is the current one. Main thread only.
class GameContext {
public:
    // Identifies one kind of member.
    using Key = const void*;

    // Becomes the current context; the one current before comes back when this one goes
    // (contexts end in the reverse order they were made).
    GameContext();
    // Destroys the members in the death order (see setDeathOrder), then forgets them.
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // The context of the game running now. A member asked for with no game running is a fault of
    // the program: it is logged with the member's name and the process stops.
    static GameContext& current();
    // Null when no game runs.
    static GameContext* currentOrNull();

    template <class T> static Key keyOf()
    {
        static const char tag = 0;
        return &tag;
    }

    // Kinds listed here die in the reverse of this order, after every kind not listed (those die
    // newest first). Members are still made when first asked for.
    void setDeathOrder(std::vector<Key> order);

    // The member of kind T, made with T's default constructor when first asked for.
    template <class T> T* instance()
    {
        if (T* made = find<T>()) {
            return made;
        }
        return static_cast<T*>(adopt(make<T>()));
    }
    // The member of kind T if it was made; never makes one.
    template <class T> T* find() const { return static_cast<T*>(lookup(keyOf<T>())); }

private:
    struct Member {
        Key key;
        void* object;
        void (*end)(void*);
    };

    // The one place members are made and ended: a reference-counted member starts with the one
    // reference the context holds and ends by releasing it (whoever retained it keeps it a
    // while longer); any other member is deleted.
    template <class T> static Member make()
    {
        if constexpr (std::is_base_of_v<engine::Ref, T>) {
            return {keyOf<T>(), new T(), [](void* object) { static_cast<T*>(object)->release(); }};
        } else {
            return {keyOf<T>(), new T(), [](void* object) { delete static_cast<T*>(object); }};
        }
    }

    void* adopt(Member member);
    void* lookup(Key key) const;
    // Position in the death order: later positions die first; unlisted kinds die before all.
    std::size_t rankOf(Key key) const;

    std::vector<Member> members_;
    std::vector<Key> deathOrder_;
    GameContext* previous_ = nullptr;
};

} // namespace qor
