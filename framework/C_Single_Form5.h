#pragma once
// The second-generation toolbar screen with its exit button and Esc; unlike
// the first generation, a memo keeps Enter for its new lines.
#include <string>

#include "framework/C_Global_Form5.h"

namespace framework {

class TF_Single_Form5 : public TSingleScreen<TF_Global_Form5> {
public:
    explicit TF_Single_Form5(std::string className = "TF_Single_Form5");
};

}  // namespace framework
