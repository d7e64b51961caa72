#pragma once

namespace qor {

// Base of the singletons that need nothing from the engine.
class SingletonBase {
public:
    virtual ~SingletonBase() = default;
};

// The one instance of T, made with T's default constructor on first use and never destroyed:
// managers, tables and bridges are reached from anywhere until the process ends, so none of
// them may depend on the order of static destruction. B is engine::Ref or SingletonBase.
// Main thread only; callers ask getInstance() at each use instead of keeping the pointer.
template <class T, class B = SingletonBase> class Singleton : public B {
public:
    static T* getInstance()
    {
        if (sm_pInst == nullptr) {
            // Deliberately never deleted (see above); the pointer keeps it reachable.
            sm_pInst = new T();
        }
        return sm_pInst;
    }

protected:
    Singleton() = default;

private:
    static inline T* sm_pInst = nullptr;
};

} // namespace qor
