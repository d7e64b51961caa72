#pragma once

#include "engine/events/events.h"
#include "engine/ui/ui.h"

#include <functional>
#include <string>

// What the mini-game screens do alike with their layout files: load and add one, find widgets,
// stretch the background over the screen, act on a button's release and hear the back key.
class MiniLayout {
public:
    // The layout's root added to `parent` (z-order `zOrder`, none when null); null (logged) when
    // the file is missing or broken.
    static engine::ui::Widget* load(engine::Node* parent, const std::string& path, int zOrder = 0);
    // Null when the tree has no widget of that name.
    static engine::ui::Widget* find(engine::Node* root, const std::string& name);
    template <class T> static T* findAs(engine::Node* root, const std::string& name)
    {
        return dynamic_cast<T*>(find(root, name));
    }
    // The visible screen in design units.
    static engine::Size screenSize();
    // Anchor and position at the origin, scaled to cover the screen.
    static void stretchOverScreen(engine::Node* node);
    // Scaled horizontally to the screen width.
    static void stretchToScreenWidth(engine::Node* node);
    // The list's and the preview's frame: "Image_Bg" over the screen, "Panel_Top" at the top edge
    // with `buttonName` at its right end (10 units in), "Image_Bar" along the top. Answers the top
    // panel's height and the button (null when missing).
    static float placeScreenFrame(engine::Node* root, const std::string& buttonName, engine::ui::Widget** button);
    // Plays the area's button sound and calls `released` when a touch ends on the widget.
    static void onReleased(engine::ui::Widget* widget, std::function<void()> released);
    // A back-key listener owned by `owner`'s scene-graph position; remove it with forget().
    static engine::EventListenerKeyboard* listenBackKey(engine::Node* owner, std::function<void()> back);
    static void forget(engine::EventListener* listener);
};
