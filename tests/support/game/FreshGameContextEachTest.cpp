// Every game test runs in a game context of its own, as a new game would: what one test left on
// a manager is gone for the next. Its scenes end before its managers do, as when the game ends.
#include "game/app/GameAssembly.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

class FreshGameContextEachTest : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { context_ = GameAssembly::makeContext(); }
    void OnTestEnd(const ::testing::TestInfo&) override { GameAssembly::endContext(context_); }

    std::unique_ptr<qor::GameContext> context_;
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshGameContextEachTest);
    return true;
}();

} // namespace
