#pragma once

#include "game/cooking/State.h"

class MakeWindow;

// The batter is poured from the bowl into the mould; the window moves on when the bowl has gone.
class FromIdleToPourBatter : public State<MakeWindow> {
public:
    static FromIdleToPourBatter* getInstance();
    const char* getName() const override { return "FromIdleToPourBatter"; }
    void onEnter(MakeWindow* window) override;
};
