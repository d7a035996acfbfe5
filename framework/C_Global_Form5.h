#pragma once
// The second generation of the toolbar screen: the same frame with a white
// separator strip under the tool bar.
#include <string>

#include "framework/C_Global_Form.h"

namespace framework {

class TF_Global_Form5 : public ui::TForm, public ToolBarFrame {
public:
    explicit TF_Global_Form5(std::string className = "TF_Global_Form5");

    ui::TPanel* Panel_Separator_1 = nullptr;

    // Closes the screen.
    virtual void B_SairClick(ui::TComponent* Sender);
};

}  // namespace framework
