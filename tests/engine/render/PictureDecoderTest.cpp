// Where there are no threads, pictures decoded ahead decode between frames, each only when it is
// expected to fit the frame's budget; one too big for any frame is decoded when it is taken.
#include "engine/render/detail/PictureDecoder.h"

#include "tests/engine/render/RenderTestSupport.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <vector>

using namespace engine;

namespace {

// Noise does not compress: the file is as big as its pixels.
render::Image noise(int size)
{
    std::vector<std::uint8_t> rgba(std::size_t(size) * std::size_t(size) * 4);
    std::mt19937 random(7);
    for (std::uint8_t& byte : rgba) {
        byte = std::uint8_t(random());
    }
    render::Image image;
    image.initWithRawData(size, size, std::move(rgba), false);
    return image;
}

TEST(PictureDecoderWithoutThreads, DecodesBetweenFramesOnlyWhatFitsTheBudget)
{
    render_test::TempDir dir;
    const std::string small = render_test::writePng(dir, "small.png", render_test::solidImage(16, 8, render_test::RED));
    const std::string big = render_test::writePng(dir, "big.png", noise(1024));
    render::PictureDecoder decoder(0);
    decoder.start(big);
    decoder.start(small);

    decoder.decodeWithin(0.0);
    EXPECT_TRUE(decoder.takeDecoded().empty()) << "no time, nothing decoded";

    decoder.decodeWithin(4.0);
    const auto decoded = decoder.takeDecoded();
    ASSERT_EQ(decoded.size(), 1u) << "the 4 MB picture does not fit 4 ms, the small one does";
    EXPECT_EQ(decoded.front().first, small);
    EXPECT_EQ(decoded.front().second.image.getWidth(), 16);

    decoder.decodeWithin(4.0);
    EXPECT_TRUE(decoder.takeDecoded().empty());
    ASSERT_TRUE(decoder.has(big));
    const render::PictureDecoder::Decoded taken = decoder.take(big);
    EXPECT_TRUE(taken.decodedByCaller);
    EXPECT_EQ(taken.image.getWidth(), 1024);
}

} // namespace
