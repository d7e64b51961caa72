/*
 * Checks that a qor::Singleton is built on first use and then returned again, once over the plain
 * base and once over engine::Ref, with constructors that count their calls.
 */
#include "game/util/Singleton.h"

#include "engine/base/base.h"

#include <gtest/gtest.h>

namespace {

int plainConstructions = 0;
int engineConstructions = 0;

class PlainThing : public qor::Singleton<PlainThing, qor::SingletonBase> {
public:
    PlainThing() { ++plainConstructions; }
};

class EngineThing : public qor::Singleton<EngineThing, engine::Ref> {
public:
    EngineThing() { ++engineConstructions; }
};

TEST(SingletonTest, TheFirstUseMakesTheOneInstanceAndLaterUsesReturnIt)
{
    // Nothing in the process may have asked for PlainThing earlier, or this count would not be
    // zero.
    EXPECT_EQ(plainConstructions, 0);
    PlainThing* first = PlainThing::getInstance();
    EXPECT_EQ(PlainThing::getInstance(), first);
    EXPECT_EQ(plainConstructions, 1);

    EngineThing* engineFirst = EngineThing::getInstance();
    EXPECT_EQ(EngineThing::getInstance(), engineFirst);
    EXPECT_EQ(engineConstructions, 1);
    // The engine singleton is never handed to the autorelease pool: it outlives every frame.
    EXPECT_FALSE(engine::AutoreleasePool::instance().contains(engineFirst));
    // The one reference left is the one from creation.
    EXPECT_EQ(engineFirst->getReferenceCount(), 1u);
}

} // namespace
