#include "engine/ui/LayoutReader.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/detail/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <rapidjson/document.h>
#include <utility>

namespace engine::ui {

namespace {

using rapidjson::Value;

const char* const LOG_TAG = "ui";
const char* const FRAME_PREFIX = "frame:";

// One row per value that "type" may have, with the factory for it.
struct WidgetKind {
    const char* name;
    Widget* (*create)();
};

// A lambda converts to a function pointer only when the return types match exactly, so the
// subclasses spell out Widget*. The error for an unknown type lists the names from this table too,
// so a new row is enough to make a type known.
const WidgetKind WIDGET_KINDS[] = {
    {"Widget", [] { return Widget::create(); }},
    {"Layout", []() -> Widget* { return Layout::create(); }},
    {"ImageView", []() -> Widget* { return ImageView::create(); }},
    {"Button", []() -> Widget* { return Button::create(); }},
    {"Text", []() -> Widget* { return Text::create(); }},
    {"LoadingBar", []() -> Widget* { return LoadingBar::create(); }},
    {"ScrollView", []() -> Widget* { return ScrollView::create(); }},
    {"ListView", []() -> Widget* { return ListView::create(); }},
    {"PageView", []() -> Widget* { return PageView::create(); }},
};

// Has to come before GetDouble, which may be called on numbers only.
bool isFiniteNumber(const Value& value)
{
    return platform::json::finiteNumber(value).has_value();
}

// "#RRGGBB"
std::optional<Color3B> parseColor(const std::string& text)
{
    // Leaves exactly six characters after the '#', so other lengths are refused here whatever
    // parseHexColor accepts.
    if (text.size() != 7 || text[0] != '#') {
        return std::nullopt;
    }
    const std::optional<Color4B> color = parseHexColor(std::string_view(text).substr(1));
    if (!color) {
        return std::nullopt;
    }
    // Six digits carry no alpha, so that part of the result is dropped.
    return Color3B{color->r, color->g, color->b};
}

struct PictureName {
    std::string name;
    TextureResType type = TextureResType::LOCAL;
};

// Splits the source from the name: "frame:ok.png" becomes "ok.png" with PLIST, while "ok.png"
// stays as it is with LOCAL.
PictureName parsePicture(const std::string& text)
{
    if (text.starts_with(FRAME_PREFIX)) {
        return {text.substr(std::char_traits<char>::length(FRAME_PREFIX)), TextureResType::PLIST};
    }
    return {text, TextureResType::LOCAL};
}

// Walks one layout document. Every reader of a key does nothing when the key is absent, applies
// the value when it has the right type, and records the first error otherwise; once an error is
// recorded, nothing more is read.
class LayoutBuilder {
public:
    explicit LayoutBuilder(std::string source) : source_(std::move(source)) {}

    Widget* build(const Value& root) { return buildWidget(root, "root", 1); }
    const ReadError& error() const { return error_; }

private:
    // The reason text doubles as the error flag, so a message passed to fail must not be empty.
    bool failed() const { return !error_.reason.empty(); }

    // Later errors are dropped, so the report names the place where reading first went wrong.
    void fail(const std::string& where, const std::string& message)
    {
        if (!failed()) {
            error_ = {source_ + ": " + where, message};
        }
    }

    // Builds the key's full path from path_, which must therefore name the widget being read. A
    // bad opacity on a named child reads as root("menu").children[0]("ok").opacity.
    void failKey(const char* key, const std::string& expected, const Value& got)
    {
        fail(path_ + "." + key, "expected " + expected + ", got " + platform::json::describeType(got));
    }

    // Null stands for two cases, an absent key and an earlier error. This is how one error
    // silences the remaining readers without a check in each of them.
    const Value* member(const Value& object, const char* key) const
    {
        return failed() ? nullptr : platform::json::find(object, key);
    }

    // Both arms of the ?: must be void, so apply has to return nothing; the same holds for the
    // other readers written this way.
    template <class Apply> void readBool(const Value& object, const char* key, Apply apply)
    {
        if (const Value* value = member(object, key)) {
            value->IsBool() ? apply(value->GetBool()) : failKey(key, "true or false", *value);
        }
    }

