/*
 * Reads a text atlas line by line into pages and regions, then converts the regions' pixel
 * rectangles to texture coordinates. A blank line closes the open region and makes the next line
 * without a colon a page name; further lines without a colon start regions. Lines with a colon are
 * values for the open region or, when none is open, for the latest page. Coordinates are computed
 * last, once all page sizes are known. Any bad value stops the parse, and the caller gets the line
 * and reason instead of an atlas.
 */
#include "engine/skeleton/Atlas.h"

#include <charconv>
#include <sstream>
#include <string_view>

namespace engine::skeleton {

namespace {

// Returns a view into the same characters, so the result lasts no longer than the text passed in.
// Stripping '\r' lets files with Windows line ends parse the same way.
std::string_view trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// "2, 3" -> {2, 3}; nullopt unless there are exactly `count` numbers.
std::optional<std::vector<int>> parseInts(std::string_view text, std::size_t count)
{
    std::vector<int> values;
    while (!text.empty()) {
        const auto comma = text.find(',');
        const std::string_view item = trim(text.substr(0, comma));
        int value = 0;
        const auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), value);
        // The number must use up the whole item, so "12px", an empty item and a value too big for
        // int all fail.
        if (ec != std::errc{} || end != item.data() + item.size()) {
            return std::nullopt;
        }
        values.push_back(value);
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    if (values.size() != count) {
        return std::nullopt;
    }
    return values;
}

bool isTrue(std::string_view value)
{
    return value == "true" || value == "90";
}

// Holds the state of a single parse: the line number and the open region carry over from line to
// line, so each text needs a new parser. The output vectors belong to the caller and must outlive
// the call to parse().
class AtlasParser {
public:
    bool parse(const std::string& text, std::vector<AtlasPage>& pages, std::vector<AtlasRegion>& regions)
    {
        pages_ = &pages;
        regions_ = &regions;
        std::istringstream lines(text);
        std::string rawLine;
        bool expectPage = true;
        while (std::getline(lines, rawLine)) {
            ++lineNumber_;
            // This view points into rawLine, which the next getline overwrites, so names are
            // copied into strings before they are stored.
            const std::string_view line = trim(rawLine);
            if (line.empty()) {
                finishRegion();
                expectPage = true;
                continue;
            }
            const auto colon = line.find(':');
            if (colon == std::string_view::npos) {
                finishRegion();
                if (expectPage) {
                    pages.push_back({});
                    pages.back().name = std::string(line);
                    expectPage = false;
                } else if (pages.empty()) {
                    return fail("a region before any page");
                } else {
                    startRegion(line);
                }
                continue;
            }
            // Guarantees that readPageValue() has a last page to write to.
            if (pages.empty()) {
                return fail("a value before any page");
            }
            const std::string_view key = trim(line.substr(0, colon));
            const std::string_view value = trim(line.substr(colon + 1));
            // Once a region has started, values go to it until a blank line or another name closes
            // it, so a page's own values must come before its first region.
            const bool ok = region_ ? readRegionValue(key, value) : readPageValue(key, value);
            if (!ok) {
                return fail("a bad value for \"" + std::string(key) + "\"");
            }
        }
        // The last region usually has no blank line after it, so it is closed here or it would be
        // lost.
        finishRegion();
        if (pages.empty()) {
            return fail("no page");
        }
        // A page may lack a size line altogether, which readPageValue() cannot notice. Checking
        // here keeps computeTexCoords() from dividing by zero.
        for (const AtlasPage& page : pages) {
            if (page.width <= 0 || page.height <= 0) {
                return fail("page \"" + page.name + "\" has no size");
            }
        }
        for (AtlasRegion& region : regions) {
            computeTexCoords(region, pages[static_cast<std::size_t>(region.pageIndex)]);
        }
        return true;
    }

    const ReadError& getError() const { return error_; }

private:
    bool fail(const std::string& reason)
    {
        error_ = {"line " + std::to_string(lineNumber_), reason};
        return false;
    }

    void startRegion(std::string_view name)
    {
        region_.emplace();
        region_->name = std::string(name);
        // A region belongs to the page read most recently.
        region_->pageIndex = static_cast<int>(pages_->size()) - 1;
        hasOriginalSize_ = false;
    }

    // Does nothing when no region is open, so the parser can call it at every blank line, name and
    // end of text. The original size falls back to the stored size only here, because the size
    // line may come anywhere among the region's values.
    void finishRegion()
    {
        if (!region_) {
            return;
        }
        if (!hasOriginalSize_) {
            region_->originalWidth = region_->width;
            region_->originalHeight = region_->height;
        }
        regions_->push_back(std::move(*region_));
        region_.reset();
    }

