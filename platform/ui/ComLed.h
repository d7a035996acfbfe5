#pragma once
// An indicator light: lit or not, with an event when that changes. What it
// watches (a serial port's connection, say) is wired by the screen.
#include <functional>
#include <string>

#include "platform/ui/Controls.h"

namespace platform::ui {

enum TLedState { lsOff, lsOn };

using TLedStateChangeEvent = std::function<void(TComponent* Sender, TLedState State)>;

class TComLed : public TGraphicControl {
public:
    explicit TComLed(std::string className = "TComLed") : TGraphicControl(std::move(className)) {}

    TLedState State() const { return state_; }
    // Runs OnChange with the new state, only when the state differs.
    void SetState(TLedState state) {
        if (state == state_) return;
        state_ = state;
        if (OnChange) OnChange(this, state);
    }
    bool Lit() const { return state_ == lsOn; }
    TColor LitColor() const { return litColor_; }
    void SetLitColor(TColor color) { litColor_ = color; }

    TLedStateChangeEvent OnChange;

private:
    TLedState state_ = lsOff;
    TColor litColor_ = clGreen;
};

}  // namespace platform::ui
