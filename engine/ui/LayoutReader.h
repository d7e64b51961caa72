#pragma once

#include "engine/base/ReadResult.h"

#include <string>

namespace engine::ui {

class Widget;

// Builds widget trees from our JSON layout files (docs/layout-format.md).
//
// A file that is missing, is not valid JSON, names an unknown widget type or holds a known key
// with a value of the wrong type gives nullptr and one log line with the reason (file, line or
// key path). Unknown keys are ignored; a missing picture is logged and the widget is built anyway.
class LayoutReader {
public:
    // path: as the file utilities resolve it (relative to the resource search paths, or absolute).
    // The root widget, autoreleased, or why there is none (also logged).
    static ReadResult<Widget*> readFile(const std::string& path);
    // The same from JSON text; `source` names it in messages.
    static ReadResult<Widget*> readString(const std::string& json, const std::string& source = "<string>");
    // The root widget of readFile / readString, or null.
    static Widget* createWidgetFromFile(const std::string& path);
    static Widget* createWidgetFromString(const std::string& json, const std::string& source = "<string>");

    // Nesting deeper than this is refused (a guard against runaway files).
    static constexpr int MAX_DEPTH = 64;
};

} // namespace engine::ui
