#include "engine/render/detail/PngReader.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(ENGINE_HAS_LIBDEFLATE)
#include <libdeflate.h>
#else
#include <stb_image.h>
#endif

namespace engine::render {

namespace {

constexpr std::size_t BYTES_PER_PIXEL = 4;
constexpr std::uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// As long a side as the general decoder takes.
constexpr std::uint32_t MAX_SIDE = 1u << 24;
// Deflate shrinks data at most about 1032 times: a picture claiming more pixels than its data
// could hold is damaged, and is not given the memory it claims.
constexpr std::size_t MAX_INFLATE_RATIO = 1040;

enum Filter : std::uint8_t { NONE, SUB, UP, AVERAGE, PAETH };

std::uint32_t bigEndian(const std::uint8_t* bytes)
{
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 |
           std::uint32_t(bytes[3]);
}

struct Chunks {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<std::uint8_t> compressed; // the IDAT chunks' data, joined
};

// The header and the image data of a file whose header says 8-bit RGBA, no interlacing.
std::optional<Chunks> readChunks(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < sizeof SIGNATURE || !std::equal(SIGNATURE, SIGNATURE + sizeof SIGNATURE, bytes.begin())) {
        return std::nullopt;
    }
    Chunks chunks;
    bool headerSeen = false;
    for (std::size_t at = sizeof SIGNATURE; bytes.size() - at >= 12;) {
        const std::uint32_t length = bigEndian(&bytes[at]);
        if (length > bytes.size() - at - 12) {
            return std::nullopt;
        }
        const std::uint8_t* type = &bytes[at + 4];
        const std::uint8_t* data = &bytes[at + 8];
        if (std::memcmp(type, "IHDR", 4) == 0) {
            constexpr std::uint8_t EIGHT_BIT_RGBA_PLAIN[5] = {8, 6, 0, 0, 0};
            if (headerSeen || length != 13 || std::memcmp(data + 8, EIGHT_BIT_RGBA_PLAIN, 5) != 0) {
                return std::nullopt;
            }
            chunks.width = bigEndian(data);
            chunks.height = bigEndian(data + 4);
            headerSeen = true;
        } else if (!headerSeen) {
            return std::nullopt;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            chunks.compressed.insert(chunks.compressed.end(), data, data + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            return chunks;
        } else if (!(type[0] & 0x20) || std::memcmp(type, "tRNS", 4) == 0) {
            return std::nullopt; // a palette or another critical chunk, or transparency: not plain RGBA
        }
        at += 12 + std::size_t(length);
    }
    return std::nullopt;
}

// The zlib stream inflated into exactly `out`; false when it is damaged or of another length.
bool inflate(const std::vector<std::uint8_t>& compressed, std::span<std::uint8_t> out)
{
#if defined(ENGINE_HAS_LIBDEFLATE)
    libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
    if (!decompressor) {
        return false;
    }
    std::size_t written = 0;
    const libdeflate_result result = libdeflate_zlib_decompress(decompressor, compressed.data(), compressed.size(),
                                                                out.data(), out.size(), &written);
    libdeflate_free_decompressor(decompressor);
    return result == LIBDEFLATE_SUCCESS && written == out.size();
#else
    if (compressed.size() > std::size_t(INT_MAX) || out.size() > std::size_t(INT_MAX)) {
        return false;
    }
    return stbi_zlib_decode_buffer(reinterpret_cast<char*>(out.data()), int(out.size()),
                                   reinterpret_cast<const char*>(compressed.data()),
                                   int(compressed.size())) == int(out.size());
#endif
}

#if !defined(__SSE2__)
std::uint8_t paeth(int left, int up, int upLeft)
{
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) {
        return std::uint8_t(left);
    }
    return std::uint8_t(toUp <= toUpLeft ? up : upLeft);
}
#endif

// The Paeth filter undone from the second pixel on. A pixel depends on the one to its left, but
// its four channels do not depend on one another: with SSE2 they are predicted side by side.
void unpaethAfterFirstPixel(const std::uint8_t* filtered, std::uint8_t* out, const std::uint8_t* above,
                            std::size_t rowBytes)
{
    constexpr std::size_t N = BYTES_PER_PIXEL;
#if defined(__SSE2__)
    const auto load = [](const std::uint8_t* p) {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        return _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(v)), _mm_setzero_si128());
    };
    const auto absolute = [](__m128i v) { return _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v)); };
    __m128i left = load(out);
    __m128i upLeft = load(above);
    for (std::size_t i = N; i < rowBytes; i += N) {
        const __m128i up = load(above + i);
        // |estimate - left| = |up - upLeft|, |estimate - up| = |left - upLeft|.
        const __m128i toLeft = absolute(_mm_sub_epi16(up, upLeft));
        const __m128i toUp = absolute(_mm_sub_epi16(left, upLeft));
        const __m128i toUpLeft = absolute(_mm_add_epi16(_mm_sub_epi16(up, upLeft), _mm_sub_epi16(left, upLeft)));
        const __m128i nearest = _mm_min_epi16(toLeft, _mm_min_epi16(toUp, toUpLeft));
        const __m128i takeLeft = _mm_cmpeq_epi16(nearest, toLeft);
        const __m128i takeUp = _mm_andnot_si128(takeLeft, _mm_cmpeq_epi16(nearest, toUp));
        const __m128i takeUpLeft = _mm_andnot_si128(_mm_or_si128(takeLeft, takeUp), _mm_set1_epi16(-1));
        const __m128i predicted = _mm_or_si128(_mm_or_si128(_mm_and_si128(takeLeft, left), _mm_and_si128(takeUp, up)),
                                               _mm_and_si128(takeUpLeft, upLeft));
        const __m128i pixel =
            _mm_and_si128(_mm_add_epi16(load(filtered + i), predicted), _mm_set1_epi16(0xff)); // wraps as bytes do
        const int packed = _mm_cvtsi128_si32(_mm_packus_epi16(pixel, pixel));
        std::memcpy(out + i, &packed, 4);
        left = pixel;
        upLeft = up;
    }
