#include "engine/render/detail/FrameDamage.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace engine::render {

namespace {

// FNV-1a over 64-bit words: cheap, and the draws it tells apart are compared in full anyway.
struct Hasher {
    std::uint64_t value = 14695981039346656037ull;
    void add(std::uint64_t word)
    {
        value ^= word;
        value *= 1099511628211ull;
    }
    void add(float f) { add(std::uint64_t(bitsOf(f))); }
    void add(Color4B c) { add(std::uint64_t(bitsOf(c))); }
    // A value's bytes as a word (memcpy: libc++ 13, the web build's, has no std::bit_cast).
    template <typename T> static std::uint32_t bitsOf(const T& value)
    {
        static_assert(sizeof(T) == sizeof(std::uint32_t));
        std::uint32_t word = 0;
        std::memcpy(&word, &value, sizeof word);
        return word;
    }
};

std::uint64_t hashOf(const DrawKey& key, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices)
{
    Hasher h;
    h.add(key.texture);
    h.add(key.program);
    for (const std::uint64_t sampler : key.samplers) {
        h.add(sampler);
    }
    h.add(std::uint64_t(key.blend.src) << 32 | key.blend.dst);
    h.add(std::uint64_t(key.opaque));
    h.add(std::uint64_t(std::uint32_t(key.clip.x)) << 32 | std::uint32_t(key.clip.y));
    h.add(std::uint64_t(std::uint32_t(key.clip.width)) << 32 | std::uint32_t(key.clip.height));
    for (const Vertex& v : vertices) {
        h.add(v.position.x);
        h.add(v.position.y);
        h.add(v.color);
        h.add(v.texCoord.x);
        h.add(v.texCoord.y);
    }
    for (const std::uint16_t i : indices) {
        h.add(std::uint64_t(i));
    }
    return h.value;
}

// The pixels a merge would add beyond the two areas. Two 10x10 rectangles at x = 0 and x = 20
// unite to 30x10, so the growth is 300 - 100 - 100 = 100.
long long growth(const PixelRect& a, const PixelRect& b)
{
    return unite(a, b).area() - a.area() - b.area();
}

} // namespace

PixelRect intersect(const PixelRect& a, const PixelRect& b)
{
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width);
    const int y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that are apart would give a negative size; clamping makes it 0. Right and bottom
    // edges are exclusive, so rectangles that merely touch also give 0 and do not count as
    // overlapping.
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

PixelRect unite(const PixelRect& a, const PixelRect& b)
{
    // An empty rectangle still has a position, which would stretch the result if it took part in
    // the min and max below.
    if (a.isEmpty()) {
        return b;
    }
    if (b.isEmpty()) {
        return a;
    }
    const int x0 = std::min(a.x, b.x);
    const int y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width);
    const int y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Adds the rectangles one by one to a cover whose members never overlap. A merged rectangle may
// reach further members, so the search starts again after each merge; every merge removes a
// member, so it ends. With maxRects 2 and 10x10 rectangles at x = 0, 20 and 100, the third finds
// the cover full, grows least with the second (700 against 900) and leaves x 0..10 and 20..110.
std::vector<PixelRect> coverDisjoint(const std::vector<PixelRect>& rects, std::size_t maxRects)
{
    std::vector<PixelRect> cover;
    for (PixelRect rect : rects) {
        if (rect.isEmpty()) {
            continue;
        }
        for (;;) {
            // Whatever the rectangle overlaps is taken into it, and what the merge reaches after.
            const auto overlapping = std::find_if(cover.begin(), cover.end(),
                                                  [&](const PixelRect& r) { return !intersect(r, rect).isEmpty(); });
            if (overlapping != cover.end()) {
                rect = unite(rect, *overlapping);
                cover.erase(overlapping);
                continue;
            }
            // A limit of 0 counts as 1; otherwise the search for the nearest member would run on
            // an empty cover and dereference its end.
            if (cover.size() < std::max<std::size_t>(1, maxRects)) {
                break;
            }
            const auto nearest =
                std::min_element(cover.begin(), cover.end(), [&](const PixelRect& a, const PixelRect& b) {
                    return growth(a, rect) < growth(b, rect);
                });
            rect = unite(rect, *nearest);
            cover.erase(nearest);
        }
        cover.push_back(rect);
    }
    return cover;
}

std::vector<PixelRect> exactCover(const std::vector<PixelRect>& rects)
{
    std::vector<int> edges;
    for (const PixelRect& r : rects) {
        if (!r.isEmpty()) {
            edges.push_back(r.y);
            edges.push_back(r.y + r.height);
        }
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<PixelRect> pieces;
    // The pieces that reach the band's bottom edge, by their left and right edges.
    std::vector<std::size_t> open;
    for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
        const int y0 = edges[band];
        const int y1 = edges[band + 1];
        std::vector<std::pair<int, int>> spans;
        for (const PixelRect& r : rects) {
            if (!r.isEmpty() && r.y <= y0 && r.y + r.height >= y1) {
                spans.emplace_back(r.x, r.x + r.width);
            }
        }
        std::sort(spans.begin(), spans.end());
        std::vector<std::pair<int, int>> merged;
        for (const auto& span : spans) {
            if (!merged.empty() && span.first <= merged.back().second) {
                merged.back().second = std::max(merged.back().second, span.second);
            } else {
                merged.push_back(span);
            }
        }
        std::vector<std::size_t> stillOpen;
        for (const auto& span : merged) {
            // Named copies: the web build's clang does not let a lambda capture structured bindings.
            const int x0 = span.first;
            const int x1 = span.second;
            const auto below = std::find_if(open.begin(), open.end(), [&](std::size_t i) {
                return pieces[i].x == x0 && pieces[i].x + pieces[i].width == x1 && pieces[i].y + pieces[i].height == y0;
            });
            if (below != open.end()) {
                pieces[*below].height = y1 - pieces[*below].y;
                stillOpen.push_back(*below);
            } else {
                pieces.push_back({x0, y0, x1 - x0, y1 - y0});
                stillOpen.push_back(pieces.size() - 1);
            }
        }
        open = std::move(stillOpen);
    }
    return pieces;
}