    template <class Apply> void readNumber(const Value& object, const char* key, Apply apply)
    {
        if (const Value* value = member(object, key)) {
            isFiniteNumber(*value) ? apply(static_cast<float>(value->GetDouble())) : failKey(key, "a number", *value);
        }
    }

    // Zero passes; readFontSize is the variant that refuses it.
    template <class Apply> void readNonNegative(const Value& object, const char* key, Apply apply)
    {
        if (const Value* value = member(object, key)) {
            if (isFiniteNumber(*value) && value->GetDouble() >= 0.0) {
                apply(static_cast<float>(value->GetDouble()));
            } else {
                failKey(key, "a number of 0 or more", *value);
            }
        }
    }

    // IsInt looks at how the number was parsed: 3 is accepted, but 3.0 is a double and is refused,
    // as is a value beyond the range of int.
    template <class Apply> void readInt(const Value& object, const char* key, Apply apply)
    {
        if (const Value* value = member(object, key)) {
            value->IsInt() ? apply(value->GetInt()) : failKey(key, "a whole number", *value);
        }
    }

    template <class Apply> void readByte(const Value& object, const char* key, Apply apply)
    {
        if (const Value* value = member(object, key)) {
            // The range is checked on the int, because the cast would turn 256 into 0 without
            // notice.
            if (value->IsInt() && value->GetInt() >= 0 && value->GetInt() <= 255) {
                apply(static_cast<std::uint8_t>(value->GetInt()));
            } else {
                failKey(key, "a whole number from 0 to 255", *value);
            }
        }
    }

    template <class Apply> void readString(const Value& object, const char* key, Apply apply)
    {
        if (const Value* value = member(object, key)) {
            if (value->IsString()) {
                // The length is passed along so that a zero character inside the JSON string
                // doesn't cut it short.
                apply(std::string(value->GetString(), value->GetStringLength()));
            } else {
                failKey(key, "a string", *value);
            }
        }
    }

    // An array of `count` finite numbers.
    template <class Apply>
    void readNumbers(const Value& object, const char* key, std::size_t count, const char* expected, Apply apply)
    {
        const Value* value = member(object, key);
        if (!value) {
            return;
        }
        // The length is compared before anything is stored, which keeps the loop inside the array
        // below.
        if (!value->IsArray() || value->Size() != count) {
            failKey(key, expected, *value);
            return;
        }
        // Room for the longest list in use, the four numbers of a rectangle; a caller with a
        // larger count would need this enlarged.
        float numbers[4] = {};
        for (rapidjson::SizeType i = 0; i < value->Size(); ++i) {
            if (!isFiniteNumber((*value)[i])) {
                failKey(key, expected, *value);
                return;
            }
            numbers[i] = static_cast<float>((*value)[i].GetDouble());
        }
        // Reached only when each element has passed, so a setter doesn't see half an array.
        apply(numbers);
    }

    template <class Apply> void readVec2(const Value& object, const char* key, Apply apply)
    {
        readNumbers(object, key, 2, "[x, y]", [&](const float* n) { apply(Vec2{n[0], n[1]}); });
    }

    template <class Apply> void readSize(const Value& object, const char* key, Apply apply)
    {
        readNumbers(object, key, 2, "[width, height] of 0 or more", [&](const float* n) {
            if (n[0] < 0.0f || n[1] < 0.0f) {
                // The value is an array of the right shape here, so failKey's description of its
                // type would not explain the refusal.
                fail(path_ + "." + key, "expected [width, height] of 0 or more, got a negative size");
                return;
            }
            apply(Size{n[0], n[1]});
        });
    }

    template <class Apply> void readRect(const Value& object, const char* key, Apply apply)
    {
        readNumbers(object, key, 4, "[x, y, width, height]", [&](const float* n) {
            apply(Rect{n[0], n[1], n[2], n[3]});
        });
    }