    bool readPageValue(std::string_view key, std::string_view value)
    {
        AtlasPage& page = pages_->back();
        if (key == "size") {
            const auto size = parseInts(value, 2);
            if (!size || (*size)[0] <= 0 || (*size)[1] <= 0) {
                return false;
            }
            page.width = (*size)[0];
            page.height = (*size)[1];
        } else if (key == "format") {
            page.format = std::string(value);
        } else if (key == "filter") {
            const auto comma = value.find(',');
            page.minFilter = std::string(trim(value.substr(0, comma)));
            // A single filter name serves for both: "Linear" sets the two alike, while "Linear,
            // Nearest" sets them apart.
            page.magFilter =
                comma == std::string_view::npos ? page.minFilter : std::string(trim(value.substr(comma + 1)));
        } else if (key == "repeat") {
            page.repeatX = value == "x" || value == "xy";
            page.repeatY = value == "y" || value == "xy";
        }
        // Other page keys (pma, scale) do not change how the page is drawn here.
        return true;
    }

    bool readRegionValue(std::string_view key, std::string_view value)
    {
        AtlasRegion& region = *region_;
        if (key == "rotate") {
            region.rotated = isTrue(value);
            // Only a quarter turn can be represented, so other angles such as "180" are refused.
            return value == "true" || value == "false" || value == "90" || value == "0";
        }
        if (key == "xy" || key == "size" || key == "orig" || key == "offset") {
            const auto pair = parseInts(value, 2);
            if (!pair) {
                return false;
            }
            return assignPair(key, (*pair)[0], (*pair)[1]);
        }
        // The four-number keys are split into the two-number ones: "bounds: 2, 4, 30, 40" acts as
        // xy 2, 4 and size 30, 40, and "offsets" acts as offset followed by orig.
        if (key == "bounds" || key == "offsets") {
            const auto four = parseInts(value, 4);
            if (!four) {
                return false;
            }
            const auto& v = *four;
            return assignPair(key == "bounds" ? "xy" : "offset", v[0], v[1]) &&
                   assignPair(key == "bounds" ? "size" : "orig", v[2], v[3]);
        }
        if (key == "index") {
            const auto index = parseInts(value, 1);
            if (!index) {
                return false;
            }
            region.index = (*index)[0];
        }
        // split and pad (nine-slice data) are not used by skeletons.
        return true;
    }

    // Values are stored before they are checked, which does no harm because a false result fails
    // the whole parse. Positions and sizes must not be negative; an offset may be.
    bool assignPair(std::string_view key, int a, int b)
    {
        AtlasRegion& region = *region_;
        if (key == "xy") {
            region.x = a;
            region.y = b;
            return a >= 0 && b >= 0;
        }
        if (key == "size") {
            region.width = a;
            region.height = b;
            return a >= 0 && b >= 0;
        }
        if (key == "orig") {
            region.originalWidth = a;
            region.originalHeight = b;
            hasOriginalSize_ = true;
            return a >= 0 && b >= 0;
        }
        region.offsetX = static_cast<float>(a);
        region.offsetY = static_cast<float>(b);
        return true;
    }

    static void computeTexCoords(AtlasRegion& region, const AtlasPage& page)
    {
        const float pageWidth = static_cast<float>(page.width);
        const float pageHeight = static_cast<float>(page.height);
        // Width and height describe the upright picture, so a rotated one swaps them to find the
        // area it covers. A rotated 30 x 40 picture at 0, 0 on a 100 x 100 page covers 40 x 30
        // pixels, giving u2 = 0.4 and v2 = 0.3.
        const int storedWidth = region.rotated ? region.height : region.width;
        const int storedHeight = region.rotated ? region.width : region.height;
        const float u = static_cast<float>(region.x) / pageWidth;
        const float v = static_cast<float>(region.y) / pageHeight;
        const float u2 = static_cast<float>(region.x + storedWidth) / pageWidth;
        const float v2 = static_cast<float>(region.y + storedHeight) / pageHeight;
        if (region.rotated) {
            // A quarter turn counter-clockwise put the picture's bottom edge on the stored right edge.
            region.texCoords = {Vec2{u2, v2}, Vec2{u2, v}, Vec2{u, v2}, Vec2{u, v}};
        } else {
            // v grows downward, so the bottom corners take the larger v2.
            region.texCoords = {Vec2{u, v2}, Vec2{u2, v2}, Vec2{u, v}, Vec2{u2, v}};
        }
    }

    std::vector<AtlasPage>* pages_ = nullptr;
    std::vector<AtlasRegion>* regions_ = nullptr;
    // Has a value exactly while a region is being read, and so decides where the next value goes.
    std::optional<AtlasRegion> region_;
    bool hasOriginalSize_ = false;
    int lineNumber_ = 0;
    ReadError error_;
};

} // namespace

ReadResult<Atlas> Atlas::parse(const std::string& text)
{
    Atlas atlas;
    AtlasParser parser;
    if (!parser.parse(text, atlas.pages_, atlas.regions_)) {
        return ReadResult<Atlas>::failure(parser.getError());
    }
    return ReadResult<Atlas>::success(std::move(atlas));
}

const AtlasRegion* Atlas::findRegion(const std::string& name) const
{
    // Searches from the front on each call, so callers that need a region often should keep the
    // pointer. It points into regions_ and is valid only while that list is.
    for (const AtlasRegion& region : regions_) {
        if (region.name == name) {
            return &region;
        }
    }
    return nullptr;
}

} // namespace engine::skeleton
