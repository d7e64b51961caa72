#include "host/runner/TraceEvent.h"

#include <cmath>
#include <cstdio>

namespace host {

std::string jsonQuote(const std::string& text)
{
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out += ch;
            }
        }
    }
    return out + "\"";
}

namespace {

std::string formatNumber(double value)
{
    if (!std::isfinite(value)) {
        return "null";
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9g", value);
    return buffer;
}

struct ValueWriter {
    std::string& out;
    void operator()(const std::string& s) const { out += jsonQuote(s); }
    void operator()(std::int64_t i) const { out += std::to_string(i); }
    void operator()(double d) const { out += formatNumber(d); }
    void operator()(bool b) const { out += b ? "true" : "false"; }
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