    template <class Apply> void readColor(const Value& object, const char* key, Apply apply)
    {
        const Value* value = member(object, key);
        if (!value) {
            return;
        }
        // A value that isn't a string and a string that isn't a colour both end as nullopt and
        // share one message.
        const auto color = value->IsString() ? parseColor(value->GetString()) : std::nullopt;
        color ? apply(*color) : failKey(key, "a colour \"#RRGGBB\"", *value);
    }

    template <class Apply> void readPicture(const Value& object, const char* key, Apply apply)
    {
        readString(object, key, [&](const std::string& text) {
            const PictureName picture = parsePicture(text);
            apply(picture.name, picture.type);
        });
    }

    // One of the given words; apply receives its index.
    template <class Apply>
    void readChoice(const Value& object, const char* key, std::initializer_list<const char*> words, Apply apply)
    {
        const Value* value = member(object, key);
        if (!value) {
            return;
        }
        std::string expected = "one of";
        int index = 0;
        for (const char* word : words) {
            // A value of another type matches no word, so the loop runs to its end and the message
            // holds the full list, such as: one of "left", "right".
            if (value->IsString() && std::string(value->GetString()) == word) {
                // The index is the word's place in the list, so the order of the words is part of
                // the contract with apply.
                apply(index);
                return;
            }
            expected += std::string(index == 0 ? " \"" : ", \"") + word + "\"";
            ++index;
        }
        failKey(key, expected, *value);
    }

    // ----- widgets -----

    Widget* buildWidget(const Value& object, const std::string& path, int depth)
    {
        if (failed()) {
            return nullptr;
        }
        // The root counts as level 1, so 64 levels pass and the 65th is refused. Checking before
        // the recursion goes on also bounds the stack.
        if (depth > LayoutReader::MAX_DEPTH) {
            fail(path, "widgets nested deeper than " + std::to_string(LayoutReader::MAX_DEPTH) + " levels");
            return nullptr;
        }
        if (!object.IsObject()) {
            fail(path, "expected a widget object, got " + platform::json::describeType(object));
            return nullptr;
        }
        // Kept in a local because building the children overwrites path_.
        const std::string where = describeWidget(object, path);
        path_ = where;
        // Holds a reference while the widget is being filled. It is released on return, when the
        // autoreleased reference from create() carries the widget until a parent or the caller
        // retains it.
        RefPtr<Widget> widget(createWidget(object));
        if (!widget) {
            return nullptr;
        }
        // Pictures come before the common keys: an image first takes its picture's size, and a
        // "size" key then replaces it.
        readPictures(object, *widget);
        readCommon(object, *widget);
        readScrolling(object, *widget);
        readChildren(object, *widget, "children", where, depth);
        // Pages and items are added the same way as "children", so when an object has both keys,
        // those from "children" come first.
        if (dynamic_cast<PageView*>(widget.get())) {
            readChildren(object, *widget, "pages", where, depth);
        } else if (dynamic_cast<ListView*>(widget.get())) {
            readChildren(object, *widget, "items", where, depth);
        }
        // The recursion left path_ at a descendant, and an error in the keys below must name this
        // widget again.
        path_ = where;
        readAfterChildren(object, *widget);
        // An error anywhere below discards this widget as well, so a caller doesn't get a partial
        // tree.
        return failed() ? nullptr : widget.get();
    }

    // Adds the name to the path to make messages easier to place. It runs before any key is
    // checked, so a name of the wrong type is passed over here and reported later by readCommon.
    static std::string describeWidget(const Value& object, const std::string& path)
    {
        const auto name = object.FindMember("name");
        if (name != object.MemberEnd() && name->value.IsString()) {
            return path + "(\"" + name->value.GetString() + "\")";
        }
        return path;
    }

