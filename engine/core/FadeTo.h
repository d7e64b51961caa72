#pragma once

#include "engine/core/ActionInterval.h"

#include <cstdint>

namespace engine {

// Changes the target's opacity (0..255) to a value over seconds.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float seconds, std::uint8_t opacity);
    bool init(float seconds, std::uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    std::uint8_t end_ = 255;

private:
    std::uint8_t start_ = 255;
};

} // namespace engine
