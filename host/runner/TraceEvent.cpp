/*
 * Turns an event and a frame number into one JSON object on a single line. toJson writes the frame
 * and the name, then the fields in stored order, and ValueWriter picks the output by the type each
 * value holds. Names, keys and strings go through jsonQuote, which yields valid UTF-8 from
 * whatever bytes it gets. RawJson text is pasted in unchanged, so it has to be valid JSON already.
 */
#include "host/runner/TraceEvent.h"

#include <cmath>
#include <cstdio>

namespace host {

namespace {

constexpr const char* REPLACEMENT_CHARACTER = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence starting at text[i] (no overlong forms, no
// surrogates, nothing past U+10FFFF), or 0.
std::size_t utf8SequenceLength(const std::string& text, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned low = 0x80, high = 0xBF; // the allowed range of the second byte
    // C0 and C1 could only begin overlong forms, so the range starts at C2. A stray continuation
    // byte matches no branch and gives 0.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 a second byte below A0 would be overlong; after ED one above 9F would be a
        // surrogate.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length is tested first, so a sequence cut off by the end of the text is refused before
    // any byte past it is read.
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) {
            return 0;
        }
    }
    return length;
}

} // namespace

std::string jsonQuote(const std::string& text)
{
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because where char is signed a byte from 0x80 up would be negative and pass
        // for a control character.
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else if (c < 0x80) {
                out += text[i];
            } else if (const std::size_t length = utf8SequenceLength(text, i); length > 0) {
                out.append(text, i, length);
                // The loop adds the last one itself, so a three-byte sequence advances by 2 here
                // and 1 there.
                i += length - 1;
            } else {
                // Text echoed from a damaged file: the trace stays valid UTF-8.
                out += REPLACEMENT_CHARACTER;
            }
        }
    }
    return out + "\"";
}

namespace {

std::string formatNumber(double value)
{
    // JSON has no way to write NaN or infinity.
    if (!std::isfinite(value)) {
        return "null";
    }
    char buffer[32];
    // Nine significant digits are enough to read a float back exactly; a double may lose digits.
    // The float 0.1 is written as 0.100000001.
    std::snprintf(buffer, sizeof buffer, "%.9g", value);
    return buffer;
}

struct ValueWriter {
    std::string& out;
    void operator()(const std::string& s) const { out += jsonQuote(s); }
    void operator()(std::int64_t i) const { out += std::to_string(i); }
    void operator()(double d) const { out += formatNumber(d); }
    void operator()(bool b) const { out += b ? "true" : "false"; }
    // Empty text would leave a key without a value and break the line.
    void operator()(const RawJson& raw) const { out += raw.text.empty() ? "null" : raw.text; }
};

} // namespace

std::string TraceEvent::toJson(std::uint64_t frame) const
{
    std::string out = "{\"frame\":" + std::to_string(frame) + ",\"event\":" + jsonQuote(name_);
    for (const auto& [key, value] : fields_) {
        out += "," + jsonQuote(key) + ":";
        std::visit(ValueWriter{out}, value);
    }
    return out + "}";
}

} // namespace host
