#pragma once
// The small OK/Cancel dialog of the second generation: OK ends it with the
// result OK, Cancela with Cancel, each after the focused field was left (so
// its exit handler has run).
#include <string>

#include "framework/C_Global_Form.h"

namespace framework {

class TFilter5 : public ui::TForm, public ToolBarFrame {
public:
    explicit TFilter5(std::string className = "TFilter5");

    ui::TSpeedButton* SpeedButton2 = nullptr;  // "&OK"
    ui::TSpeedButton* SpeedButton1 = nullptr;  // "&Cancela"

    virtual void SpeedButton2Click(ui::TComponent* Sender);
    virtual void SpeedButton1Click(ui::TComponent* Sender);
    // Enter moves on while a control has the focus, in a memo too; a field
    // that refuses to be left keeps it silently.
    virtual void FormKeyPress(ui::TComponent* Sender, char32_t& Key);
};

}  // namespace framework
