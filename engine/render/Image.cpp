#include "engine/render/Image.h"

#include "engine/platform/FileUtils.h"
#include "engine/render/detail/LogOnce.h"
#include "engine/render/detail/PngReader.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <stb_image.h>
#include <stb_image_write.h>

namespace engine::render {

namespace {

// On stb's scale of 1 to 100.
constexpr int JPEG_QUALITY = 90;

// stb delivers the encoded file in pieces; context is the vector that gathers them.
void appendBytes(void* context, void* data, int size)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

void premultiply(std::uint8_t* rgba, std::size_t bytes)
{
    for (std::size_t i = 0; i + 3 < bytes; i += 4) {
        const unsigned a = rgba[i + 3];
        // Most texels of a picture are opaque or empty; both come out of the formula unchanged
        // or black, without its three divisions.
        if (a == 255) {
            continue;
        }
        if (a == 0) {
            rgba[i] = rgba[i + 1] = rgba[i + 2] = 0;
            continue;
        }
        for (std::size_t c = 0; c < 3; ++c) {
            rgba[i + c] = std::uint8_t((rgba[i + c] * a + 127) / 255);
        }
    }
}

} // namespace

bool Image::initWithImageData(std::span<const std::uint8_t> bytes, const std::string& nameForLog)
{
    const std::string error = decode(bytes);
    if (!error.empty()) {
        logRender("cannot decode " + nameForLog + ": " + error);
        return false;
    }
    return true;
}

std::string Image::decode(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty() || bytes.size() > std::size_t(INT_MAX)) {
        return "no data";
    }
    // Each row is premultiplied as soon as it is final, while it is still in the cache.
    PngReader::Picture png;
    const auto premultiplyRow = [](int, std::span<std::uint8_t> row) { premultiply(row.data(), row.size()); };
    if (PngReader::read(bytes, png, premultiplyRow)) {
        initWithRawData(png.width, png.height, std::move(png.rgba), true);
        return "";
    }
    int width = 0, height = 0, channels = 0;
    // stb keeps its failure reason per thread.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) {
        return stbi_failure_reason();
    }
    std::vector<std::uint8_t> rgba(pixels, pixels + std::size_t(width) * std::size_t(height) * 4);
    stbi_image_free(pixels);
    initWithRawData(width, height, std::move(rgba), false);
    premultiplyAlpha();
    return "";
}

bool Image::initWithImageFile(const std::string& path)
{
    const auto& files = platform::FileUtils::getInstance();
    const std::string fullPath = files.fullPathForFilename(path);
    if (fullPath.empty()) {
        logRender("picture not found: " + path);
        return false;
    }
    std::vector<std::uint8_t> bytes;
    if (const std::string why = platform::FileUtils::readWholeFile(fullPath, bytes); !why.empty()) {
        logRender("cannot read the picture " + fullPath + ": " + why);
        return false;
    }
    return initWithImageData(bytes, fullPath);
}

bool Image::initWithRawData(int width, int height, std::vector<std::uint8_t> rgba, bool premultiplied)
{
    // A refused call returns before any field changes, so the earlier picture survives. The exact
    // size check is what lets getPixel and flipVertically index data_ from width and height alone.
    if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * std::size_t(height) * 4) {
        logRender("raw image data does not match its size");
        return false;
    }
    width_ = width;
    height_ = height;
    data_ = std::move(rgba);
    premultiplied_ = premultiplied;
    return true;
}

std::array<std::uint8_t, 4> Image::getPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return {0, 0, 0, 0};
    }
    // Four bytes per pixel, row by row: in a picture 10 wide, (3, 2) starts at (2 * 10 + 3) * 4 =
    // 92.
    const std::size_t i = (std::size_t(y) * std::size_t(width_) + std::size_t(x)) * 4;
    return {data_[i], data_[i + 1], data_[i + 2], data_[i + 3]};
}

void Image::premultiplyAlpha()
{
    if (premultiplied_) {
        return;
    }
    premultiply(data_.data(), data_.size());
    premultiplied_ = true;
}

void Image::unpremultiplyAlpha()
{
    if (!premultiplied_) {
        return;
    }
    for (std::size_t i = 0; i + 3 < data_.size(); i += 4) {
        const unsigned a = data_[i + 3];
        // Most texels of a picture are opaque or empty; both come out of the formula unchanged
        // or black, without its three divisions.
        if (a == 255) {
            continue;
        }
        if (a == 0) {
            data_[i] = data_[i + 1] = data_[i + 2] = 0;
            continue;
        }
        for (std::size_t c = 0; c < 3; ++c) {
            // Adding a / 2 rounds here: 100 at alpha 128 gives (25500 + 64) / 128 = 199, where 200
            // went in, so a round trip can lose a little. The min caps colour greater than its
            // alpha, which would otherwise wrap in a byte.
            data_[i + c] = a == 0 ? 0 : std::uint8_t(std::min(255u, (data_[i + c] * 255u + a / 2) / a));
        }
    }
    premultiplied_ = false;
}

void Image::flipVertically()
{
    const std::size_t rowBytes = std::size_t(width_) * 4;
    // Swaps rows from both ends towards the middle. The middle row of an odd height stays in
    // place, and an empty picture starts with bottom at -1, so nothing runs.
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(data_.begin() + std::ptrdiff_t(top * rowBytes),
                         data_.begin() + std::ptrdiff_t((top + 1) * rowBytes),
                         data_.begin() + std::ptrdiff_t(bottom * rowBytes));
    }
}

bool Image::saveToFile(const std::string& path, Format format) const
{
    if (isEmpty()) {
        logRender("cannot save an empty image to " + path);
        return false;
    }
    std::vector<std::uint8_t> encoded;
    int ok = 0;
    if (format == Format::PNG) {
        // Converted in a copy, as this picture must stay premultiplied for its other users.
        Image straight = *this;
        straight.unpremultiplyAlpha();
        ok = stbi_write_png_to_func(appendBytes, &encoded, width_, height_, 4, straight.data_.data(), width_ * 4);
    } else {
        // Premultiplied colour is the picture over black, which is what a JPEG without alpha shows.
        std::vector<std::uint8_t> rgb(std::size_t(width_) * std::size_t(height_) * 3);
        for (std::size_t p = 0, n = std::size_t(width_) * std::size_t(height_); p < n; ++p) {
            std::copy_n(data_.begin() + std::ptrdiff_t(p * 4), 3, rgb.begin() + std::ptrdiff_t(p * 3));
        }
        ok = stbi_write_jpg_to_func(appendBytes, &encoded, width_, height_, 3, rgb.data(), JPEG_QUALITY);
    }
    // Encoding finishes in memory before the file is touched, so a failed encode leaves an
    // existing file alone.
    if (!ok || encoded.empty()) {
        logRender("cannot encode the image for " + path);
        return false;
    }
    if (!platform::FileUtils::getInstance().writeDataToFile(encoded, path)) {
        logRender("cannot write the image to " + path);
        return false;
    }
    return true;
}

Image::Format Image::formatForPath(const std::string& path)
{
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos) {
        return Format::PNG;
    }
    std::string extension = path.substr(dot + 1);
    // "shot.v2.JPG" yields "jpg" here, as the search took the last dot. The lambda takes unsigned
    // char because tolower is undefined for the negative values that non-ASCII bytes can have as
    // char.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension == "jpg" || extension == "jpeg" ? Format::JPEG : Format::PNG;
}

} // namespace engine::render
