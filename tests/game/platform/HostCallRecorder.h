#pragma once

#include "engine/platform/platform.h"
#include "game/platform/QorJni.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace game_test {

// Records every host call the game makes and unregisters every host method afterwards.
class HostCallRecorder {
public:
    HostCallRecorder()
    {
        previous_ =
            registry().setCallObserver([this](const engine::platform::HostCall& call) { calls_.push_back(call); });
    }
    ~HostCallRecorder()
    {
        registry().setCallObserver(previous_);
        registry().unregisterAll();
    }
    HostCallRecorder(const HostCallRecorder&) = delete;
    HostCallRecorder& operator=(const HostCallRecorder&) = delete;

    static engine::platform::HostMethodRegistry& registry()
    {
        return engine::platform::HostMethodRegistry::getInstance();
    }

    // Offers a method of the host activity that answers `answer`.
    void offer(const std::string& method, const std::string& signature, engine::platform::HostValue answer)
    {
        registry().registerMethod(QorJni::HOST_ACTIVITY_CLASS, method, signature,
                                  [answer](const std::vector<engine::platform::HostValue>&) { return answer; });
    }

    const std::vector<engine::platform::HostCall>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

    // The only call since the last clear, or an empty call after a failed expectation.
    engine::platform::HostCall single() const
    {
        EXPECT_EQ(calls_.size(), 1u);
        return calls_.size() == 1 ? calls_.front() : engine::platform::HostCall{};
    }

private:
    std::vector<engine::platform::HostCall> calls_;
    engine::platform::HostMethodRegistry::CallObserver previous_;
};

inline std::vector<engine::platform::HostValue> ints(std::initializer_list<int> values)
{
    return {values.begin(), values.end()};
}

} // namespace game_test