    Widget* createWidget(const Value& object)
    {
        const Value* type = member(object, "type");
        // buildWidget has already returned on an earlier error, so null means here that the key is
        // absent.
        if (!type) {
            fail(path_, "missing \"type\"");
            return nullptr;
        }
        if (!type->IsString()) {
            failKey("type", "a widget type name", *type);
            return nullptr;
        }
        const std::string name = type->GetString();
        for (const WidgetKind& kind : WIDGET_KINDS) {
            if (name == kind.name) {
                return kind.create();
            }
        }
        // Collects the accepted names for the message, so a misspelt type can be put right from
        // the log line.
        std::string known;
        for (const WidgetKind& kind : WIDGET_KINDS) {
            known += std::string(known.empty() ? "" : ", ") + kind.name;
        }
        fail(path_ + ".type", "unknown widget type \"" + name + "\" (known: " + known + ")");
        return nullptr;
    }

    // Applies the keys shared by the widget types. Absent keys leave the defaults from create() in
    // place.
    void readCommon(const Value& o, Widget& w)
    {
        readString(o, "name", [&](const std::string& v) { w.setName(v); });
        readInt(o, "tag", [&](int v) { w.setTag(v); });
        readVec2(o, "anchor", [&](Vec2 v) { w.setAnchorPoint(v); });
        // On a text the key is still checked for its form, then has no effect.
        readSize(o, "size", [&](Size v) {
            // A given size stretches a picture instead of following it; text sizes itself.
            if (!dynamic_cast<Text*>(&w)) {
                w.ignoreContentAdaptWithSize(false);
                w.setContentSize(v);
            }
        });
        readVec2(o, "position", [&](Vec2 v) { w.setPosition(v); });
        // One number scales both axes: 2 equals [2, 2]. Anything else goes to readNumbers, whose
        // message names both accepted forms; an absent key enters neither branch.
        if (const Value* scale = member(o, "scale"); scale && isFiniteNumber(*scale)) {
            w.setScale(static_cast<float>(scale->GetDouble()));
        } else if (scale) {
            readNumbers(o, "scale", 2, "a number or [scaleX, scaleY]", [&](const float* n) { w.setScale(n[0], n[1]); });
        }
        readNumber(o, "rotation", [&](float v) { w.setRotation(v); });
        readBool(o, "visible", [&](bool v) { w.setVisible(v); });
        readByte(o, "opacity", [&](std::uint8_t v) { w.setOpacity(v); });
        readColor(o, "color", [&](Color3B v) { w.setColor(v); });
        // Stored before the widget has a parent; readChildren reads it back when it adds the
        // widget.
        readInt(o, "zOrder", [&](int v) { w.setLocalZOrder(v); });
        readBool(o, "touchEnabled", [&](bool v) { w.setTouchEnabled(v); });
        readBool(o, "swallowTouches", [&](bool v) { w.setSwallowTouches(v); });
        readBool(o, "propagateTouches", [&](bool v) { w.setPropagateTouchEvents(v); });
        readBool(o, "enabled", [&](bool v) { w.setEnabled(v); });
        readBool(o, "bright", [&](bool v) { w.setBright(v); });
    }

