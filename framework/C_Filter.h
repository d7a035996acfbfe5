#pragma once
// The small OK/Cancel dialog of the first generation. Both buttons only close
// it, so shown modally it answers Cancel either way: a descendant does its
// work in its own B_OKClick, records the outcome in its own fields, and then
// calls this one.
#include <string>

#include "framework/C_Global_Form.h"

namespace framework {

class TFilter : public ui::TForm, public ToolBarFrame {
public:
    explicit TFilter(std::string className = "TFilter");

    ui::TSpeedButton* B_OK = nullptr;
    ui::TSpeedButton* B_Cancela = nullptr;

    virtual void B_OKClick(ui::TComponent* Sender);
    virtual void B_CancelaClick(ui::TComponent* Sender);
    // Enter moves on; a memo keeps it.
    virtual void FormKeyPress(ui::TComponent* Sender, char32_t& Key);
};

}  // namespace framework