#else
    for (std::size_t i = N; i < rowBytes; ++i) {
        out[i] = std::uint8_t(filtered[i] + paeth(out[i - N], above[i], above[i - N]));
    }
#endif
}

// One row's filter undone: `filtered` (read) may start a few bytes after `out` (written) in the
// same buffer, as each byte is read before any byte after it is written; `above` is the row
// above's final bytes (zeros for the first row).
void unfilter(std::uint8_t filter, const std::uint8_t* filtered, std::uint8_t* out, const std::uint8_t* above,
              std::size_t rowBytes)
{
    constexpr std::size_t N = BYTES_PER_PIXEL;
    switch (filter) {
    case NONE:
        std::memmove(out, filtered, rowBytes);
        break;
    case SUB:
        std::memmove(out, filtered, std::min(N, rowBytes));
        for (std::size_t i = N; i < rowBytes; ++i) {
            out[i] = std::uint8_t(filtered[i] + out[i - N]);
        }
        break;
    case UP:
        for (std::size_t i = 0; i < rowBytes; ++i) {
            out[i] = std::uint8_t(filtered[i] + above[i]);
        }
        break;
    case AVERAGE:
        for (std::size_t i = 0; i < rowBytes; ++i) {
            const unsigned left = i >= N ? out[i - N] : 0;
            out[i] = std::uint8_t(filtered[i] + ((left + above[i]) >> 1));
        }
        break;
    case PAETH:
        for (std::size_t i = 0; i < std::min(N, rowBytes); ++i) {
            out[i] = std::uint8_t(filtered[i] + above[i]); // left and up-left are zero
        }
        unpaethAfterFirstPixel(filtered, out, above, rowBytes);
        break;
    }
}

} // namespace

bool PngReader::read(std::span<const std::uint8_t> bytes, Picture& picture, const RowDone& rowDone)
{
    std::optional<Chunks> chunks = readChunks(bytes);
    if (!chunks || chunks->width == 0 || chunks->height == 0 || chunks->width > MAX_SIDE || chunks->height > MAX_SIDE) {
        return false;
    }
    const std::size_t width = chunks->width;
    const std::size_t height = chunks->height;
    const std::size_t rowBytes = width * BYTES_PER_PIXEL;
    if (width * height > std::size_t(INT_MAX) / BYTES_PER_PIXEL - height ||
        height * (rowBytes + 1) > chunks->compressed.size() * MAX_INFLATE_RATIO) {
        return false;
    }
    // Each row is its filter byte and its filtered bytes; undone in place, row y moves y + 1 bytes
    // towards the front, and the buffer is cut to the pixels at the end.
    std::vector<std::uint8_t> pixels(height * (rowBytes + 1));
    if (!inflate(chunks->compressed, pixels)) {
        return false;
    }
    for (std::size_t y = 0; y < height; ++y) {
        if (pixels[y * (rowBytes + 1)] > PAETH) {
            return false;
        }
    }
    const std::vector<std::uint8_t> zeros(rowBytes, 0);
    for (std::size_t y = 0; y < height; ++y) {
        const std::uint8_t* filtered = pixels.data() + y * (rowBytes + 1);
        std::uint8_t* out = pixels.data() + y * rowBytes;
        const std::uint8_t* above = y == 0 ? zeros.data() : out - rowBytes;
        unfilter(filtered[0], filtered + 1, out, above, rowBytes);
        // The row above is final now: this row was its last reader.
        if (y > 0 && rowDone) {
            rowDone(int(y - 1), {out - rowBytes, rowBytes});
        }
    }
    if (rowDone) {
        rowDone(int(height - 1), {pixels.data() + (height - 1) * rowBytes, rowBytes});
    }
    pixels.resize(height * rowBytes);
    picture.width = int(width);
    picture.height = int(height);
    picture.rgba = std::move(pixels);
    return true;
}

} // namespace engine::render
