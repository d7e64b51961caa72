#pragma once

#include "tests/support/HeadlessGL.h"

#include <gtest/gtest.h>

namespace test_support {

// A gtest fixture with a 640 x 960 frame and canvas; without GL its tests skip (fail in CI).
class HeadlessGLFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!gl.isReady()) {
            CAKESHOP_WITHOUT_GL("no headless GL ES 2.0 context");
        }
    }
    HeadlessGL gl;
};

} // namespace test_support