    // Reads the keys that belong to one class. The first matching cast wins and the rest are
    // skipped, so a class derived from another in this chain would have to be tested before its
    // base. Keys of other classes are not looked at.
    void readPictures(const Value& o, Widget& w)
    {
        if (auto* image = dynamic_cast<ImageView*>(&w)) {
            readBool(o, "scale9", [&](bool v) { image->setScale9Enabled(v); });
            readRect(o, "capInsets", [&](const Rect& v) { image->setCapInsets(v); });
            readPicture(o, "image", [&](const std::string& n, TextureResType t) { image->loadTexture(n, t); });
        } else if (auto* button = dynamic_cast<Button*>(&w)) {
            readBool(o, "scale9", [&](bool v) { button->setScale9Enabled(v); });
            readRect(o, "capInsets", [&](const Rect& v) { button->setCapInsets(v); });
            readPicture(o, "normal", [&](const std::string& n, TextureResType t) { button->loadTextureNormal(n, t); });
            readPicture(o, "pressed",
                        [&](const std::string& n, TextureResType t) { button->loadTexturePressed(n, t); });
            readPicture(o, "disabled",
                        [&](const std::string& n, TextureResType t) { button->loadTextureDisabled(n, t); });
            readString(o, "fontName", [&](const std::string& v) { button->setTitleFontName(v); });
            readFontSize(o, [&](float v) { button->setTitleFontSize(v); });
            readColor(o, "textColor", [&](Color3B v) { button->setTitleColor(v); });
            readString(o, "text", [&](const std::string& v) { button->setTitleText(v); });
        } else if (auto* text = dynamic_cast<Text*>(&w)) {
            readString(o, "fontName", [&](const std::string& v) { text->setFontName(v); });
            readFontSize(o, [&](float v) { text->setFontSize(v); });
            // The JSON colour has no alpha, so the text is made opaque.
            readColor(o, "textColor", [&](Color3B v) { text->setTextColor(Color4B{v, 255}); });
            // The index is cast straight to the enum, so the words must stay in the order of
            // Text::Alignment's values.
            readChoice(o, "align", {"left", "center", "right"},
                       [&](int v) { text->setTextHorizontalAlignment(static_cast<Text::Alignment>(v)); });
            readString(o, "text", [&](const std::string& v) { text->setString(v); });
        } else if (auto* bar = dynamic_cast<LoadingBar*>(&w)) {
            readPicture(o, "image", [&](const std::string& n, TextureResType t) { bar->loadTexture(n, t); });
            // As with "align", the order of the words must follow the enum.
            readChoice(o, "direction", {"left", "right"},
                       [&](int v) { bar->setDirection(static_cast<LoadingBar::Direction>(v)); });
            readNumber(o, "percent", [&](float v) { bar->setPercent(v); });
        } else if (auto* layout = dynamic_cast<Layout*>(&w)) {
            readBool(o, "clipping", [&](bool v) { layout->setClippingEnabled(v); });
            readColor(o, "backgroundColor", [&](Color3B v) { layout->setBackGroundColor(v); });
            // Has no visible effect by itself: the colour is drawn once "backgroundColor" has
            // switched SOLID on.
            readByte(o, "backgroundOpacity", [&](std::uint8_t v) { layout->setBackGroundColorOpacity(v); });
            readBool(o, "scale9", [&](bool v) { layout->setBackGroundImageScale9Enabled(v); });
            readRect(o, "capInsets", [&](const Rect& v) { layout->setBackGroundImageCapInsets(v); });
            readPicture(o, "backgroundImage",
                        [&](const std::string& n, TextureResType t) { layout->setBackGroundImage(n, t); });
        }
    }

    template <class Apply> void readFontSize(const Value& o, Apply apply)
    {
        if (const Value* value = member(o, "fontSize")) {
            if (isFiniteNumber(*value) && value->GetDouble() > 0.0) {
                apply(static_cast<float>(value->GetDouble()));
            } else {
                failKey("fontSize", "a number above 0", *value);
            }
        }
    }

    // Reads the keys of scrolling widgets, from the most special class to the general one, since
    // the cast to ScrollView succeeds for lists and pages too.
    void readScrolling(const Value& o, Widget& w)
    {
        auto* view = dynamic_cast<ScrollView*>(&w);
        if (!view) {
            return;
        }
        // "innerSize" is not read for a list, because its layout computes that size from the
        // items.
        if (auto* list = dynamic_cast<ListView*>(view)) {
            readChoice(o, "scrollDirection", {"vertical", "horizontal"}, [&](int v) {
                list->setDirection(v == 0 ? ScrollView::Direction::VERTICAL : ScrollView::Direction::HORIZONTAL);
            });
            readNonNegative(o, "itemsMargin", [&](float v) { list->setItemsMargin(v); });
            readChoice(o, "gravity", {"left", "right", "center", "top", "bottom"}, [&](int v) {
                // A table maps the words to values, so their order need not match the enum, but it
                // must match the list above. "center" also serves horizontal lists, where a
                // gravity other than TOP or BOTTOM centres the item.
                static constexpr ListView::Gravity gravities[] = {ListView::Gravity::LEFT, ListView::Gravity::RIGHT,
                                                                  ListView::Gravity::CENTER_HORIZONTAL,
                                                                  ListView::Gravity::TOP, ListView::Gravity::BOTTOM};
                list->setGravity(gravities[v]);
            });
        } else if (!dynamic_cast<PageView*>(view)) {
            readChoice(o, "scrollDirection", {"vertical", "horizontal", "both", "none"}, [&](int v) {
                static constexpr ScrollView::Direction directions[] = {
                    ScrollView::Direction::VERTICAL, ScrollView::Direction::HORIZONTAL, ScrollView::Direction::BOTH,
                    ScrollView::Direction::NONE};
                view->setDirection(directions[v]);
            });
            readSize(o, "innerSize", [&](Size v) { view->setInnerContainerSize(v); });
        }
        readBool(o, "bounce", [&](bool v) { view->setBounceEnabled(v); });
        readBool(o, "inertia", [&](bool v) { view->setInertiaScrollEnabled(v); });
        readBool(o, "scrollBar", [&](bool v) { view->setScrollBarEnabled(v); });
    }

