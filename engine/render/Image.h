#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine::render {

// RGBA8 pixels in memory, top row first. Pictures are premultiplied by alpha when loaded, which
// is what the renderer's blending expects; saving undoes it for PNG.
class Image {
public:
    enum class Format { PNG, JPEG };

    Image() = default;
    // PNG or JPEG bytes; false (logged with `nameForLog`) when they cannot be decoded.
    bool initWithImageData(std::span<const std::uint8_t> bytes, const std::string& nameForLog = "image data");
    // As initWithImageData, but logs nothing, so it may run on any thread: "" on success, else
    // why the bytes are not a picture.
    std::string decode(std::span<const std::uint8_t> bytes);
    // A path relative to the resource search paths, or a full path.
    bool initWithImageFile(const std::string& path);
    // width x height RGBA8 pixels, top row first; `premultiplied` tells how `rgba` is stored.
    bool initWithRawData(int width, int height, std::vector<std::uint8_t> rgba, bool premultiplied);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    bool isEmpty() const { return width_ <= 0 || height_ <= 0; }
    bool hasPremultipliedAlpha() const { return premultiplied_; }
    const std::vector<std::uint8_t>& getData() const { return data_; }
    std::vector<std::uint8_t>& getData() { return data_; }
    // x from the left, y from the top; {0,0,0,0} outside.
    std::array<std::uint8_t, 4> getPixel(int x, int y) const;

    void premultiplyAlpha();
    void unpremultiplyAlpha();
    void flipVertically();

    // PNG keeps alpha (written straight, not premultiplied); JPEG drops it (colour over black).
    // False, with a logged reason, when the file cannot be written.
    bool saveToFile(const std::string& path, Format format) const;
    // The format by extension: ".jpg"/".jpeg" (any case) is JPEG, anything else PNG.
    static Format formatForPath(const std::string& path);

private:
    int width_ = 0;
    int height_ = 0;
    bool premultiplied_ = false;
    std::vector<std::uint8_t> data_;
};

} // namespace engine::render
