#pragma once
// The toolbar screen with its exit button and Esc: the frame of most screens
// of the library (payment sending, return processing, settlement). Enter
// moves on, in a memo too.
#include <string>

#include "framework/C_Global_Form.h"

namespace framework {

class TF_Single_Form : public TSingleScreen<TF_Global_Form> {
public:
    explicit TF_Single_Form(std::string className = "TF_Single_Form");
};

}  // namespace framework