    // For keys that refer to children: a page index makes sense once the pages have been added.
    void readAfterChildren(const Value& o, Widget& w)
    {
        if (auto* pages = dynamic_cast<PageView*>(&w)) {
            readInt(o, "currentPage", [&](int v) { pages->setCurrentPageIndex(v); });
        }
    }

    // Builds the widgets in the array under key and adds them to parent in file order. An absent
    // key means no children.
    void readChildren(const Value& o, Widget& parent, const char* key, const std::string& where, int depth)
    {
        // An earlier call for another key may have left path_ at a child.
        path_ = where;
        const Value* children = member(o, key);
        if (!children) {
            return;
        }
        if (!children->IsArray()) {
            failKey(key, "an array of widget objects", *children);
            return;
        }
        // Stops at the first error, so the siblings after a broken child are not built.
        for (rapidjson::SizeType i = 0; i < children->Size() && !failed(); ++i) {
            const std::string childPath = where + "." + key + "[" + std::to_string(i) + "]";
            Widget* child = buildWidget((*children)[i], childPath, depth + 1);
            if (child) {
                // Scroll views forward this to their content: list items and pages keep file order.
                parent.addChild(child, child->getLocalZOrder());
            }
        }
    }

    // Names the document in messages: the file's path or the caller's label.
    std::string source_;
    // Path of the widget whose keys are being read; it has to be set again after each recursion.
    std::string path_;
    ReadError error_;
};

// Passes the result through unchanged. The readers wrap a failure at the point where they create
// it, so it is logged once even when it travels up through readFile.
ReadResult<Widget*> logged(ReadResult<Widget*> result)
{
    if (!result) {
        platform::warn(LOG_TAG, "layout not loaded: " + result.error().describe());
    }
    return result;
}

} // namespace

ReadResult<Widget*> LayoutReader::readString(const std::string& json, const std::string& source)
{
    // Comments and trailing commas are allowed: designers edit these files by hand.
    ReadResult<rapidjson::Document> document = platform::json::parse(json, source, true);
    if (!document) {
        return logged(ReadResult<Widget*>::failure(document.error()));
    }
    LayoutBuilder builder(source);
    Widget* root = builder.build(document.value());
    if (!root) {
        // The builder's error already holds the source and the key path, so nothing is added.
        return logged(ReadResult<Widget*>::failure(builder.error()));
    }
    return ReadResult<Widget*>::success(root);
}

ReadResult<Widget*> LayoutReader::readFile(const std::string& path)
{
    const ReadResult<std::string> text = platform::FileUtils::getInstance().readText(path);
    if (!text) {
        return logged(ReadResult<Widget*>::failure(
            {path, text.error().reason == "no such file" ? "no such layout file" : text.error().reason}));
    }
    return readString(*text, path);
}

Widget* LayoutReader::createWidgetFromFile(const std::string& path)
{
    ReadResult<Widget*> result = readFile(path);
    // The reason can be dropped here because it is in the log by now.
    return result ? result.value() : nullptr;
}

Widget* LayoutReader::createWidgetFromString(const std::string& json, const std::string& source)
{
    ReadResult<Widget*> result = readString(json, source);
    return result ? result.value() : nullptr;
}

} // namespace engine::ui
