#pragma once

#include "engine/core/Director.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "tests/support/HeadlessGLFixture.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>

namespace engine {
// Lives in the namespace of the colour type so that argument-dependent lookup finds it when a test
// streams a colour. The casts print the channels as numbers instead of characters.
inline std::ostream& operator<<(std::ostream& out, const Color4B& c)
{
    return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
} // namespace engine

namespace drawing_test {

// A running scene on a 640 x 960 frame (one pixel per design unit), cleared to black.
class DrawingFixture : public test_support::HeadlessGLFixture {
protected:
    struct Ink {
        int count = 0;
        int minX = 0, minY = 0, maxX = -1, maxY = -1; // pixels, y from the bottom
        // The + 1 counts the full width of the last pixel: minX 100 and maxX 109 cover 100 to 110,
        // so the centre is 105.
        float centreX() const { return (minX + maxX + 1) * 0.5f; }
        float centreY() const { return (minY + maxY + 1) * 0.5f; }
    };

    // The first call creates the scene and starts it; later calls return the same one.
    engine::Scene& scene()
    {
        if (scene_ == nullptr) {
            scene_ = engine::Scene::create();
            engine::Director::getInstance().runWithScene(scene_);
        }
        return *scene_;
    }

    void render() { gl.renderFrames(1); }
    engine::Color4B at(int x, int y) { return gl.pixelAt(x, y); }

    // The pixels of the last frame whose red, green or blue exceeds `threshold`.
    Ink ink(int threshold = 64)
    {
        const engine::render::Image& frame = gl.frameImage();
        Ink result;
        result.minX = frame.getWidth();
        result.minY = frame.getHeight();
        for (int y = 0; y < frame.getHeight(); ++y) {
            for (int x = 0; x < frame.getWidth(); ++x) {
                const auto p = frame.getPixel(x, y);
                if (std::max({p[0], p[1], p[2]}) > threshold) {
                    // Image rows count from the top while Ink counts from the bottom: in a 960-row
                    // frame, row 0 becomes 959.
                    const int up = frame.getHeight() - 1 - y;
                    ++result.count;
                    result.minX = std::min(result.minX, x);
                    result.maxX = std::max(result.maxX, x);
                    result.minY = std::min(result.minY, up);
                    result.maxY = std::max(result.maxY, up);
                }
            }
        }
        return result;
    }

private:
    engine::Scene* scene_ = nullptr;
};

// Alpha is not compared.
inline bool near(const engine::Color4B& actual, const engine::Color4B& expected, int tolerance = 3)
{
    return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
           std::abs(actual.b - expected.b) <= tolerance;
}

constexpr engine::Color4B BLACK{0, 0, 0, 255};
constexpr engine::Color4B WHITE{255, 255, 255, 255};
constexpr engine::Color4B RED{255, 0, 0, 255};
constexpr engine::Color4B GREEN{0, 255, 0, 255};
constexpr engine::Color4B BLUE{0, 0, 255, 255};
constexpr engine::Color4B YELLOW{255, 255, 0, 255};
constexpr engine::Color4B GREY{128, 128, 128, 255};

} // namespace drawing_test
