// Objects a test creates and never attaches are released by the frame's pool, which only the
// director's frames drain: after every test the pool is drained as a frame would, so what a test
// left unheld is destroyed there and not reported as a leak when the process ends.
#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

namespace {

class DrainPoolAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { engine::AutoreleasePool::instance().drain(); }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DrainPoolAfterEachTest);
    return true;
}();

} // namespace
