#pragma once

#include "game/cooking/State.h"

class MakeWindow;

// The door is open: the child drags the mould into the oven; its arrival moves the window on.
class FromOpenGlassToPutBatter : public State<MakeWindow> {
public:
    static FromOpenGlassToPutBatter* getInstance();
    const char* getName() const override { return "FromOpenGlassToPutBatter"; }
    void onEnter(MakeWindow* window) override;
};
