// The fast PNG path against stb_image, the general decoder: the same pixels for every picture the
// game ships and for every row filter, and the general decoder for whatever the fast path refuses.
#include "engine/render/detail/PngReader.h"

#include "engine/render/Image.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <stb_image.h>
#include <stb_image_write.h>

using engine::render::Image;
using engine::render::PngReader;

namespace {

std::vector<std::uint8_t> bytesOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// stb_image's straight RGBA8 pixels, or nothing when it cannot decode the bytes.
std::vector<std::uint8_t> stbPixels(const std::vector<std::uint8_t>& bytes)
{
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) {
        return {};
    }
    std::vector<std::uint8_t> rgba(pixels, pixels + std::size_t(width) * std::size_t(height) * 4);
    stbi_image_free(pixels);
    return rgba;
}

// What the picture was before the fast path: stb_image's pixels, premultiplied.
std::vector<std::uint8_t> stbPremultiplied(const std::vector<std::uint8_t>& bytes, int width, int height)
{
    Image image;
    EXPECT_TRUE(image.initWithRawData(width, height, stbPixels(bytes), false));
    image.premultiplyAlpha();
    return image.getData();
}

void appendBytes(void* context, void* data, int size)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}

// A PNG of `width` x `height` pixels in `channels` channels, every row with the given filter (-1:
// stb's own choice). Colours and alphas vary so that each filter's predictors matter.
std::vector<std::uint8_t> encodedPng(int width, int height, int channels, int filter)
{
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t rgba[4] = {std::uint8_t(x * 37 + y * 11), std::uint8_t(x * x + 3 * y),
                                          std::uint8_t((x ^ y) * 29), std::uint8_t(x % 3 == 0 ? 255 : x * y * 13)};
            pixels.insert(pixels.end(), rgba, rgba + channels);
        }
    }
    std::vector<std::uint8_t> png;
    stbi_write_force_png_filter = filter;
    stbi_write_png_to_func(appendBytes, &png, width, height, channels, pixels.data(), width * channels);
    stbi_write_force_png_filter = -1;
    return png;
}

// The PNG with a chunk of the type and data put right after its header (its CRC left zero: neither
// decoder reads CRCs).
std::vector<std::uint8_t> withChunkAfterHeader(std::vector<std::uint8_t> png, const char* type,
                                               std::vector<std::uint8_t> data)
{
    std::vector<std::uint8_t> chunk = {0, 0, 0, std::uint8_t(data.size())};
    chunk.insert(chunk.end(), type, type + 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    chunk.insert(chunk.end(), 4, 0);
    png.insert(png.begin() + 8 + 25, chunk.begin(), chunk.end());
    return png;
}

// The PNG with its header claiming another size.
std::vector<std::uint8_t> claimingSize(std::vector<std::uint8_t> png, std::uint32_t width, std::uint32_t height)
{
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = std::uint8_t(width >> (24 - 8 * i));
        png[20 + i] = std::uint8_t(height >> (24 - 8 * i));
    }
    return png;
}

TEST(PngReaderTest, EveryPictureTheGameShipsReadsAsStbImageReadsIt)
{
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(CAKESHOP_SOURCE_DIR "/Resources")) {
        if (entry.path().extension() != ".png") {
            continue;
        }
        const std::vector<std::uint8_t> bytes = bytesOf(entry.path());
        PngReader::Picture picture;
        ASSERT_TRUE(PngReader::read(bytes, picture, {})) << entry.path() << " is not read by the fast path";
        ASSERT_EQ(picture.rgba, stbPixels(bytes)) << entry.path();
        Image image;
        ASSERT_EQ(image.decode(bytes), "") << entry.path();
        ASSERT_EQ(image.getData(), stbPremultiplied(bytes, picture.width, picture.height)) << entry.path();
        ++pictures;
    }
    EXPECT_GT(pictures, 100) << "the game's pictures were not found";
}

TEST(PngReaderTest, EveryRowFilterAtEveryWidthReadsAsStbImageReadsIt)
{
    // 0 none, 1 sub, 2 up, 3 average, 4 Paeth; stb's own choice mixes them row by row. Width 1
    // leaves no pixel to the left, and the first row has none above.
    for (const int filter : {0, 1, 2, 3, 4, -1}) {
        for (const int width : {1, 2, 3, 17, 64}) {
            const std::vector<std::uint8_t> bytes = encodedPng(width, 9, 4, filter);
            PngReader::Picture picture;
            ASSERT_TRUE(PngReader::read(bytes, picture, {})) << "filter " << filter << " width " << width;
            EXPECT_EQ(picture.width, width);
            EXPECT_EQ(picture.height, 9);
            EXPECT_EQ(picture.rgba, stbPixels(bytes)) << "filter " << filter << " width " << width;
            Image image;
            ASSERT_EQ(image.decode(bytes), "");
            EXPECT_EQ(image.getData(), stbPremultiplied(bytes, width, 9)) << "filter " << filter << " width " << width;
        }
    }
}

TEST(PngReaderTest, RowsAreHandedOverInOrderOnceFinal)
{
    const std::vector<std::uint8_t> bytes = encodedPng(5, 6, 4, 4);
    std::vector<std::uint8_t> seen;
    std::vector<int> rows;
    PngReader::Picture picture;
    ASSERT_TRUE(PngReader::read(bytes, picture, [&](int row, std::span<std::uint8_t> pixels) {
        rows.push_back(row);
        seen.insert(seen.end(), pixels.begin(), pixels.end());
        std::fill(pixels.begin(), pixels.end(), 0); // changing a handed-over row spoils no later row
    }));
    EXPECT_EQ(rows, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(seen, stbPixels(bytes));
}

TEST(PngReaderTest, WhatTheFastPathRefusesTheGeneralDecoderReads)
{
    const std::vector<std::uint8_t> rgba = encodedPng(7, 5, 4, 4);
    std::vector<std::uint8_t> truncated(rgba.begin(), rgba.end() - 30);
    std::vector<std::uint8_t> damaged = rgba;
    damaged[damaged.size() / 2] ^= 0x5a;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"grey", encodedPng(7, 5, 1, -1)},
        {"grey and alpha", encodedPng(7, 5, 2, -1)},
        {"RGB", encodedPng(7, 5, 3, -1)},
        {"truncated", truncated},
        {"damaged", damaged},
        {"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0}},
        {"a transparency chunk", withChunkAfterHeader(rgba, "tRNS", {0, 1, 0, 2, 0, 3})},
        {"a palette", withChunkAfterHeader(rgba, "PLTE", {255, 0, 0})},
        {"an unknown critical chunk", withChunkAfterHeader(rgba, "ZZZZ", {1})},
        {"a size its data cannot hold", claimingSize(rgba, 16384, 16384)},
    };
    for (const Case& c : cases) {
        PngReader::Picture picture;
        EXPECT_FALSE(PngReader::read(c.bytes, picture, {})) << c.what;
        Image image;
        const std::string error = image.decode(c.bytes);
        const std::vector<std::uint8_t> expected = stbPixels(c.bytes);
        if (expected.empty()) {
            EXPECT_NE(error, "") << c.what;
        } else {
            EXPECT_EQ(error, "") << c.what;
            EXPECT_EQ(image.getData(), stbPremultiplied(c.bytes, 7, 5)) << c.what;
        }
    }
}

} // namespace
