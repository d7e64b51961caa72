#pragma once

class WindowBase;

// The one place that knows the window class behind each window index. A new station window gets
// its row here (docs/adding-a-station.md).
class WindowFactory {
public:
    // A new autoreleased window (init run, not attached), or null for an index without a window
    // class or a failed init.
    static WindowBase* createWindowOfIndex(int index);
};
