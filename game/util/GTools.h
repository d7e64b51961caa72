#pragma once

#include "engine/base/base.h"
#include "engine/render/render.h"
#include "engine/scene/scene.h"

#include <functional>
#include <string>
#include <vector>

namespace qor {
class GameContext;
}

// Engine-side helpers: time strings, frame animations, string splitting, native-ad rectangles.
// Holds only the native-ad request; the running game's instance is made on first use. Main thread
// only.
class GTools {
public:
    static GTools* getInstance();

    // Local time of day as "hh/mm", from the engine clock.
    std::string currentTime();
    // Seconds since the epoch, from the engine clock.
    long long currentMachineTime();
    // seconds as "m:ss" within the hour (75 gives "1:15", 3605 gives "0:05"); below 0 counts as 0.
    std::string intToTime(int seconds);

    // Caches under `name` a 0.1 s-per-frame animation, played once, of the cached sprite frames
    // prefix01.png, prefix02.png ... (at most count - 1, up to the first missing one). False when
    // not even the first frame exists.
    bool addAnimation(const std::string& prefix, const std::string& name, int count);
    void removeAnimation(const std::string& name);

    // Pieces between the delimiters, empty ones kept: "a,,b" gives "a", "", "b"; "" gives one "".
    // An empty delimiter gives the whole text as one piece.
    std::vector<std::string> split(const std::string& s, const std::string& delim);
    // Piece number index (from 0) of split; "" when there is no such piece.
    std::string getStrInPatternString(const std::string& s, const std::string& delim, int index);

    // The node's position in world coordinates; (0, 0) for null.
    engine::Vec2 toWorldPoint(const engine::Node* node);
    // A white flash over the running scene that fades out in 0.5 s and removes itself.
    void screenSplash();
    void adjustLayoutPostion(engine::Node* node);
    // Sets the local z-order of the widget of that name below root; nothing when not found.
    void setWidgetZOrder(engine::Node* root, const std::string& name, int z);
    // The RGBA pixel at column x - 1, row y - 1 (from the top, each at least 0) of the image;
    // transparent black for a null image or a point outside it.
    engine::Color4B getSpriteColor4BByPixel(const engine::render::Image* image, const engine::Vec2& point);

    // Index of the first element equal to value, or -1.
    int findValueInList(const std::vector<int>& list, int value);
    // count distinct indices into the list, drawn with rand() in drawing order; empty unless
    // count is smaller than the list's size.
    std::vector<int> randomIndexFromList(const std::vector<int>& list, int count);

    // A native ad in a quarter or half of the window (type 0..3; other types do nothing), in device
    // pixels; the flag is not used.
    void showNativeAd(int type, bool unused);
    // rect in design units, sent in device pixels; full sends x as -1 (left to the host).
    void showNativeWithRect(const engine::Rect& rect, bool full);

    // Where the native-ad rectangles go (x, y, w, h in device pixels, -1 left to the host, then a
    // flag): the host bridge, installed by the game's assembly. Without one they go nowhere.
    using NativeAdRequest = std::function<void(int x, int y, int w, int h, int flag)>;
    void setNativeAdRequest(NativeAdRequest request);

private:
    friend class qor::GameContext;
    GTools() = default;
    void requestNativeAd(int x, int y, int w, int h, int flag) const;

    NativeAdRequest nativeAdRequest_;
};