void FrameDamage::begin(const FrameSetting& setting)
{
    current_.valid = true;
    current_.setting = setting;
    // clear() keeps the capacity and finish swaps the records, so the storage is reused from frame
    // to frame.
    current_.draws.clear();
    current_.vertices.clear();
    current_.indices.clear();
}

void FrameDamage::add(const DrawKey& key, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices)
{
    Draw draw;
    draw.key = key;
    draw.hash = hashOf(key, vertices, indices);
    // Offsets rather than pointers, because the shared arrays may reallocate as later draws are
    // appended.
    draw.firstVertex = std::uint32_t(current_.vertices.size());
    draw.vertexCount = std::uint32_t(vertices.size());
    draw.firstIndex = std::uint32_t(current_.indices.size());
    draw.indexCount = std::uint32_t(indices.size());
    current_.vertices.insert(current_.vertices.end(), vertices.begin(), vertices.end());
    current_.indices.insert(current_.indices.end(), indices.begin(), indices.end());
    current_.draws.push_back(draw);
}

bool FrameDamage::same(const Frame& a, const Draw& da, const Frame& b, const Draw& db)
{
    const DrawKey& ka = da.key;
    const DrawKey& kb = db.key;
    // Unequal hashes reject most pairs cheaply; equal ones prove nothing, so the contents are
    // compared as well. The counts must match before std::equal runs, since it reads as many
    // elements from b as a has.
    if (da.hash != db.hash || ka.alwaysChanged || kb.alwaysChanged || ka.texture != kb.texture ||
        ka.program != kb.program || ka.samplers != kb.samplers || ka.blend != kb.blend || ka.opaque != kb.opaque ||
        ka.clip != kb.clip || da.vertexCount != db.vertexCount || da.indexCount != db.indexCount) {
        return false;
    }
    const auto sameVertex = [](const Vertex& x, const Vertex& y) {
        return x.position == y.position && x.color == y.color && x.texCoord == y.texCoord;
    };
    return std::equal(a.vertices.begin() + da.firstVertex, a.vertices.begin() + da.firstVertex + da.vertexCount,
                      b.vertices.begin() + db.firstVertex, sameVertex) &&
           std::equal(a.indices.begin() + da.firstIndex, a.indices.begin() + da.firstIndex + da.indexCount,
                      b.indices.begin() + db.firstIndex);
}

// Matches greedily: each current draw takes the first equal old draw after the last match. With
// old A B C and new A C B, A and C are kept, while B is reported at both its old and its new
// bounds, since a changed order can change which draw lies on top.
std::vector<PixelRect> FrameDamage::changedBounds() const
{
    // Old draws by hash, in order; a cursor per hash skips those before the last match, since the
    // kept draws must keep their order.
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> oldByHash;
    for (std::uint32_t i = 0; i < last_.draws.size(); ++i) {
        oldByHash[last_.draws[i].hash].push_back(i);
    }
    std::unordered_map<std::uint64_t, std::size_t> cursors;
    std::vector<bool> oldKept(last_.draws.size(), false);
    std::vector<PixelRect> changed;
    long long lastMatched = -1;
    for (const Draw& draw : current_.draws) {
        bool kept = false;
        const auto candidates = oldByHash.find(draw.hash);
        if (candidates != oldByHash.end()) {
            std::size_t& cursor = cursors[draw.hash];
            const std::vector<std::uint32_t>& list = candidates->second;
            while (cursor < list.size() && (long long)list[cursor] <= lastMatched) {
                ++cursor;
            }
            for (std::size_t c = cursor; c < list.size() && !kept; ++c) {
                if (same(current_, draw, last_, last_.draws[list[c]])) {
                    kept = true;
                    oldKept[list[c]] = true;
                    lastMatched = list[c];
                    cursor = c + 1;
                }
            }
        }
        if (!kept) {
            changed.push_back(draw.key.bounds);
        }
    }
    // An old draw without a match has gone or moved, so the place it covered must be repainted
    // too.
    for (std::size_t i = 0; i < last_.draws.size(); ++i) {
        if (!oldKept[i]) {
            changed.push_back(last_.draws[i].key.bounds);
        }
    }
    return changed;
}

std::vector<PixelRect> FrameDamage::finish(bool cleared)
{
    current_.setting.cleared = cleared;
    const PixelRect surface = current_.setting.surface;
    std::vector<PixelRect> rects;
    if (!last_.valid || !(last_.setting == current_.setting)) {
        rects.push_back(surface);
    } else {
        std::vector<PixelRect> changed = changedBounds();
        for (PixelRect& rect : changed) {
            rect = intersect(rect, surface);
        }
        rects = coverDisjoint(exactCover(changed), MAX_RECTS);
    }
    std::swap(last_, current_);
    return rects;
}

} // namespace engine::render
